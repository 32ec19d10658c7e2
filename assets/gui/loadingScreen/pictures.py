"""The front door: the studio splash, the loading screen and the game's logo.

The logo "Marrowstone" is lettered in bone with moss growing over the tops
of the letters; the loading screen draws it at (322, 126) at full size, then
the main menu flies it to (512, 200) at three quarters, spinning once, so it
is centred on its own middle and keeps its ornaments close.
"""
import math
import os
import random
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import cast
import lettering as L
import style as s

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "backgrounds"))
import backgrounds as bg  # noqa: E402

W, H = 1024, 768
LOGO = (640, 250)
BAR = (402, 40)          # drawn at (311, 601)
MOSS = "#6fbf3a"
MOSS_DARK = "#2f7a24"


def _font(game_dir):
    return os.path.join(game_dir, "gfx", "fonts", "font1.ttf")


def _bone(draw, p0, p1, thick, colour, k):
    """A cartoon bone from p0 to p1: a shaft with two knobs at each end."""
    (x0, y0), (x1, y1) = p0, p1
    length = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    nx, ny = -uy, ux
    draw.line((x0 * k, y0 * k, x1 * k, y1 * k), fill=colour, width=int(thick * k))
    r = thick * 0.72
    for (x, y, sgn) in ((x0, y0, -1), (x1, y1, 1)):
        for side in (-1, 1):
            cx = x + nx * side * r * 0.75 + ux * sgn * r * 0.3
            cy = y + ny * side * r * 0.75 + uy * sgn * r * 0.3
            draw.ellipse(((cx - r) * k, (cy - r) * k, (cx + r) * k, (cy + r) * k), fill=colour)


def _crossed_bones(canvas, k, centre, half, angle, thick):
    d = ImageDraw.Draw(canvas)
    ends = []
    for a in (angle, -angle):
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        ends.append(((centre[0] - half * ca, centre[1] - half * sa), (centre[0] + half * ca, centre[1] + half * sa)))
    for colour, grow in ((s.hex_rgb(s.INK) + (255,), 5), (s.hex_rgb("#d8c8a4") + (255,), 0)):
        for p0, p1 in ends:
            _bone(d, p0, p1, thick + grow, colour, k)
    # Light from the top left: a pale stripe along the top of each shaft.
    for p0, p1 in ends:
        d.line(((p0[0] + 4) * k, (p0[1] - thick * 0.22) * k, (p1[0] - 4) * k, (p1[1] - thick * 0.22) * k),
               fill=s.hex_rgb("#fffaf0") + (255,), width=int(thick * 0.35 * k))


def _bone_and_moss(game_dir, width, height, words, seed=11, ornaments=None):
    """Lettering in bone with moss growing over the letters' tops: two renders
    of the same words, one in bone and one in moss, mixed through a mask that
    only reaches inside the letters' fill."""
    bone = L.letter(width, height, [L.Words(w.text, w.size, "#fffaf0", "#cdbb94", w.glow, w.centre, w.tilt, w.outline, 0.45)
                                    for w in words], _font(game_dir), ornaments)
    moss = L.letter(width, height, [L.Words(w.text, w.size, "#a8ec62", MOSS_DARK, w.glow, w.centre, w.tilt, w.outline, 0.3)
                                    for w in words], _font(game_dir), ornaments)
    a = np.asarray(bone, dtype=np.int16)
    b = np.asarray(moss, dtype=np.int16)
    fill = np.abs(a[..., :3] - b[..., :3]).sum(axis=2) > 30
    # Moss sits on every upper edge of the fill, a wavy band a few pixels
    # deep, with drips running down here and there.
    r = np.random.default_rng(seed)
    depth = np.clip(np.convolve(r.uniform(4, 16, width + 40), np.ones(9) / 9, mode="same")[20:20 + width], 3, 12)
    rd = random.Random(seed)
    for _ in range(width // 34):
        x = rd.randrange(8, width - 8)
        span = rd.randint(3, 5)
        depth[max(0, x - span):x + span] += rd.uniform(8, 22)
    mossy = np.zeros_like(fill)
    rows = np.arange(height)[:, None]
    # Distance from the nearest upper edge above each fill pixel.
    run = np.zeros(width, dtype=np.int32)
    dist = np.zeros(fill.shape, dtype=np.int32)
    for y in range(height):
        run = np.where(fill[y], run + 1, 0)
        dist[y] = run
    mossy = fill & (dist <= depth[None, :]) & (dist > 0)
    del rows
    m = Image.fromarray((mossy * 255).astype(np.uint8)).filter(ImageFilter.GaussianBlur(0.7))
    return Image.composite(moss, bone, m)


def logo(game_dir):
    w, h = LOGO
    words = [L.Words("Marrowstone", 92, "#fffaf0", "#d8c8a4", "#59ff3c", (w / 2, h / 2 - 16), tilt=-4, outline=10)]

    def ornaments(canvas, k):
        # Crossed bones under the word, and a few green twinkles.
        _crossed_bones(canvas, k, (w / 2, h / 2 + 52), 150, 13, 19)
        for x, y, r in ((66, 70, 14), (584, 44, 12), (556, 200, 9), (96, 182, 8)):
            L.sparkle(canvas, x, y, r, "#caffb8", k)

    return _bone_and_moss(game_dir, w, h, words, 11, ornaments)


def background():
    """The road to Marrowstone by night: a village on a hill under the full
    moon, the road winding up to it, the hero on the way with the lantern and
    two zombies peeking from the graves. The upper left stays open sky for
    the logo, the bottom middle dark ground for the bar."""
    r = random.Random(23)
    body = bg.sky("#090a1f", "#1c1f4d", "#3d3470")
    body += bg.stars(r, 170, 420)
    body += bg.moon(790, 210, 92, "#fff8e0", "#a0c0ff")
    body += bg.hills(r, 470, 40, "#1d2048", extra='filter="url(#far)"')
    # The village on its hill, right under the moon.
    c = "#10122c"
    body += '<path d="M560,470 Q700,360 900,392 Q990,410 1040,450 V780 H560 Z" fill="%s"/>' % c
    body += '<path d="M770,392 V330 L790,280 L810,330 V392 Z" fill="%s"/>' % c
    body += '<rect x="788" y="262" width="4" height="22" fill="%s"/><rect x="782" y="268" width="16" height="4" fill="%s"/>' % (c, c)
    body += '<circle cx="790" cy="320" r="6" fill="%s" opacity="0.8"/>' % s.AMBER
    for hx, hw, hh in ((660, 56, 36), (708, 50, 30), (830, 58, 40), (884, 52, 34), (936, 60, 30)):
        base = 404 if hx < 760 else 400
        body += bg.house(hx, base, hw, hh, c, 1.0, s.AMBER, random.Random(hx), 0.8)
    body += bg.fog(470, "#5a5a9a", 0.3)
    # Nearer hills with pines, and the road climbing from the bottom left.
    body += bg.hills(r, 560, 30, "#121533")
    for x in range(-10, 560, 30):
        body += bg.pine(x + r.uniform(-6, 6), 540 + r.uniform(-8, 8), r.uniform(60, 110), "#0e1029")
    body += ('<path d="M-20,780 C160,720 360,690 420,640 C480,590 430,560 560,530 C650,510 700,470 760,440 '
             'L772,446 C720,482 680,526 590,552 C480,584 540,622 470,668 C400,716 220,760 120,800 Z" '
             'fill="#3a3266" opacity="0.85"/>')
    body += ('<path d="M-20,780 C160,720 360,690 420,640 C480,590 430,560 560,530 C650,510 700,470 760,440" '
             'fill="none" stroke="#5a4f8a" stroke-width="3" opacity="0.5"/>')
    # Graves in the foreground grass.
    grass = "#0a0b1e"
    body += '<path d="M-10,620 Q200,600 330,640 Q520,700 700,640 Q880,590 1040,610 V780 H-10 Z" fill="%s"/>' % grass
    for gx, gy, gw, gh, tilt in ((40, 650, 44, 60, -6), (846, 640, 40, 56, 5), (860, 700, 36, 50, -4)):
        body += ('<g transform="rotate(%d %d %d)"><path d="M%d,%d V%d A%d,%d 0 0 1 %d,%d V%d Z" fill="#2a2a48" '
                 'stroke="#07081a" stroke-width="3"/><path d="M%d,%d h%d M%d,%d v%d" stroke="#07081a" stroke-width="4"/></g>'
                 % (tilt, gx + gw // 2, gy, gx, gy, gy - gh + gw // 2, gw // 2, gw // 2, gx + gw, gy - gh + gw // 2, gy,
                    gx + gw // 2 - 9, gy - gh + 26, 18, gx + gw // 2, gy - gh + 18, 22))
    body += bg.fog(690, "#3a3a7a", 0.45, 50)
    defs = bg.defs_common()
    # The cast: the hero on the road; two zombies rise behind the graves.
    d, hero = cast.figure("hero", "walk", "happy", 214, 716, 0.74, 1, uid="lh")
    defs += d
    d, z0 = cast.figure("zombie0", "wave", "happy", 946, 680, 0.8, -1, uid="lz0", shadow=False)
    defs += d
    d, z2 = cast.figure("zombie2", "surprised", "surprised", 1000, 700, 0.7, -1, uid="lz2", shadow=False)
    defs += d
    # The graves stand in front of the zombies' legs.
    front = ""
    for gx, gy, gw, gh, tilt in ((978, 686, 46, 44, -6), (920, 668, 58, 50, 5)):
        front += ('<g transform="rotate(%d %d %d)"><path d="M%d,%d V%d A%d,%d 0 0 1 %d,%d V%d Z" fill="#2a2a48" '
                  'stroke="#07081a" stroke-width="3"/></g>' % (tilt, gx + gw // 2, gy, gx, gy + 40, gy - gh + gw // 2, gw // 2,
                                                                gw // 2, gx + gw, gy - gh + gw // 2, gy + 40))
        # The dug-up earth heaped in front of the grave.
        mx = gx + gw // 2
        front += ('<path d="M%d,%d Q%d,%d %d,%d Z" fill="#1c1a34" stroke="#07081a" stroke-width="3"/>'
                  % (mx - gw, gy + 44, mx, gy + 2, mx + gw, gy + 44))
        front += '<path d="M%d,%d Q%d,%d %d,%d" fill="none" stroke="#3a3866" stroke-width="2.5" opacity="0.8"/>' % (
            mx - gw * 0.6, gy + 30, mx - gw * 0.2, gy + 17, mx + gw * 0.2, gy + 19)
    body += z0 + z2 + front + hero
    return s.svg(W, H, bg.finish(body, s.BONE).replace('url(#calm)', 'url(#vignette)'), defs)


def _bar(full):
    def draw():
        w, h = BAR
        defs = (s.linear_gradient("trough", [(0, "#000000", 0.85), (1, s.NIGHT0, 0.95)]) +
                s.linear_gradient("rim", [(0, "#ffffff"), (0.45, s.BONE), (1, s.darker(s.BONE, 0.4))]) +
                s.linear_gradient("slime", [(0, "#d8ffb8"), (0.3, "#8cf25a"), (0.7, "#3fbf2a"), (1, "#1f7a1c")]) +
                s.blur_filter("soft", 2.0))
        body = '<path d="%s" fill="url(#rim)" stroke="%s" stroke-width="2"/>' % (s.rounded_rect(1.5, 1.5, w - 3, h - 3, 18), s.INK)
        inner = s.rounded_rect(7, 7, w - 14, h - 14, 13)
        body += '<path d="%s" fill="url(#trough)" stroke="%s" stroke-width="1.5"/>' % (inner, s.INK)
        if full:
            # Glowing slime with bubbles, lit from the top.
            body += '<path d="%s" fill="url(#slime)"/>' % inner
            body += '<path d="%s" fill="#ffffff" opacity="0.45"/>' % s.rounded_rect(14, 10, w - 28, 6, 3)
            rr = random.Random(5)
            for k in range(26):
                x = 16 + k * (w - 32) / 25.0 + rr.uniform(-4, 4)
                y = rr.uniform(17, 28)
                rad = rr.uniform(1.5, 3.4)
                body += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#eaffd8" opacity="0.55" stroke="#1f7a1c" stroke-width="0.6"/>' % (x, y, rad)
        else:
            # Notches: the bar fills in twenty steps.
            for k in range(1, 20):
                x = 7 + k * (w - 14) / 20.0
                body += '<rect x="%.1f" y="%d" width="1" height="%d" fill="%s" opacity="0.28"/>' % (x, 11, h - 22, s.BONE)
        return s.svg(w, h, body, defs)
    return draw


def splash():
    """The studio card: the hero's lantern alone in the dark, lighting the
    team's name."""
    defs = (bg.defs_common() + s.radial_glow("pool", s.AMBER, 0.5, 0.0) +
            '<radialGradient id="dark" cx="0.5" cy="0.42" r="0.75"><stop offset="0" stop-color="#2a2350"/>'
            '<stop offset="0.55" stop-color="#140f26"/><stop offset="1" stop-color="#05040a"/></radialGradient>')
    body = '<rect width="%d" height="%d" fill="url(#dark)"/>' % (W, H)
    body += '<ellipse cx="512" cy="300" rx="330" ry="300" fill="url(#pool)"/>'
    r = random.Random(3)
    for _ in range(22):  # fireflies drawn by the light
        x, y = r.uniform(120, 900), r.uniform(80, 700)
        body += '<circle cx="%.0f" cy="%.0f" r="2.4" fill="#fff0b0" opacity="0.9"/>' % (x, y)
        body += '<circle cx="%.0f" cy="%.0f" r="9" fill="%s" opacity="0.25" filter="url(#soft)"/>' % (x, y, s.AMBER)
    d, lamp = cast.prop("lantern", 512, 150, 4.4, uid="sp", glow=0.9)
    branch = "#07060e"
    body += ('<path d="M-20,40 C180,70 300,40 420,66 C470,76 520,70 600,56 C700,40 820,70 1044,30 V-10 H-20 Z" fill="%s"/>'
             '<path d="M300,52 q40,-30 90,-40 M700,50 q30,24 70,30 M150,58 q-20,20 -60,28" stroke="%s" stroke-width="7" '
             'fill="none" stroke-linecap="round"/>' % (branch, branch))
    body += '<path d="M512,66 V150" stroke="#1a1626" stroke-width="5"/><path d="M512,66 V150" stroke="#6a5a4a" stroke-width="2"/>'
    body += lamp
    return s.svg(W, H, body + '<rect width="%d" height="%d" fill="url(#vignette)"/>' % (W, H), defs + d)


def splash_lettered(game_dir):
    from io import BytesIO
    import subprocess
    png = subprocess.run(["rsvg-convert", "-f", "png"], input=splash().encode(), stdout=subprocess.PIPE, check=True).stdout
    card = Image.open(BytesIO(png)).convert("RGBA")
    words = L.letter(W, 300, [
        L.Words("the Marrowstone team", 62, "#fffaf0", "#d8c8a4", s.AMBER, (512, 110), tilt=-3, outline=7),
        L.Words("presents", 34, "#fffaf0", "#d8c8a4", s.PUMPKIN, (540, 200), tilt=-3, outline=5),
    ], _font(game_dir))
    card.alpha_composite(words, (0, 410))
    return card.convert("RGB")


PICTURES = {
    "logo": logo,
    "background": background,
    "bar0": _bar(False),
    "bar1": _bar(True),
    "splash": splash_lettered,
}
