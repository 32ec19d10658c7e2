"""Things the stories' characters meet, in the house style: a dark outline,
flat colour with one gradient lit from the top left, one crisp highlight.

Every prop returns (defs, body) like the cast's figures, placed by its own
arguments, so a slide lays them out with its characters in one document.
"""
import base64
import math
import os

import style as s
from people import uid

OL = 2.4  # outline of props at slide scale


def grad(colour, light=None, dark=None):
    gid = uid("g")
    return s.body_gradient(gid, colour, light, dark), "url(#%s)" % gid


def lin(stops, x1=0, y1=0, x2=0, y2=1):
    gid = uid("l")
    return s.linear_gradient(gid, stops, x1, y1, x2, y2), "url(#%s)" % gid


def glow(x, y, r, colour, opacity=0.6):
    gid = uid("glow")
    return (s.radial_glow(gid, colour, 1.0, 0.0),
            '<circle cx="%g" cy="%g" r="%g" fill="url(#%s)" opacity="%g"/>' % (x, y, r, gid, opacity))


def shape(d, fill, width=OL, extra=""):
    return s.shape(d, fill, width, s.INK, extra)


def group(body, x=0, y=0, scale=1.0, rotate=0, flip=False):
    t = "translate(%g %g)" % (x, y)
    if rotate:
        t += " rotate(%g)" % rotate
    if scale != 1.0 or flip:
        t += " scale(%g %g)" % (-scale if flip else scale, scale)
    return '<g transform="%s">%s</g>' % (t, body)


def chip(game_dir, n, x, y, size=48, glow_colour=None):
    """One of the board's own chips, centred on (x, y) at `size` pixels."""
    path = os.path.join(game_dir, "gfx", "chips", "chip%d.png" % n) if n < 100 else \
        os.path.join(game_dir, "gfx", "chips", "bomb.png")
    with open(path, "rb") as f:
        data = base64.b64encode(f.read()).decode("ascii")
    defs, body = "", ""
    if glow_colour:
        defs, body = glow(x, y, size * 0.95, glow_colour, 0.75)
    body += '<image x="%g" y="%g" width="%g" height="%g" xlink:href="data:image/png;base64,%s"/>' % (
        x - size / 2, y - size / 2, size, size, data)
    return defs, body


# ----------------------------------------------------------------- the city
def pavement(y, colour="#2b2440", kerb="#4a4166"):
    """A pavement from the kerb at y down to the bottom of the slide."""
    d1, g = lin([(0, s.lighter(colour, 0.08)), (1, s.darker(colour, 0.35))])
    body = '<rect x="-10" y="%g" width="1044" height="%g" fill="%s"/>' % (y, 800 - y, g)
    body += '<rect x="-10" y="%g" width="1044" height="10" fill="%s" stroke="%s" stroke-width="2"/>' % (y - 4, kerb, s.INK)
    for x in range(-40, 1060, 120):  # paving joints in perspective
        body += '<path d="M%d,%g L%d,800" stroke="%s" stroke-width="1.5" opacity="0.35"/>' % (x, y + 6, x + (x - 512) * 0.35,
                                                                                          s.INK)
    for k, yy in enumerate((y + 40, y + 100)):
        body += '<path d="M-10,%g H1034" stroke="%s" stroke-width="1.5" opacity="0.3"/>' % (yy, s.INK)
    return d1, body


def road(y0, y1, colour="#231d36"):
    """A road between two kerbs with a zebra crossing."""
    d1, g = lin([(0, s.darker(colour, 0.2)), (1, colour)])
    body = '<rect x="-10" y="%g" width="1044" height="%g" fill="%s"/>' % (y0, y1 - y0, g)
    return d1, body


def crossing(cx, y0, y1, stripes=7):
    body = ""
    for k in range(stripes):
        t0, t1 = k / stripes, (k + 0.55) / stripes
        ya, yb = y0 + (y1 - y0) * t0, y0 + (y1 - y0) * t1
        wa, wb = 130 + 260 * t0, 130 + 260 * t1
        body += '<path d="M%g,%g H%g L%g,%g H%g Z" fill="%s" opacity="0.55"/>' % (cx - wa, ya, cx + wa, cx + wb, yb, cx - wb, s.BONE)
    return "", body


def lamp_post(x, base, h, on=True, colour="#1a1430"):
    defs, body = "", ""
    if on:
        defs, body = glow(x + 22, base - h + 8, 90, "#ffe08a", 0.55)
    body += shape("M%g,%g V%g Q%g,%g %g,%g" % (x, base, base - h + 10, x, base - h - 6, x + 18, base - h - 4), "none", 7)
    body += '<path d="M%g,%g V%g Q%g,%g %g,%g" stroke="%s" stroke-width="3.5" fill="none"/>' % (
        x, base, base - h + 10, x, base - h - 6, x + 18, base - h - 4, colour)
    body += shape("M%g,%g h20 l6,12 h-32 z" % (x + 12, base - h - 4), colour)
    if on:
        body += '<ellipse cx="%g" cy="%g" rx="11" ry="4" fill="#fff1b8"/>' % (x + 22, base - h + 9)
    body += shape("M%g,%g h18 v10 h-18 z" % (x - 9, base - 10), colour)
    return defs, body


def crow(x, y, scale=1.0, flap=0.0, facing=1):
    """A round black crow in flight; flap 0 wings up, 1 wings down."""
    d1, g = grad("#2a2440", "#5a5078", "#0e0b18")
    wy = -26 + 40 * flap
    body = shape("M-6,-4 Q-34,%g -58,%g Q-36,%g -10,10 Z" % (wy - 6, wy, wy + 16), g)  # far wing
    body += shape("M-30,4 Q-44,-2 -52,8 Q-44,10 -34,14 Z", g)  # tail
    body += shape("M-34,6 C-30,-14 10,-18 24,-4 C30,10 6,22 -14,20 C-26,18 -36,14 -34,6 Z", g)
    body += shape("M18,-10 C22,-24 40,-22 40,-8 C40,2 28,6 20,2 Z", g)  # head
    body += shape("M38,-10 L54,-6 L38,-2 Z", "#ffb347")
    body += '<circle cx="31" cy="-11" r="3.6" fill="%s"/><circle cx="32" cy="-12" r="1.2" fill="#fff"/>' % s.BONE
    body += shape("M-2,0 Q-20,%g -44,%g Q-22,%g 4,12 Z" % (wy + 4, wy + 10, wy + 24), g)  # near wing
    body += s.highlight(-4, -8, 10, 3, -15, 0.35)
    return d1, group(body, x, y, scale, flip=facing < 0)


def letter(x, y, scale=1.0, rotate=0, open_=False, lines=None):
    """An envelope (closed, with a wax seal) or an open letter with writing."""
    if not open_:
        d1, g = lin([(0, "#fffaf0"), (1, "#d8cdb0")])
        body = shape("M-44,-28 H44 V28 H-44 Z", g)
        body += '<path d="M-44,-28 L0,6 L44,-28" fill="none" stroke="%s" stroke-width="2"/>' % s.INK
        body += '<circle cx="0" cy="6" r="9" fill="#3a8a2a" stroke="%s" stroke-width="2"/>' % s.INK
        body += '<circle cx="-2" cy="4" r="3" fill="%s" opacity="0.8"/>' % s.TOXIC
        return d1, group(body, x, y, scale, rotate)
    d1, g = lin([(0, "#fffaf0"), (0.7, "#efe4c8"), (1, "#d8c9a4")], 0, 0, 0.4, 1)
    w, h = 170, 220
    body = shape("M%g,%g Q0,%g %g,%g L%g,%g Q0,%g %g,%g Z" % (-w, -h, -h - 10, w, -h, w - 8, h, h + 8, -w + 6, h), g)
    # Fold lines and the writing, in the game's round hand.
    body += '<path d="M%g,%g H%g M%g,%g H%g" stroke="#b8a882" stroke-width="1.5" opacity="0.8"/>' % (
        -w + 4, -h / 3, w - 4, -w + 4, h / 3, w - 4)
    yy = -h + 46
    for k, text in enumerate(lines or ()):
        size = 30 if k == 0 else 24
        body += ('<text x="%g" y="%g" font-family="Cherry Bomb" font-size="%d" fill="#3a2a5a">%s</text>'
                 % (-w + 22, yy, size, text))
        yy += size + 14
    body += s.highlight(-w + 40, -h + 20, 30, 5, -5, 0.5)
    return d1, group(body, x, y, scale, rotate)


def held_hand(x, y, r, skin="#f2c29a"):
    d1, g = grad(skin)
    return d1, ('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="%g"/>' % (x, y, r, g, s.INK, r * 0.22) +
                s.highlight(x - r * 0.3, y - r * 0.35, r * 0.3, r * 0.18, -35, 0.5))


def dumpster(x, base, scale=1.0):
    d1, g = grad("#2f5a4a", "#4a7a66", "#142a22")
    body = shape("M-80,-90 H80 L72,0 H-72 Z", g)
    body += shape("M-88,-104 H88 L80,-88 H-80 Z", "#1e3a30")
    for k in (-40, 0, 40):
        body += '<path d="M%d,-80 V-10" stroke="%s" stroke-width="2" opacity="0.5"/>' % (k, s.INK)
    body += shape("M-70,0 v10 h14 v-10 Z M56,0 v10 h14 v-10 Z", "#111")
    return d1, group(body, x, base, scale)


def eyes(x, y, size=6, colour="#ffe85a", gap=None, tilt=0):
    """A pair of eyes glowing in the dark."""
    gap = gap or size * 2.6
    d1, g = glow(x, y, size * 5, colour, 0.35)
    body = g
    for ex in (-gap / 2, gap / 2):
        body += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" transform="rotate(%g %g %g)"/>' % (
            x + ex, y, size, size * 0.75, colour, tilt, x + ex, y)
        body += '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x + ex + size * 0.2, y, size * 0.35, s.INK)
    return d1, body


def traffic_light(x, base, h, lit="red"):
    defs = ""
    body = '<rect x="%g" y="%g" width="8" height="%g" fill="#141024" stroke="%s" stroke-width="2"/>' % (x - 4, base - h, h, s.INK)
    body += shape("M%g,%g h36 v96 h-36 z" % (x - 18, base - h - 90), "#221c38")
    for k, (name, colour) in enumerate((("red", "#ff4a3a"), ("amber", s.AMBER), ("green", "#4aff8a"))):
        cy = base - h - 72 + k * 30
        on = name == lit
        if on:
            d, g = glow(x, cy, 40, colour, 0.6)
            defs += d
            body += g
        body += '<circle cx="%g" cy="%g" r="11" fill="%s" stroke="%s" stroke-width="2" opacity="%g"/>' % (
            x, cy, colour if on else s.darker(colour, 0.7), s.INK, 1)
    return defs, body


def knuckle_stars(x, y, scale=1.0):
    """Little comic stars and lines for a crack or a pop."""
    body = ""
    for a in range(0, 360, 60):
        r0, r1 = 14, 30
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        body += '<path d="M%g,%g L%g,%g" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (
            r0 * ca, r0 * sa, r1 * ca, r1 * sa, s.BONE)
    return "", group(body, x, y, scale)


def sweat(x, y, scale=1.0):
    d1, g = lin([(0, "#ffffff"), (1, "#8ad0ff")])
    return d1, group(shape("M0,-14 Q10,0 6,8 Q0,14 -6,8 Q-10,0 0,-14 Z", g, 2), x, y, scale)


def speech_marks(x, y, scale=1.0, colour=s.BONE):
    """Wobbly lines beside a head: a gulp, a shiver."""
    body = ""
    for k in range(3):
        body += '<path d="M%g,%g q6,-6 0,-12 q-6,-6 0,-12" stroke="%s" stroke-width="3.5" fill="none" stroke-linecap="round"/>' % (
            k * 12, 0, colour)
    return "", group(body, x, y, scale)


def alley(x0, x1, base, wall="#231a38", brick="#2e2346"):
    """The dark mouth of an alley between two tall brick walls, x0 to x1."""
    d1, gap = lin([(0, "#030208"), (0.75, "#07050e"), (1, "#120c1e")])
    d2, face = lin([(0, s.lighter(wall, 0.06)), (1, s.darker(wall, 0.3))], 0, 0, 1, 0)
    body = '<rect x="%g" y="-10" width="%g" height="%g" fill="%s"/>' % (x0, x1 - x0, base + 10, gap)
    # The far wall inside the alley, a little lighter, with a bin and a pipe.
    body += '<rect x="%g" y="-10" width="%g" height="%g" fill="#0d0918"/>' % (x0 + 40, x1 - x0 - 80, base + 10)
    body += '<path d="M%g,-10 V%g" stroke="#1a1428" stroke-width="8"/>' % (x0 + 70, base)
    for wx0, wx1 in ((-20, x0), (x1, x1 + 70)):
        body += shape("M%g,-10 H%g V%g H%g Z" % (wx0, wx1, base + 6, wx0), face)
        for row, yy in enumerate(range(20, int(base), 26)):  # brick courses
            body += '<path d="M%g,%d H%g" stroke="%s" stroke-width="1.5" opacity="0.6"/>' % (wx0, yy, wx1, brick)
            off = 0 if row % 2 else 22
            for bx in range(int(wx0) + off, int(wx1), 44):
                body += '<path d="M%d,%d v26" stroke="%s" stroke-width="1.5" opacity="0.6"/>' % (bx, yy, brick)
    # A fire escape ladder down the left wall.
    lx = x0 - 34
    body += '<path d="M%g,80 V%g M%g,80 V%g" stroke="%s" stroke-width="4"/>' % (lx, base - 160, lx + 22, base - 160, s.INK)
    for yy in range(96, int(base - 160), 22):
        body += '<path d="M%g,%d h22" stroke="%s" stroke-width="3"/>' % (lx, yy, s.INK)
    body += shape("M%g,%g h70 v6 h-70 z" % (lx - 24, base - 300), "#1a1428", 2)
    return d1 + d2, body


# ------------------------------------------------------------------ the bar
def counter(x0, x1, top, depth=26, face_h=200, wood="#5a2f1e"):
    """A bar counter: a polished top and a panelled front down from it."""
    d1, g_top = lin([(0, s.lighter(wood, 0.35)), (1, wood)])
    d2, g_face = lin([(0, s.darker(wood, 0.2)), (1, s.darker(wood, 0.6))])
    body = shape("M%g,%g H%g V%g H%g Z" % (x0, top + depth, x1, top + depth + face_h, x0), g_face)
    for px in range(int(x0) + 30, int(x1) - 60, 150):  # panels
        body += shape("M%d,%g h110 v%g h-110 z" % (px, top + depth + 26, face_h - 60), "none", 2,
                      'opacity="0.7"')
        body += '<path d="M%d,%g h106" stroke="%s" stroke-width="2" opacity="0.25"/>' % (px + 2, top + depth + 29, s.BONE)
    body += shape("M%g,%g H%g L%g,%g H%g Z" % (x0 - 10, top, x1 + 10, x1 + 10, top + depth, x0 - 10), g_top)
    body += '<path d="M%g,%g H%g" stroke="#ffffff" stroke-width="3" opacity="0.35"/>' % (x0, top + 6, x1 - 40)
    return d1 + d2, body


def stool(x, seat, h=110):
    d1, g = grad("#8a3a2a")
    body = '<path d="M%g,%g L%g,%g M%g,%g L%g,%g" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % (
        x - 8, seat + 6, x - 26, seat + h, x + 8, seat + 6, x + 26, seat + h, s.INK)
    body += '<path d="M%g,%g L%g,%g M%g,%g L%g,%g" stroke="#6a5a5a" stroke-width="3.5" stroke-linecap="round"/>' % (
        x - 8, seat + 6, x - 26, seat + h, x + 8, seat + 6, x + 26, seat + h)
    body += '<path d="M%g,%g H%g" stroke="%s" stroke-width="6"/>' % (x - 20, seat + h * 0.6, x + 20, s.INK)
    body += shape("M%g,%g Q%g,%g %g,%g V%g Q%g,%g %g,%g Z" % (x - 34, seat - 4, x, seat - 14, x + 34, seat - 4, seat + 8, x,
                                                              seat + 14, x - 34, seat + 8), g)
    return d1, body


def mug(x, y, scale=1.0, drink="#59ff3c", fizz=True):
    """A glass mug of something that glows and fizzes."""
    d1, g_glass = lin([(0, "#ffffff", 0.55), (1, "#cfe8ff", 0.25)], 0, 0, 1, 0)
    d2, g_drink = lin([(0, s.lighter(drink, 0.3)), (1, s.darker(drink, 0.3))])
    d3, halo = glow(0, -30, 70, drink, 0.45)
    body = halo
    body += shape("M-26,-62 H26 L22,0 H-22 Z", g_drink, 0)
    body += shape("M-28,-66 H28 L24,0 H-24 Z", g_glass)
    body += shape("M26,-52 Q50,-50 48,-30 Q46,-12 24,-14", "none", 6)
    body += '<path d="M-28,-66 Q-14,-82 0,-70 Q14,-84 28,-66" fill="%s" stroke="%s" stroke-width="2.4"/>' % (
        s.lighter(drink, 0.7), s.INK)
    if fizz:
        for bx, by, r in ((-10, -30, 4), (6, -44, 3), (12, -20, 3.5), (-4, -54, 2.5), (-6, -96, 4), (8, -112, 3),
                          (-14, -124, 2.5), (14, -88, 3)):
            body += '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="1.6" opacity="0.9"/>' % (
                bx, by, r, s.lighter(drink, 0.6))
    body += '<path d="M-20,-58 L-17,-8" stroke="#ffffff" stroke-width="4" opacity="0.6" stroke-linecap="round"/>'
    return d1 + d2 + d3, group(body, x, y, scale)


def bubble(x, y, r, colour="#b8ff9a"):
    d1, g = s.radial_glow(uid("bub"), colour, 0.15, 0.45), None
    gid = d1.split('id="')[1].split('"')[0]
    body = '<circle cx="%g" cy="%g" r="%g" fill="url(#%s)" stroke="%s" stroke-width="2.4"/>' % (x, y, r, gid, s.INK)
    body += s.highlight(x - r * 0.4, y - r * 0.4, r * 0.28, r * 0.14, -40, 0.9)
    body += '<circle cx="%g" cy="%g" r="%g" fill="#ffffff" opacity="0.7"/>' % (x + r * 0.45, y + r * 0.3, r * 0.07)
    return d1, body


def pool_table(x, y, w=420, h=110):
    d1, felt = lin([(0, "#2f8a4a"), (1, "#1a5a30")])
    d2, wood = lin([(0, "#7a3a22"), (1, "#3a180e")])
    body = shape("M%g,%g H%g L%g,%g H%g Z" % (x - w / 2, y, x + w / 2, x + w / 2 + 30, y + h, x - w / 2 - 30), wood)
    body += shape("M%g,%g H%g L%g,%g H%g Z" % (x - w / 2 + 14, y + 8, x + w / 2 - 14, x + w / 2 + 12, y + h - 12,
                                                 x - w / 2 - 12), felt, 2)
    body += shape("M%g,%g h%g v40 h-%g z" % (x - w / 2 - 30, y + h, w + 60, w + 60), wood)
    for lx in (x - w / 2 - 10, x + w / 2 - 10):
        body += shape("M%g,%g h22 v60 h-22 z" % (lx, y + h + 40), wood)
    colours = ("#ffd23a", "#d83a3a", "#3a5ad8", "#f3ead7", "#8a3ad8", "#ff7a1a")
    for k, (bx, by) in enumerate(((-60, 40), (-40, 30), (-40, 52), (-20, 40), (-20, 62), (110, 50))):
        body += '<circle cx="%g" cy="%g" r="9" fill="%s" stroke="%s" stroke-width="2"/>' % (x + bx, y + by, colours[k], s.INK)
        body += '<circle cx="%g" cy="%g" r="2.5" fill="#fff" opacity="0.8"/>' % (x + bx - 3, y + by - 3)
    return d1 + d2, body
