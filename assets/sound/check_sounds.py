"""Checks the built sounds the way an ear would, with sox doing the decoding.

    check_sounds.py GAMEDIR

For every file the sound list names: it decodes; its peak stays at or below
-1 dBFS; effects last under 2.5 s; looping musics last 45-120 s, join their
end to their start without a jump, and share one loudness (RMS within 1.5 dB
of each other). Prints one line per file and exits 1 on any problem.
"""

import math
import os
import re
import subprocess
import sys

import numpy as np


def sound_list(game_dir):
    """(kind, id, url, loop) from data/globalSnd.txt, in file order."""
    text = open(os.path.join(game_dir, "data", "globalSnd.txt"), encoding="latin-1").read()
    out = []
    for kind, body in re.findall(r"\b(music|snd)\d+\s*\{([^{}]*)\}", text):
        fields = dict(re.findall(r"(\w+)\s*=\s*\"?([^\"\n]*)\"?", body))
        out.append((kind, fields.get("id", ""), fields.get("url", ""), fields.get("loop", "0").strip() == "1"))
    return out


def decode(path):
    info = subprocess.run(["soxi", "-c", path], capture_output=True, text=True, check=True)
    raw = subprocess.run(["sox", path, "-t", "raw", "-e", "floating-point", "-b", "32", "-"],
                         capture_output=True, check=True).stdout
    return np.frombuffer(raw, dtype="<f4").reshape(-1, int(info.stdout))


def db(x):
    return 20 * math.log10(max(x, 1e-12))


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip())
        return 2
    game_dir = argv[1]
    problems = 0
    music_rms = {}
    for kind, ident, url, loop in sound_list(game_dir):
        path = os.path.join(game_dir, url)
        try:
            x = decode(path)
        except (OSError, subprocess.CalledProcessError) as e:
            print(f"{url}: does not decode ({e})")
            problems += 1
            continue
        seconds = len(x) / 44100.0
        peak = db(float(np.max(np.abs(x))))
        rms = db(math.sqrt(float(np.mean(x.astype(np.float64) ** 2))))
        notes = []
        if peak > -1.0:
            notes.append(f"peak {peak:.2f} dBFS above -1")
        if kind == "snd" and not 0.02 < seconds < 2.5:
            notes.append(f"effect lasts {seconds:.2f} s")
        if kind == "music" and loop:
            music_rms[ident] = rms
            if not 45 <= seconds <= 120:
                notes.append(f"music lasts {seconds:.1f} s, not 45-120")
            # The jump across the seam must look like any other step between
            # neighbouring samples.
            steps = np.abs(np.diff(x, axis=0))
            seam = float(np.max(np.abs(x[0] - x[-1])))
            typical = float(np.percentile(steps, 99.9))
            if seam > typical:
                notes.append(f"loop seam jumps {seam:.4f} (99.9% of steps are below {typical:.4f})")
        print(f"{url}: {seconds:.2f} s, peak {peak:.2f} dBFS, RMS {rms:.2f} dBFS"
              + (f", loops" if loop else "") + ("" if not notes else " -- " + "; ".join(notes)))
        problems += len(notes)
    if music_rms:
        spread = max(music_rms.values()) - min(music_rms.values())
        print(f"looping musics: loudness spread {spread:.2f} dB")
        if spread > 1.5:
            print("looping musics differ in loudness by more than 1.5 dB")
            problems += 1
    print("sounds: " + ("all good" if not problems else f"{problems} problem(s)"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
