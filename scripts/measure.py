#!/usr/bin/python3
"""Measures the real game in a virtual X display (Xvfb).

For each scene and renderer it starts the program, watches the screen
until the first picture that is not black appears, lets the scene settle,
then samples the process's CPU time over an idle stretch and finally reads
its peak memory. Each figure is the median of --runs runs.

Scenes:
  title   the game itself, idling on its first interactive screen
  menu    the game itself on a first start, its splash clicked away
          (xdotool) from the first picture on: the time from the start to
          the main menu's first frame, from which its buttons answer, and
          to the menu in full view, the end of its fade-in
  level   "marrowstone-tool play" on a quest level (default level 10)
  tour    the game itself, played by the mouse and keyboard (xdotool)
          through every screen: splash, loading, menu, options, credits,
          champions, players, name entry, the question on leaving, story, tutorial, map,
          level browser, a level and its menu, the summary and the
          continue question; the peak memory of the whole visit, and with
          --steps the resident and peak memory on each screen

Renderers:
  default   SDL_RENDER_DRIVER unset: whatever the game picks
  software  SDL_RENDER_DRIVER=software
  opengl    SDL_RENDER_DRIVER=opengl

Needs Xvfb (package xvfb), libX11 and python3-numpy; PIL to save shots;
xdotool for the menu and the tour.
"""

import argparse
import ctypes
import ctypes.util
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

CLK_TCK = os.sysconf("SC_CLK_TCK")


# The leading fields of Xlib's XImage, up to bits_per_pixel.
class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class Screen:
    """Reads the root window of an X display through libX11."""

    def __init__(self, display):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.c_void_p
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XDestroyImage = None
        self.dpy = self.x.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + display)
        self.root = self.x.XDefaultRootWindow(self.dpy)
        self.shm = None

    def _attach_shared(self, width, height):
        """A shared-memory image the server copies the screen into: no 5 MB
        through the socket per look, so looking often barely slows the game
        being watched. None where MIT-SHM is missing."""
        try:
            xext = ctypes.CDLL(ctypes.util.find_library("Xext"))
        except OSError:
            return None
        libc = ctypes.CDLL(None, use_errno=True)
        xext.XShmQueryExtension.argtypes = [ctypes.c_void_p]
        if not xext.XShmQueryExtension(self.dpy):
            return None

        class SegmentInfo(ctypes.Structure):
            _fields_ = [("shmseg", ctypes.c_ulong), ("shmid", ctypes.c_int),
                        ("shmaddr", ctypes.c_void_p), ("readOnly", ctypes.c_int)]

        self.x.XDefaultVisual.restype = ctypes.c_void_p
        self.x.XDefaultVisual.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XDefaultDepth.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        xext.XShmCreateImage.restype = ctypes.c_void_p
        xext.XShmCreateImage.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                         ctypes.c_void_p, ctypes.c_void_p, ctypes.c_uint, ctypes.c_uint]
        xext.XShmAttach.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        xext.XShmGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p, ctypes.c_int,
                                      ctypes.c_int, ctypes.c_ulong]
        libc.shmget.argtypes = [ctypes.c_int, ctypes.c_size_t, ctypes.c_int]
        libc.shmat.restype = ctypes.c_void_p
        libc.shmat.argtypes = [ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
        libc.shmctl.argtypes = [ctypes.c_int, ctypes.c_int, ctypes.c_void_p]

        info = SegmentInfo()
        ZPixmap = 2
        img = xext.XShmCreateImage(self.dpy, self.x.XDefaultVisual(self.dpy, 0), self.x.XDefaultDepth(self.dpy, 0),
                                   ZPixmap, None, ctypes.byref(info), width, height)
        if not img:
            return None
        xi = ctypes.cast(img, ctypes.POINTER(XImage)).contents
        if xi.bits_per_pixel != 32:
            return None
        size = xi.bytes_per_line * xi.height
        IPC_PRIVATE, IPC_CREAT, IPC_RMID = 0, 0o1000, 0
        info.shmid = libc.shmget(IPC_PRIVATE, size, IPC_CREAT | 0o600)
        if info.shmid < 0:
            return None
        addr = libc.shmat(info.shmid, None, 0)
        if addr in (None, ctypes.c_void_p(-1).value):
            libc.shmctl(info.shmid, IPC_RMID, None)
            return None
        info.shmaddr = addr
        xi.data = ctypes.cast(addr, ctypes.POINTER(ctypes.c_ubyte))
        ok = xext.XShmAttach(self.dpy, ctypes.byref(info))
        self.x.XSync(self.dpy, 0)
        # Marked for removal now, the segment goes when both sides let go.
        libc.shmctl(info.shmid, IPC_RMID, None)
        if not ok:
            return None
        import numpy as np

        pixels = np.frombuffer((ctypes.c_ubyte * size).from_address(addr), dtype=np.uint8)
        words = pixels.view(np.uint32).reshape(xi.height, xi.bytes_per_line // 4)[:, :width]
        return (xext, img, info, words)

    def lit(self, width, height, threshold):
        """Whether any colour channel of any pixel on screen exceeds threshold."""
        import numpy as np

        if self.shm is None:
            self.shm = self._attach_shared(width, height) or False
        if not self.shm:
            frame = self.grab(width, height)
            return frame is not None and frame[:, :, :3].max() > threshold
        xext, img, _, words = self.shm
        AllPlanes = 0xFFFFFFFF
        if not xext.XShmGetImage(self.dpy, self.root, img, 0, 0, AllPlanes):
            return False
        # The fourth byte of each pixel is padding, whatever its value.
        return int((words & 0x00FFFFFF).view(np.uint8).max()) > threshold

    def area(self, width, height, box):
        """The pixels of box (left, top, right, bottom) as bytes, for telling
        whether that part of the screen changed."""
        if self.shm is None:
            self.shm = self._attach_shared(width, height) or False
        left, top, right, bottom = box
        if not self.shm:
            frame = self.grab(width, height)
            return b"" if frame is None else frame[top:bottom, left:right, :3].tobytes()
        xext, img, _, words = self.shm
        if not xext.XShmGetImage(self.dpy, self.root, img, 0, 0, 0xFFFFFFFF):
            return b""
        return (words[top:bottom, left:right] & 0x00FFFFFF).tobytes()

    def grab(self, width, height):
        """The screen as a numpy array height x width x 4 (BGRX), or None."""
        import numpy as np

        ZPixmap = 2
        AllPlanes = 0xFFFFFFFF
        img = self.x.XGetImage(self.dpy, self.root, 0, 0, width, height, AllPlanes, ZPixmap)
        if not img:
            return None
        xi = ctypes.cast(img, ctypes.POINTER(XImage)).contents
        size = xi.bytes_per_line * xi.height
        buf = ctypes.string_at(xi.data, size)
        arr = np.frombuffer(buf, dtype=np.uint8).reshape(xi.height, xi.bytes_per_line)[:, : width * 4]
        arr = arr.reshape(xi.height, width, 4).copy()
        # XDestroyImage is a macro; free the data and the structure by hand.
        libc = ctypes.CDLL(None)
        libc.free(ctypes.cast(xi.data, ctypes.c_void_p))
        libc.free(ctypes.c_void_p(img))
        return arr


def start_xvfb(width, height):
    r, w = os.pipe()
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", f"{width}x{height}x24",
                             "-nolisten", "tcp", "-br", "-noreset"],
                            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(r, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(r)
    return proc, ":" + number.decode().strip()


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # utime and stime are fields 14 and 15 of the line; fields[0] here is field 3.
    return int(fields[11]) + int(fields[12])


def peak_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def take_output(scratch):
    """The program's own lines, once it is over; its scratch folder goes.
    (A run that failed keeps the folder, for the log its error names.)"""
    with open(os.path.join(scratch, "out.txt")) as f:
        output = f.read()
    shutil.rmtree(scratch, ignore_errors=True)
    return output


def save_shot(screen, args, path):
    """Saves what the display shows as a PNG, where PIL is there to do it."""
    frame = screen.grab(args.width, args.height)
    try:
        from PIL import Image

        Image.fromarray(frame[:, :, 2::-1].copy()).save(path)
    except ImportError:
        pass


def game_env(args, renderer, display, prefix):
    """The game's environment on our display with the renderer asked for,
    and a fresh scratch folder for its data and home."""
    env = dict(os.environ)
    env["DISPLAY"] = display
    env.pop("SDL_VIDEODRIVER", None)
    env.pop("WAYLAND_DISPLAY", None)
    if renderer == "default":
        env.pop("SDL_RENDER_DRIVER", None)
    else:
        env["SDL_RENDER_DRIVER"] = renderer
    if args.audio:
        env["SDL_AUDIODRIVER"] = args.audio
    scratch = tempfile.mkdtemp(prefix=prefix)
    env["XDG_DATA_HOME"] = scratch
    env["HOME"] = scratch
    # As on a desktop, the sound server's client keeps its runtime files
    # there, not in a new folder under /tmp at every run.
    env["XDG_RUNTIME_DIR"] = scratch
    return env, scratch


def game_to_screen(args):
    """Where the game's 1024 x 768 lands on the display: scale and offset."""
    k = min(args.width / 1024.0, args.height / 768.0)
    return k, (args.width - 1024 * k) / 2, (args.height - 768 * k) / 2


def watch_menu(args, env, screen, proc, t0, first):
    """Clicks the splash away from the first picture on and returns when the
    main menu's first frame was seen (its buttons answer from then on, while
    it fades in) and when it came into full view, in seconds from the start.

    The menu fades in over the loading screen; once in full view, its sky
    right of the logo's flight stays as it is (the panels, the buttons and
    the figures are elsewhere). The answer is the first look of the last
    stretch in which that part of the screen no longer changed, up to the
    end of the watch: taken after the look, like the first frame, so never
    early."""
    k, ox, oy = game_to_screen(args)
    box = (round(ox + 780 * k), round(oy + 110 * k), round(ox + 900 * k), round(oy + 300 * k))
    # The corner is in the letterbox, or under the top panel: nothing there
    # answers a click but the splash.
    corner = [str(round(ox + 2 * k)), str(round(oy + 2 * k))]
    # One press, held for a few frames so that the game sees it: each
    # xdotool is a process, and more of them would slow the game watched.
    clicks = [subprocess.Popen(["xdotool", "mousemove", *corner, "mousedown", "1"], env=env)]
    looks = []
    try:
        while time.monotonic() - t0 < first + args.settle:
            if len(clicks) == 1 and time.monotonic() - t0 > first + 0.08:
                clicks.append(subprocess.Popen(["xdotool", "mouseup", "1"], env=env))
            pixels = screen.area(args.width, args.height, box)
            looks.append((time.monotonic() - t0, pixels))
            if proc.poll() is not None:
                return None
            time.sleep(0.001)
    finally:
        for click in clicks:
            click.wait()
    final = looks[-1][1] if looks else b""
    ready = None
    start = len(looks)
    for i in range(len(looks) - 1, -1, -1):
        if looks[i][1] != final or not final:
            break
        ready, start = looks[i][0], i
    # Unchanged from the first watched look on: the menu never faded in.
    if ready is None or start == 0:
        return None, None
    answers = None
    i = start - 1
    while i > 0:
        j = i
        while j > 0 and looks[j - 1][1] == looks[i][1]:
            j -= 1
        if looks[i][0] - looks[j][0] >= 0.1:
            answers = looks[i + 1][0]
            break
        i = j - 1
    return answers, ready


def run_once(args, scene, renderer, display, screen, shot_path):
    env, scratch = game_env(args, renderer, display, "marrowstone-measure-")
    if scene in ("title", "menu"):
        cmd = [os.path.join(args.bin, "marrowstone")]
    else:
        level = os.path.join(args.bin, "game", "data", "levels", f"level-{args.level}.txt")
        cmd = [os.path.join(args.bin, "marrowstone-tool"), "play", level, "--quest-level", str(args.level)]

    log = open(os.path.join(scratch, "out.txt"), "w")
    t0 = time.monotonic()
    proc = subprocess.Popen(cmd, env=env, stdout=log, stderr=subprocess.STDOUT, cwd=scratch)
    first = menu = answers = None
    try:
        while time.monotonic() - t0 < 20:
            if proc.poll() is not None:
                break
            # The time after the look: the picture was on screen by then.
            if screen.lit(args.width, args.height, 16):
                first = time.monotonic() - t0
                break
            time.sleep(0.002)
        if scene == "menu" and first is not None:
            answers, menu = watch_menu(args, env, screen, proc, t0, first)
        else:
            time.sleep(args.settle)
        if proc.poll() is not None:
            raise RuntimeError(f"{' '.join(cmd)} ended early; see {log.name}")
        cpu = float("nan")
        # The menu is timed, not idled in: the title scene does that.
        if scene != "menu":
            c0, w0 = cpu_ticks(proc.pid), time.monotonic()
            time.sleep(args.idle)
            c1, w1 = cpu_ticks(proc.pid), time.monotonic()
            cpu = 100.0 * (c1 - c0) / CLK_TCK / (w1 - w0)
        peak = peak_kb(proc.pid) / 1024.0
        if shot_path:
            save_shot(screen, args, shot_path)
    finally:
        proc.kill()
        proc.wait()
        log.close()
    output = take_output(scratch)
    return first, cpu, peak, (answers, menu), output


# The tour: what the player does on each screen, in the game's own
# coordinates (1024 x 768), and how long the screen takes to answer. Each
# step ends on the screen it names; its figures are taken there.
TOUR = [
    ("menu", [("wait", 1.5), ("click", 512, 384), ("wait", 1.5), ("click", 512, 384), ("wait", 6.0)]),
    ("options", [("click", 872, 722), ("wait", 2.0)]),
    ("credits", [("click", 512, 476), ("wait", 4.0)]),
    ("options again", [("click", 512, 384), ("wait", 2.0)]),
    ("menu again", [("click", 512, 633), ("wait", 2.0)]),
    ("champions", [("click", 392, 722), ("wait", 2.0)]),
    ("menu again", [("click", 512, 669), ("wait", 2.0)]),
    ("players", [("click", 632, 722), ("wait", 2.0)]),
    ("name entry", [("click", 412, 498), ("wait", 2.0)]),
    ("players again", [("click", 612, 559), ("wait", 2.0)]),
    ("menu again", [("click", 512, 649), ("wait", 2.5)]),
    ("exit question", [("click", 940, 48), ("wait", 2.0)]),
    ("menu again", [("click", 607, 509), ("wait", 2.0)]),
    ("story", [("click", 152, 722), ("wait", 3.0)]),
    ("story 2nd slide", [("click", 894, 730), ("wait", 2.5)]),
    ("story 3rd slide", [("click", 894, 730), ("wait", 2.5)]),
    ("tutorial", [("click", 894, 730), ("wait", 3.0)]),
    ("map", [("click", 512, 642), ("wait", 3.0)]),
    ("level browser", [("move", 85, 628), ("wait", 0.3), ("click", 85, 628), ("wait", 2.0)]),
    ("map again", [("click", 392, 514), ("wait", 2.0)]),
    ("story", [("click", 874, 728), ("wait", 3.0)]),
    ("story 2nd slide", [("click", 894, 730), ("wait", 2.5)]),
    ("story 3rd slide", [("click", 894, 730), ("wait", 2.5)]),
    ("level with its tips", [("click", 894, 730), ("wait", 5.0)]),
    ("level", [("click", 512, 642), ("wait", 4.0)]),
    ("level menu", [("click", 950, 38), ("wait", 2.0)]),
    ("level again", [("click", 512, 633), ("wait", 2.0)]),
    ("summary", [("key", "w"), ("wait", 7.0)]),
    ("map after the level", [("click", 512, 625), ("wait", 3.0)]),
    ("menu from the map", [("click", 150, 728), ("wait", 3.0)]),
    ("continue question", [("click", 152, 722), ("wait", 2.0)]),
    ("resumed", [("click", 512, 518), ("wait", 4.0)]),
]


def memory_kb(pid):
    """Resident and peak resident memory of the process, in KB."""
    rss = peak = 0
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                rss = int(line.split()[1])
            elif line.startswith("VmHWM:"):
                peak = int(line.split()[1])
    return rss, peak


def memory_parts_kb(pid):
    """What the resident memory is made of: the heap, other private memory
    without a file (large blocks, SDL's pixels), shared memory (the window's
    picture for the X server) and the program's and libraries' files."""
    parts = {"heap": 0, "anon": 0, "shm": 0, "files": 0}
    name = ""
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            words = line.split()
            if "-" in words[0] and len(words) >= 5 and ":" in words[3]:
                name = words[5] if len(words) > 5 else ""
            elif words[0] == "Rss:":
                kb = int(words[1])
                if name == "[heap]":
                    parts["heap"] += kb
                elif name.startswith("/dev/shm") or name.startswith("/SYSV") or "(deleted)" in line:
                    parts["shm"] += kb
                elif name.startswith("/"):
                    parts["files"] += kb
                else:
                    parts["anon"] += kb
    return parts


def reset_peak(pid):
    # "5" sets the peak back to the present size (Linux 4.0 and later).
    with open(f"/proc/{pid}/clear_refs", "w") as f:
        f.write("5")


def run_tour(args, renderer, display, screen, shot_dir):
    """Plays the tour once; returns the peak over it and each step's figures."""
    env, scratch = game_env(args, renderer, display, "marrowstone-tour-")
    # The game reads its switches beside its executable: a copy of it, next
    # to the game's own files, with the switch that lets "W" win a level.
    folder = os.path.join(scratch, "bin")
    os.makedirs(folder)
    for name in os.listdir(args.bin):
        if name == "marrowstone":
            shutil.copy2(os.path.join(args.bin, name), os.path.join(folder, name))
        elif not name.startswith("marrowstone"):
            os.symlink(os.path.join(os.path.abspath(args.bin), name), os.path.join(folder, name))
    with open(os.path.join(folder, "cheats.txt"), "w") as f:
        f.write("\n")

    k, ox, oy = game_to_screen(args)

    def xdo(*words):
        subprocess.run(["xdotool", *[str(w) for w in words]], env=env, check=True)

    def at(x, y):
        return round(ox + x * k), round(oy + y * k)

    log = open(os.path.join(scratch, "out.txt"), "w")
    proc = subprocess.Popen([os.path.join(folder, "marrowstone")], env=env, stdout=log,
                            stderr=subprocess.STDOUT, cwd=scratch)
    steps = []
    try:
        t0 = time.monotonic()
        while time.monotonic() - t0 < 20 and proc.poll() is None:
            if screen.lit(args.width, args.height, 16):
                break
            time.sleep(0.01)
        for number, (name, actions) in enumerate(TOUR):
            for action in actions:
                if proc.poll() is not None:
                    raise RuntimeError(f"the game ended during step {name}; see {log.name}")
                if action[0] == "wait":
                    time.sleep(action[1])
                elif action[0] == "move":
                    xdo("mousemove", *at(action[1], action[2]))
                elif action[0] == "click":
                    # Over it first, then a press the game sees for some frames.
                    xdo("mousemove", *at(action[1], action[2]))
                    time.sleep(0.15)
                    xdo("mousedown", 1)
                    time.sleep(0.1)
                    xdo("mouseup", 1)
                elif action[0] == "key":
                    xdo("keydown", action[1])
                    time.sleep(0.1)
                    xdo("keyup", action[1])
            rss, peak = memory_kb(proc.pid)
            reset_peak(proc.pid)
            parts = memory_parts_kb(proc.pid)
            steps.append((name, rss / 1024.0, peak / 1024.0, parts))
            if shot_dir:
                save_shot(screen, args, os.path.join(shot_dir, f"tour-{number:02}.png"))
    finally:
        proc.kill()
        proc.wait()
        log.close()
    output = take_output(scratch)
    return max(step[2] for step in steps), steps, output


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--bin", default=os.path.join(here, "..", "build", "bin"),
                   help="folder with marrowstone, marrowstone-tool and game/ (default build/bin)")
    p.add_argument("--scenes", default="title,level")
    p.add_argument("--renderers", default="default,software")
    p.add_argument("--runs", type=int, default=3)
    p.add_argument("--idle", type=float, default=20.0, help="seconds of CPU sampling")
    p.add_argument("--settle", type=float, default=3.0,
                   help="seconds between first frame and sampling (menu: how long it watches)")
    p.add_argument("--level", type=int, default=10)
    p.add_argument("--audio", default="", help="SDL_AUDIODRIVER for the game (default: SDL's choice)")
    p.add_argument("--shots", default="", help="folder for a picture of each scene at the end of a run")
    p.add_argument("--width", type=int, default=1280)
    p.add_argument("--height", type=int, default=1024)
    p.add_argument("--show-output", action="store_true", help="print the program's own lines")
    p.add_argument("--steps", action="store_true", help="the tour's figures on each screen")
    p.add_argument("--vs", default="",
                   help="a second folder like --bin (say, an older build): both measured in turns, "
                        "one row each")
    args = p.parse_args()

    xvfb, display = start_xvfb(args.width, args.height)
    try:
        screen = Screen(display)
        with open("/proc/loadavg") as f:
            print(f"load average at start: {' '.join(f.read().split()[:3])}")
        bins = [args.bin] + ([args.vs] if args.vs else [])
        label = {b: "/".join(os.path.abspath(b).split("/")[-3:-1]) or b for b in bins}
        if len(set(label.values())) < len(bins):
            label = {b: f"{k + 1}:{label[b]}" for k, b in enumerate(bins)}
        width = max(len(v) for v in label.values()) if args.vs else 0
        print(f"{'':{width}}{' ' if width else ''}{'scene':6} {'renderer':9} {'first frame s':>13} {'CPU %':>7} "
              f"{'peak MB':>8}")
        for scene in args.scenes.split(","):
            for renderer in args.renderers.split(","):
                # With --vs the two builds take turns, run by run, so that
                # whatever else the machine does falls on both alike.
                results = {b: {"firsts": [], "cpus": [], "peaks": [], "menus": [], "answers": []} for b in bins}
                for k in range(args.runs):
                    for b in bins:
                        args.bin = b
                        r = results[b]
                        if scene == "tour":
                            shots = ""
                            if args.shots and k == 0:
                                shots = os.path.join(args.shots, label[b]) if args.vs else args.shots
                                os.makedirs(shots, exist_ok=True)
                            peak, steps, output = run_tour(args, renderer, display, screen, shots)
                            if args.show_output and k == 0:
                                sys.stdout.write(output)
                            if args.steps:
                                for name, rss, step_peak, parts in steps:
                                    made = "  ".join(f"{part} {kb / 1024.0:5.1f}" for part, kb in parts.items())
                                    print(f"  {label[b] + ' ' if args.vs else ''}run {k + 1} {name:22} "
                                          f"resident {rss:5.1f} MB  peak {step_peak:5.1f} MB   ({made})")
                            r["peaks"].append(peak)
                            continue
                        shot = ""
                        if args.shots and k == 0:
                            os.makedirs(args.shots, exist_ok=True)
                            name = f"{scene}-{renderer}" + (f"-{label[b]}" if args.vs else "") + ".png"
                            shot = os.path.join(args.shots, name)
                        first, cpu, peak, menu, output = run_once(args, scene, renderer, display, screen, shot)
                        if args.show_output and k == 0:
                            sys.stdout.write(output)
                        r["firsts"].append(first if first is not None else float("nan"))
                        r["cpus"].append(cpu)
                        r["peaks"].append(peak)
                        answer, menu = menu
                        r["menus"].append(menu if menu is not None else float("nan"))
                        r["answers"].append(answer if answer is not None else float("nan"))
                for b in bins:
                    r = results[b]
                    row = f"{label[b]:{width}} " if width else ""
                    if scene == "tour":
                        print(f"{row}{scene:6} {renderer:9} {'':>13} {'':>7} {statistics.median(r['peaks']):8.1f}   "
                              f"(runs: {', '.join(f'{p:.1f} MB' for p in r['peaks'])})", flush=True)
                    elif scene == "menu":
                        print(f"{row}{scene:6} {renderer:9} {statistics.median(r['firsts']):13.3f}   "
                              f"menu answers {statistics.median(r['answers']):.3f} s "
                              f"(runs: {', '.join(f'{m:.3f}' for m in r['answers'])}), "
                              f"in full view {statistics.median(r['menus']):.3f} s "
                              f"(runs: {', '.join(f'{m:.3f}' for m in r['menus'])})",
                              flush=True)
                    else:
                        print(f"{row}{scene:6} {renderer:9} {statistics.median(r['firsts']):13.3f} "
                              f"{statistics.median(r['cpus']):7.1f} {statistics.median(r['peaks']):8.1f}   "
                              f"(runs: {', '.join(f'{c:.1f}%' for c in r['cpus'])})", flush=True)
        with open("/proc/loadavg") as f:
            print(f"load average at end: {' '.join(f.read().split()[:3])}")
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
