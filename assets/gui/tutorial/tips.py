"""The pictures of the eight tips, made from the game's own art.

Chips, slabs, chains, the bomb, the power-up buttons and the map's markers
are drawn by their own picture scripts, so a tip shows exactly what the
player meets on the board. A cartoon glove and amber arrows show the
gesture each tip explains. Every picture is laid on the tutorial panel with
its top-left corner at the place "data/tips.txt" gives it.
"""
import importlib.util
import io
import math
import os
import subprocess
import sys

from PIL import Image

import style as s

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", ".."))
CELL = 48

_modules = {}
_art = {}


def _module(rel):
    if rel not in _modules:
        path = os.path.join(ASSETS, rel)
        sys.path.insert(0, os.path.dirname(path))
        spec = importlib.util.spec_from_file_location("tip_art_" + rel.replace("/", "_").replace(".", "_"), path)
        mod = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(mod)
        _modules[rel] = mod
    return _modules[rel]


def render(svg_text):
    result = subprocess.run(["rsvg-convert", "-f", "png"], input=svg_text.encode("utf-8"), stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, check=False)
    if result.returncode != 0:
        raise RuntimeError("rsvg-convert: " + result.stderr.decode(errors="replace"))
    return Image.open(io.BytesIO(result.stdout)).convert("RGBA")


SOURCES = {
    "chip": ("gfx/chips.py", lambda n: "chip%d" % n),
    "bomb": ("gfx/chips.py", lambda n: "bomb"),
    "tile": ("gfx/tiles.py", lambda n: "tile%d" % n),
    "frame": ("gfx/tiles.py", lambda n: "frame"),
    "chain": ("gfx/tiles.py", lambda n: "chain"),
    "powerUp": ("gui/mainGame/pictures.py", lambda n: "powerUp%d" % n),
    "lock": ("gui/mainGame/pictures.py", lambda n: "lock"),
    "marker": ("gui/mapScreen/pictures.py", lambda n: ("levelImg0", "levelImg1", "stageImg0", "stageImg1")[n]),
    "mapArrow": ("gui/mapScreen/pictures.py", lambda n: "arrow"),
    "overPanel": ("gui/mapScreen/pictures.py", lambda n: "overPanel"),
}


def art(kind, n=0):
    """A picture of the game, drawn by its own script."""
    key = (kind, n)
    if key not in _art:
        rel, name = SOURCES[kind]
        pic = _module(rel).PICTURES[name(n)]()
        _art[key] = render(pic) if isinstance(pic, str) else pic.convert("RGBA")
    return _art[key]


def paste_centred(img, pic, cx, cy, scale=1.0):
    if scale != 1.0:
        pic = pic.resize((max(1, round(pic.width * scale)), max(1, round(pic.height * scale))), Image.LANCZOS)
    img.alpha_composite(pic, (int(round(cx - pic.width / 2)), int(round(cy - pic.height / 2))))


def board(img, ox, oy, tiles, chips, chains=None, scale=1.0, under=""):
    """A piece of board with its cell (0, 0) centred at (ox, oy), drawn as the game draws it.

    `under` is SVG laid over the slabs and under the chips (a glow round matched chips).
    """
    step = CELL * scale
    rows = len(tiles)
    cols = len(tiles[0])
    for r in range(rows):
        for c in range(cols):
            if tiles[r][c]:
                paste_centred(img, art("frame"), ox + c * step, oy + r * step, scale)
    for r in range(rows):
        for c in range(cols):
            if tiles[r][c]:
                paste_centred(img, art("tile", tiles[r][c] - 1), ox + c * step, oy + r * step, scale)
    if under:
        overlay(img, under, ARROW_DEFS)
    for r in range(rows):
        for c in range(cols):
            x, y = ox + c * step, oy + r * step
            v = chips[r][c] if chips else 0
            if v == 101:
                paste_centred(img, art("bomb"), x, y, scale)
            elif v:
                paste_centred(img, art("chip", v), x, y, scale)
            if chains and chains[r][c]:
                paste_centred(img, art("chain"), x, y, scale)


def overlay(img, body, defs=""):
    img.alpha_composite(render(s.svg(img.width, img.height, body, defs)))


# --- gestures: amber arrows, a glove, sparkles and blasts --------------------

ARROW_DEFS = (s.linear_gradient("tipArrow", [(0, "#fff6c8"), (0.5, s.AMBER), (1, s.PUMPKIN)]) +
              s.glow_filter("tipGlow", 2.0, s.AMBER, 0.6) + s.shadow_filter("tipShadow", 1.4) +
              s.blur_filter("tipBlur", 6) + s.glow_filter("tipSpark", 2.5, "#ffffff", 0.9))


def arrow(x0, y0, x1, y1, bend=0.0, width=7.0, head=11.0, both=False):
    """A thick amber arrow from (x0, y0) to (x1, y1), bowed sideways by `bend` pixels."""
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy) or 1
    nx, ny = -dy / ln, dx / ln
    cx, cy = mx + nx * bend * 2, my + ny * bend * 2

    def head_at(tx, ty, fx, fy):
        a = math.atan2(ty - fy, tx - fx)
        p1 = (tx - head * math.cos(a) + head * 0.75 * math.sin(a), ty - head * math.sin(a) - head * 0.75 * math.cos(a))
        p2 = (tx - head * math.cos(a) - head * 0.75 * math.sin(a), ty - head * math.sin(a) + head * 0.75 * math.cos(a))
        return "M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (tx + math.cos(a) * 3, ty + math.sin(a) * 3, p1[0], p1[1], p2[0], p2[1])

    # Stop the shaft short of the tips so the heads stay sharp.
    def pull(tx, ty, fx, fy, k):
        a = math.atan2(ty - fy, tx - fx)
        return tx - math.cos(a) * k, ty - math.sin(a) * k

    sx, sy = pull(x0, y0, cx, cy, head * 0.8) if both else (x0, y0)
    ex, ey = pull(x1, y1, cx, cy, head * 0.8)
    shaft = "M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (sx, sy, cx, cy, ex, ey)
    heads = head_at(x1, y1, cx, cy) + (" " + head_at(x0, y0, cx, cy) if both else "")
    return ('<g filter="url(#tipShadow)">'
            '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>' % (shaft, s.INK, width + 3) +
            '<path d="%s" fill="url(#tipArrow)" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (heads, s.INK) +
            '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>' % (shaft, s.AMBER, width) +
            '<path d="%s" fill="none" stroke="#fff6c8" stroke-width="%g" stroke-linecap="round" opacity="0.7" transform="translate(-0.8 -0.8)"/>' % (shaft, width * 0.3) +
            '</g>')


def glove(x, y, angle=-30, scale=1.0, press=False):
    """A white cartoon glove whose index fingertip touches (x, y); angle turns the hand about the tip."""
    k = scale
    fill = s.BONE
    parts = (
        # Cuff, palm with three curled fingers, thumb, and the pointing finger.
        '<path d="M-9,58 h30 v12 q-15,5 -30,0 z" fill="%s" stroke="%s" stroke-width="2.2" stroke-linejoin="round"/>' % (s.lighter(s.PUMPKIN, 0.1), s.INK) +
        '<path d="M-12,30 q-4,14 3,28 h28 q9,-12 7,-26 q-1,-8 -8,-9 q-2,-6 -9,-6 q-3,-5 -10,-3 q-3,-6 -11,-2 z" fill="%s" stroke="%s" stroke-width="2.2" stroke-linejoin="round"/>' % (fill, s.INK) +
        '<path d="M-6,4 q0,-6 6,-6 q6,0 6,6 v27 h-12 z" fill="%s" stroke="%s" stroke-width="2.2" stroke-linejoin="round"/>' % (fill, s.INK) +
        '<path d="M-12,31 q-10,-6 -13,-13 q-2,-6 4,-7 q5,0 8,6 l7,9" fill="%s" stroke="%s" stroke-width="2.2" stroke-linejoin="round"/>' % (fill, s.INK) +
        '<path d="M6,24 v10 M13,27 q1,4 0,9 M-3,40 h16" fill="none" stroke="%s" stroke-width="1.4" opacity="0.7" stroke-linecap="round"/>' % s.darker(s.BONE, 0.4) +
        '<path d="M-3,3 q0,-3 3,-3.5" fill="none" stroke="#ffffff" stroke-width="2" stroke-linecap="round"/>' +
        '<path d="M-1,64 h16" stroke="%s" stroke-width="1.4" opacity="0.6"/>' % s.darker(s.PUMPKIN, 0.3))
    out = '<g transform="translate(%g %g) rotate(%g) scale(%g)" filter="url(#tipShadow)">%s</g>' % (x, y, angle, k, parts)
    if press:
        # Little lines round the fingertip: a click.
        for a in (-150, -110, -70):
            r0, r1 = 9, 16
            out += '<path d="M%.1f,%.1f L%.1f,%.1f" stroke="%s" stroke-width="2.6" stroke-linecap="round"/>' % (
                x + r0 * math.cos(math.radians(a + angle)), y + r0 * math.sin(math.radians(a + angle)),
                x + r1 * math.cos(math.radians(a + angle)), y + r1 * math.sin(math.radians(a + angle)), s.AMBER)
    return out


def sparkle(x, y, r, colour="#ffffff"):
    d = "M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" % (
        x, y - r, x + r * 0.15, y - r * 0.15, x + r, y, x + r * 0.15, y + r * 0.15, x, y + r,
        x - r * 0.15, y + r * 0.15, x - r, y, x - r * 0.15, y - r * 0.15, x, y - r)
    return '<path d="%s" fill="%s" filter="url(#tipSpark)"/>' % (d, colour)


def halo(x, y, rx, ry, colour, opacity=0.6):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="%g" filter="url(#tipBlur)"/>' % (x, y, rx, ry, colour, opacity)


def cross(x, y, r=11):
    return ('<g stroke-linecap="round"><path d="M%g,%g L%g,%g M%g,%g L%g,%g" stroke="%s" stroke-width="8"/>'
            '<path d="M%g,%g L%g,%g M%g,%g L%g,%g" stroke="#ff4a4a" stroke-width="4.5"/></g>' % (
                x - r, y - r, x + r, y + r, x + r, y - r, x - r, y + r, s.INK,
                x - r, y - r, x + r, y + r, x + r, y - r, x - r, y + r))


def blast(x, y, r, colour=s.AMBER):
    """A cartoon burst: a jagged star of fire with a white core."""
    pts = []
    for k in range(16):
        a = math.radians(k * 22.5 + 8)
        rr = r if k % 2 == 0 else r * 0.55
        pts.append("%.1f,%.1f" % (x + rr * math.cos(a), y + rr * math.sin(a)))
    inner = []
    for k in range(12):
        a = math.radians(k * 30)
        rr = r * 0.5 if k % 2 == 0 else r * 0.3
        inner.append("%.1f,%.1f" % (x + rr * math.cos(a), y + rr * math.sin(a)))
    return (halo(x, y, r * 1.1, r * 1.1, colour, 0.55) +
            '<polygon points="%s" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (" ".join(pts), colour, s.INK) +
            '<polygon points="%s" fill="#fff6c8"/>' % " ".join(inner))


def canvas(w, h):
    return Image.new("RGBA", (w, h), (0, 0, 0, 0))


# --- the pictures -----------------------------------------------------------
# Chip kinds: 1 ruby, 2 pumpkin, 3 star, 4 slime, 5 moon, 6 potion, 7 skull, 8 eye.

def tip1_swap():
    """Two chips trade places: the star moves down into the row of stars."""
    img = canvas(260, 230)
    ox, oy = 40, 90
    board(img, ox, oy, [[1] * 4] * 3, [[1, 4, 3, 6], [3, 3, 5, 2], [8, 5, 1, 4]])
    c2 = ox + 2 * CELL
    overlay(img, arrow(c2 + 22, oy - 8, c2 + 22, oy + CELL + 8, bend=-8, both=True) +
            glove(c2 - 4, oy - 8, angle=-150, scale=0.85), ARROW_DEFS)
    return img


def tip1_match():
    """The result: three stars in a row light up and vanish."""
    img = canvas(260, 110)
    ox, oy = 82, 50
    body = halo(ox + CELL, oy, 92, 30, s.AMBER, 0.55)
    overlay(img, body, ARROW_DEFS)
    board(img, ox, oy, [[1, 1, 1]], [[3, 3, 3]])
    overlay(img, sparkle(ox - 20, oy - 22, 9) + sparkle(ox + CELL + 6, oy - 30, 7) + sparkle(ox + 2 * CELL + 24, oy - 16, 10) +
            sparkle(ox + 30, oy + 26, 6, "#fff6a0") + sparkle(ox + 2 * CELL - 20, oy + 28, 6, "#fff6a0"), ARROW_DEFS)
    return img


def tip2_before():
    """Glowing slabs; a swap will line up three potions over two of them."""
    img = canvas(220, 170)
    ox, oy = 38, 38
    board(img, ox, oy, [[1, 2, 2, 1], [2, 1, 1, 1], [1, 1, 1, 2]], [[5, 6, 6, 3], [4, 1, 2, 6], [7, 3, 8, 5]])
    overlay(img, arrow(ox + 3 * CELL + 20, oy - 6, ox + 3 * CELL + 20, oy + CELL + 6, bend=-7, width=6, head=10, both=True), ARROW_DEFS)
    return img


def tip2_after():
    """The match has put out the glow under it."""
    img = canvas(220, 170)
    ox, oy = 38, 38
    board(img, ox, oy, [[1, 1, 1, 1], [2, 1, 1, 1], [1, 1, 1, 2]], [[5, 4, 1, 2], [4, 1, 2, 3], [7, 3, 8, 5]])
    overlay(img, sparkle(ox + CELL + 16, oy - 16, 8) + sparkle(ox + 2 * CELL + 18, oy + 14, 7) +
            sparkle(ox + 3 * CELL + 14, oy - 18, 6) + sparkle(ox + 2 * CELL - 18, oy - 20, 5), ARROW_DEFS)
    return img


def tip2_arrow():
    img = canvas(70, 60)
    overlay(img, arrow(8, 30, 62, 30, width=9, head=14), ARROW_DEFS)
    return img


def tip3_chained():
    """A chained chip refuses to move."""
    img = canvas(200, 190)
    ox, oy = 42, 42
    board(img, ox, oy, [[1] * 3] * 3, [[2, 7, 5], [6, 4, 5], [1, 3, 8]], [[0, 0, 0], [0, 1, 0], [0, 0, 0]])
    x, y = ox + CELL, oy + CELL
    overlay(img, arrow(x + 4, y - 4, x + CELL + 2, y - 4, bend=-10, width=6, head=11) + cross(x + 28, y - 20, 9) +
            glove(x - 12, y + 12, angle=32, scale=0.62), ARROW_DEFS)
    return img


def tip3_broken():
    """Three moons matched beside it: the chain breaks and flies off."""
    img = canvas(200, 190)
    ox, oy = 42, 60
    glow = "".join(halo(ox + 2 * CELL, oy + r * CELL, 24, 24, s.AMBER, 0.7) for r in range(3))
    board(img, ox, oy, [[1] * 3] * 3, [[2, 7, 5], [6, 4, 5], [1, 3, 5]], under=glow)
    chain = art("chain").rotate(30, resample=Image.BICUBIC, expand=True)
    paste_centred(img, chain, ox + 2, oy - 30, 0.95)
    overlay(img, arrow(ox + CELL - 4, oy + CELL - 14, ox + 22, oy - 16, bend=6, width=5, head=9) +
            sparkle(ox + 2 * CELL + 18, oy - 18, 8) + sparkle(ox + 2 * CELL - 20, oy + CELL + 4, 6) +
            sparkle(ox + 2 * CELL + 20, oy + 2 * CELL + 16, 7) + sparkle(ox - 26, oy - 44, 6), ARROW_DEFS)
    return img


def power_button(n, locked=False):
    """The power-up's button as it stands under the board, with the glove clicking it."""
    img = canvas(150, 150)
    paste_centred(img, art("powerUp", n), 66, 76)
    if locked:
        # Unlocked once with cash: the padlock springs off the button.
        lock = art("lock").rotate(-25, resample=Image.BICUBIC, expand=True)
        paste_centred(img, lock, 124, 28, 0.62)
        overlay(img, arrow(88, 50, 112, 32, bend=-3, width=4, head=8) + sparkle(140, 10, 6) + sparkle(104, 8, 5), ARROW_DEFS)
    overlay(img, glove(96, 92, angle=-30, scale=0.8, press=True), ARROW_DEFS)
    return img


def tip4_effect():
    """The row blast: press a cell and its whole row goes up."""
    img = canvas(270, 190)
    ox, oy = 39, 40
    board(img, ox, oy, [[1] * 5] * 3, [[4, 1, 6, 3, 5], [2, 8, 5, 7, 1], [3, 6, 4, 1, 2]])
    y = oy + CELL
    body = ('<rect x="%g" y="%g" width="%g" height="20" rx="10" fill="#9fe8ff" opacity="0.55" filter="url(#tipBlur)"/>' % (ox - 28, y - 10, 5 * CELL + 8) +
            '<path d="M%g,%g L%g,%g L%g,%g L%g,%g L%g,%g L%g,%g" fill="none" stroke="%s" stroke-width="7" stroke-linejoin="round"/>' % (
                ox - 22, y + 2, ox + 40, y - 8, ox + 90, y + 6, ox + 140, y - 6, ox + 190, y + 8, ox + 4 * CELL + 20, y - 2, s.INK) +
            '<path d="M%g,%g L%g,%g L%g,%g L%g,%g L%g,%g L%g,%g" fill="none" stroke="#fff07a" stroke-width="3.5" stroke-linejoin="round"/>' % (
                ox - 22, y + 2, ox + 40, y - 8, ox + 90, y + 6, ox + 140, y - 6, ox + 190, y + 8, ox + 4 * CELL + 20, y - 2) +
            sparkle(ox - 20, y, 9, "#e8fbff") + sparkle(ox + 4 * CELL + 20, y, 9, "#e8fbff") +
            glove(ox + 2 * CELL + 6, y + 10, angle=-22, scale=0.85, press=True))
    overlay(img, body, ARROW_DEFS)
    return img


def tip5_effect():
    """One kind: press a moon and every moon leaves the board."""
    img = canvas(270, 190)
    ox, oy = 39, 40
    chips = [[5, 1, 6, 5, 3], [2, 5, 4, 7, 1], [3, 6, 1, 5, 2]]
    glow = "".join(halo(ox + c * CELL, oy + r * CELL, 24, 24, s.TOXIC, 0.8)
                   for r in range(3) for c in range(5) if chips[r][c] == 5)
    board(img, ox, oy, [[1] * 5] * 3, chips, under=glow)
    body = ""
    for r in range(3):
        for c in range(5):
            if chips[r][c] == 5:
                body += sparkle(ox + c * CELL + 16, oy + r * CELL - 16, 6, "#e8ffd8")
    body += glove(ox + CELL + 6, oy + CELL + 10, angle=-22, scale=0.85, press=True)
    overlay(img, body, ARROW_DEFS)
    return img


def _small_bomb_svg(x, y, r):
    defs = s.body_gradient("sb", "#2d2a3a", "#7b7596", "#07060c")
    body = ('<circle cx="%g" cy="%g" r="%g" fill="url(#sb)" stroke="%s" stroke-width="1.8"/>' % (x, y, r, s.INK) +
            '<path d="M%g,%g q3,-5 7,-4" fill="none" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>' % (x + r * 0.6, y - r + 1, s.BONE) +
            '<circle cx="%g" cy="%g" r="2.6" fill="#fff4b0" filter="url(#tipGlow)"/>' % (x + r * 0.6 + 7, y - r - 3) +
            s.highlight(x - r * 0.4, y - r * 0.45, r * 0.3, r * 0.13, -40, 0.8))
    return defs, body


def tip6_effect():
    """Bombs: small bombs rain down on chips here and there."""
    img = canvas(270, 200)
    ox, oy = 39, 60
    board(img, ox, oy, [[1] * 5] * 3, [[4, 1, 6, 3, 5], [2, 8, 5, 7, 1], [3, 6, 4, 1, 2]])
    defs, body = "", ""
    for (c, r), (sx, sy) in (((1, 0), (70, 8)), ((3, 1), (200, 14)), ((0, 2), (30, 40)), ((4, 0), (250, 30))):
        tx, ty = ox + c * CELL, oy + r * CELL
        body += '<path d="M%g,%g Q%g,%g %g,%g" fill="none" stroke="%s" stroke-width="2.5" stroke-dasharray="5 5" opacity="0.85"/>' % (
            sx, sy, (sx + tx) / 2 + 10, sy - 6, tx, ty - 12, s.BONE)
    body += blast(ox + CELL, oy, 20) + blast(ox + 3 * CELL, oy + CELL, 18)
    for x, y, r in ((66, 14, 10), (204, 20, 10), (30, 44, 9), (248, 36, 9)):
        d, b = _small_bomb_svg(x, y, r)
        defs = d
        body += b
    overlay(img, body, ARROW_DEFS + defs)
    return img


def tip7_effect():
    """The big bomb drops on the middle of the board and blasts it."""
    img = canvas(270, 210)
    ox, oy = 39, 70
    board(img, ox, oy, [[1] * 5] * 3, [[4, 1, 6, 3, 5], [2, 8, 5, 7, 1], [3, 6, 4, 1, 2]])
    cx, cy = ox + 2 * CELL, oy + CELL
    body = ('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="5" opacity="0.8"/>' % (cx, cy, 70, s.AMBER) +
            '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#fff6c8" stroke-width="2" opacity="0.9"/>' % (cx, cy, 70) +
            blast(cx, cy, 46, s.PUMPKIN))
    overlay(img, body, ARROW_DEFS)
    bomb = art("bomb")
    paste_centred(img, bomb, cx + 2, oy - 44, 1.15)
    overlay(img, '<path d="M%g,%g v14 M%g,%g v10 M%g,%g v10" stroke="%s" stroke-width="3" stroke-linecap="round" opacity="0.8"/>' % (
        cx - 14, oy - 20, cx + 2, oy - 16, cx + 18, oy - 20, s.BONE), ARROW_DEFS)
    return img


def tip8_map(game_dir=None):
    """The hero at the start of a stretch of the map's road: markers, a stage banner, the arrow, a hover label, a click."""
    w, h = 320, 270
    img = canvas(w, h)
    # A piece of road drawn like the map's, winding across the picture.
    pts = [(10, 206), (80, 200), (150, 208), (220, 200), (272, 176), (284, 134), (252, 104), (180, 98), (110, 104)]
    d = "M%g,%g " % pts[0] + " ".join(
        "Q%g,%g %g,%g" % (pts[i][0], pts[i][1], (pts[i][0] + pts[i + 1][0]) / 2, (pts[i][1] + pts[i + 1][1]) / 2)
        for i in range(1, len(pts) - 1)) + " L%g,%g" % pts[-1]
    ground = ('<path d="%s" fill="%s"/>' % (s.rounded_rect(2, 40, w - 4, h - 44, 18), "#2b3050") +
              '<path d="%s" fill="none" stroke="%s" stroke-width="1.5" opacity="0.5"/>' % (s.rounded_rect(2, 40, w - 4, h - 44, 18), s.BONE) +
              '<path d="%s" fill="none" stroke="%s" stroke-width="30" stroke-linecap="round" stroke-linejoin="round"/>' % (d, s.INK) +
              '<path d="%s" fill="none" stroke="#8f84a8" stroke-width="24" stroke-linecap="round" stroke-linejoin="round"/>' % d +
              '<path d="%s" fill="none" stroke="#d8d0ea" stroke-width="2.2" stroke-dasharray="7 9" opacity="0.7"/>' % d)
    # A few things of the places along the road, drawn as on the map.
    sc = _module("gui/mapScreen/scenery.py")
    import random
    rnd = random.Random(8)
    things = [sc.house(120, 160, 30, 22, "#2c3a66", "#5a2a3a", rnd), sc.street_lamp(168, 166),
              sc.house(210, 164, 28, 20, "#3a3060", "#4a3050", rnd),
              sc.pine(140, 80, 34, "#1d4a5a", "#9fd8ff"), sc.pine(196, 78, 40, "#17404f", "#9fd8ff"),
              sc.big_moon(292, 64, 14)]
    ground += "".join(th[0] for th in things)
    map_defs = ('<filter id="mapGlow" x="-100%" y="-100%" width="300%" height="300%"><feGaussianBlur stdDeviation="4"/></filter>'
                '<filter id="mapHalo" x="-100%" y="-100%" width="300%" height="300%"><feGaussianBlur stdDeviation="8"/></filter>')
    # The hero sets off from the first marker, pointing the way.
    cast = _module("cast/cast.py")
    hero_defs, hero = cast.figure("hero", "point", x=52, y=170, scale=0.36, facing=1, uid="tipHero")
    overlay(img, ground, ARROW_DEFS + map_defs)
    overlay(img, hero, hero_defs)
    spots = [(34, 206, 1), (82, 202, 0), (128, 206, 0), (174, 205, 0), (220, 200, 0), (262, 180, 0), (282, 138, 0), (246, 104, 0)]
    for i, (x, y, kind) in enumerate(spots):
        reached = i == len(spots) - 1
        pic = art("marker", kind * 2 + (1 if reached else 0))
        if kind:
            img.alpha_composite(pic, (x - 10, y - 29))
        else:
            paste_centred(img, pic, x, y)
    ax, ay = spots[-1][:2]
    paste_centred(img, art("mapArrow"), ax, ay - 50)
    # The hover label over the marker under the glove.
    hx, hy = spots[4][:2]
    plate = art("overPanel")
    img.alpha_composite(plate, (int(hx - plate.width / 2), hy - 40))
    if game_dir:
        from PIL import ImageDraw, ImageFont
        font = ImageFont.truetype(os.path.join(game_dir, "gfx/fonts/font1.ttf"), 24)
        text = "%s 5" % _options_line(game_dir, 23)
        tx = hx - font.getlength(text) / 2
        ty = hy - 40 + plate.height / 2 - 10
        dr = ImageDraw.Draw(img)
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
            dr.text((tx + dx, ty + dy), text, font=font, fill=(0, 0, 0))
        dr.text((tx, ty), text, font=font, fill=(255, 255, 255))
    overlay(img, glove(hx + 4, hy + 6, angle=-24, scale=0.8, press=True), ARROW_DEFS)
    return img


def _options_line(game_dir, n):
    try:
        with open(os.path.join(game_dir, "txt/en/options.txt"), encoding="latin-1") as f:
            return f.read().split("\n")[n - 1].strip()
    except (OSError, IndexError):
        return "Play level"


PICTURES = {
    "tip1_swap": tip1_swap,
    "tip1_match": tip1_match,
    "tip2_before": tip2_before,
    "tip2_arrow": tip2_arrow,
    "tip2_after": tip2_after,
    "tip3_chained": tip3_chained,
    "tip3_broken": tip3_broken,
    "tip4_button": lambda: power_button(0, locked=True),
    "tip4_effect": tip4_effect,
    "tip5_button": lambda: power_button(1),
    "tip5_effect": tip5_effect,
    "tip6_button": lambda: power_button(2),
    "tip6_effect": tip6_effect,
    "tip7_button": lambda: power_button(3),
    "tip7_effect": tip7_effect,
    "tip8_map": tip8_map,
}
