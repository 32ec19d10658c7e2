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


# --------------------------------------------------------- the thrift store
def boa(cx, cy, r, colour="#ff7ac8"):
    """A feather boa round a neck: cx, cy and r are the head's centre and radius."""
    d1, g = grad(colour)
    body = ""
    # Puffs along a loop under the chin and a tail hanging down the front.
    pts = []
    for k in range(9):
        a = math.radians(200 - k * 22)
        pts.append((cx + math.cos(a) * r * 1.0, cy + r * 0.95 + math.sin(a) * -r * 0.25))
    for k in range(5):
        pts.append((cx + r * 0.55 + math.sin(k) * r * 0.12, cy + r * 1.15 + k * r * 0.28))
    for k, (px, py) in enumerate(pts):
        rr = r * (0.2 if k < 9 else 0.17)
        body += '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="1.8"/>' % (px, py, rr, g, s.INK)
    for k, (px, py) in enumerate(pts):
        rr = r * 0.08
        body += '<circle cx="%g" cy="%g" r="%g" fill="#ffffff" opacity="0.5"/>' % (px - rr, py - rr, rr)
    return d1, body


def lady_hat(cx, cy, r, colour="#6ac0b0", flower="#ff7ac8"):
    """A wide summer hat with a flower, sat on a head (centre, radius)."""
    d1, g = grad(colour)
    top = cy - r * 0.85
    body = shape("M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" % (cx - r * 1.7, top + 6, cx, top - 16, cx + r * 1.7, top + 6, cx,
                                                     top + 22, cx - r * 1.7, top + 6), g)
    body += shape("M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" % (cx - r * 0.75, top + 4, cx - r * 0.7, top - r * 0.9, cx, top - r * 0.9,
                                                     cx + r * 0.7, top - r * 0.9, cx + r * 0.75, top + 4), g)
    body += '<path d="M%g,%g Q%g,%g %g,%g" stroke="%s" stroke-width="7" fill="none"/>' % (
        cx - r * 0.74, top - 4, cx, top + 2, cx + r * 0.74, top - 4, s.PUMPKIN)
    for a in range(0, 360, 72):
        px, py = cx + r * 0.5 + math.cos(math.radians(a)) * 9, top - 10 + math.sin(math.radians(a)) * 9
        body += '<circle cx="%g" cy="%g" r="8" fill="%s" stroke="%s" stroke-width="1.8"/>' % (px, py, flower, s.INK)
    body += '<circle cx="%g" cy="%g" r="5.5" fill="%s" stroke="%s" stroke-width="1.6"/>' % (cx + r * 0.5, top - 10, s.AMBER, s.INK)
    return d1, body


def lampshade(cx, cy, r, colour="#d89a5a"):
    """A fringed lampshade worn as a hat."""
    d1, g = lin([(0, s.lighter(colour, 0.3)), (1, s.darker(colour, 0.2))], 0, 0, 1, 0)
    top = cy - r * 1.55
    body = shape("M%g,%g H%g L%g,%g H%g Z" % (cx - r * 0.45, top, cx + r * 0.45, cx + r * 0.95, cy - r * 0.45, cx - r * 0.95), g)
    for k in range(13):
        fx = cx - r * 0.9 + k * r * 0.15
        body += '<path d="M%g,%g v10" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>' % (fx, cy - r * 0.45, s.PUMPKIN)
    body += '<path d="M%g,%g H%g" stroke="%s" stroke-width="4"/>' % (cx - r * 0.8, cy - r * 0.7, cx + r * 0.8, s.darker(colour, 0.35))
    return d1, body


def sign(x, y, text, w=200, h=70, rotate=-4, colour=s.BONE, ink="#8a1a2a", size=30):
    """A hand-lettered card hanging from a string."""
    d1, g = lin([(0, "#ffffff"), (1, colour)])
    body = '<path d="M%g,%g L0,%g L%g,%g" stroke="%s" stroke-width="2" fill="none"/>' % (-w * 0.3, -h / 2, -h / 2 - 40, w * 0.3,
                                                                                       -h / 2, s.INK)
    body += shape("M%g,%g H%g V%g H%g Z" % (-w / 2, -h / 2, w / 2, h / 2, -w / 2), g)
    body += ('<text x="0" y="%g" text-anchor="middle" font-family="Cherry Bomb" font-size="%d" fill="%s">%s</text>'
             % (size * 0.35, size, ink, text))
    return d1, group(body, x, y, 1.0, rotate)


def coat(x, top, length=230, colour="#7a6a4a", tweed=True, collar_gap=False):
    """A coat on a hanger, hanging from a rail at `top`."""
    d1, g = lin([(0, s.lighter(colour, 0.15)), (1, s.darker(colour, 0.3))], 0, 0, 1, 0)
    body = '<path d="M%g,%g q0,-10 8,-10 q8,0 8,8" stroke="#9a8aaa" stroke-width="3" fill="none"/>' % (x - 8, top + 2)
    body += '<path d="M%g,%g L%g,%g L%g,%g" stroke="#9a8aaa" stroke-width="3" fill="none"/>' % (x - 34, top + 18, x, top + 4,
                                                                                              x + 34, top + 18)
    body += shape("M%g,%g Q%g,%g %g,%g L%g,%g H%g L%g,%g Q%g,%g %g,%g Z" % (
        x - 14, top + 10, x - 40, top + 12, x - 44, top + 30, x - 50, top + length, x + 50, x + 44, top + 30, x + 40,
        top + 12, x + 14, top + 10), g)
    if tweed:
        for k in range(6):
            yy = top + 40 + k * 30
            body += '<path d="M%g,%g H%g" stroke="%s" stroke-width="1.5" opacity="0.45"/>' % (x - 44, yy, x + 44, s.darker(colour, 0.4))
        for k in range(-2, 3):
            body += '<path d="M%g,%g V%g" stroke="%s" stroke-width="1.5" opacity="0.35"/>' % (x + k * 18, top + 30, top + length - 6,
                                                                                       s.darker(colour, 0.4))
    # Lapels and buttons.
    body += shape("M%g,%g L%g,%g L%g,%g Z M%g,%g L%g,%g L%g,%g Z" % (
        x - 14, top + 10, x - 2, top + 70, x - 26, top + 40, x + 14, top + 10, x + 2, top + 70, x + 26, top + 40),
        s.darker(colour, 0.2), 2)
    for k in range(3):
        body += '<circle cx="%g" cy="%g" r="4" fill="%s" stroke="%s" stroke-width="1.5"/>' % (x, top + 90 + k * 36, "#3a2a1a", s.INK)
    return d1, body


def rail(x0, x1, y):
    return "", ('<rect x="%g" y="%g" width="%g" height="7" rx="3" fill="#7a6a8a" stroke="%s" stroke-width="2"/>'
                % (x0, y, x1 - x0, s.INK))


def shock(cx, top, scale=1.0, colour=s.BONE):
    """Three strokes bursting up from a startled head."""
    body = ""
    for a in (-35, 0, 35):
        ca, sa = math.sin(math.radians(a)), -math.cos(math.radians(a))
        body += '<path d="M%g,%g L%g,%g" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % (
            ca * 10, sa * 10, ca * 34, sa * 34, colour)
    return "", group(body, cx, top, scale)


# ---------------------------------------------------------------- the suburb
def treat_bag(x, y, scale=1.0, colour=s.PUMPKIN):
    """A trick-or-treat bag hanging from a hand at (x, y)."""
    d1, g = grad(colour)
    body = '<path d="M-10,0 Q0,-12 10,0" stroke="%s" stroke-width="3" fill="none"/>' % s.INK
    body += shape("M-16,4 H16 L20,40 Q0,48 -20,40 Z", g)
    body += ('<path d="M-8,18 l4,-4 l4,4 M2,18 l4,-4 l4,4 M-8,28 q8,6 16,0" stroke="%s" stroke-width="2.4" fill="none" '
             'stroke-linecap="round"/>' % s.INK)
    return d1, group(body, x, y, scale)


def front_door(x, base, w=230, h=420, colour="#5a2a3a"):
    """A front door in its frame with a porch light and a bell."""
    d1, g = lin([(0, s.lighter(colour, 0.15)), (1, s.darker(colour, 0.35))], 0, 0, 1, 0)
    d2, halo = glow(x + w / 2 + 50, base - h - 10, 160, "#ffe08a", 0.55)
    body = halo
    body += shape("M%g,%g V%g H%g V%g Z" % (x - w / 2 - 24, base, base - h - 24, x + w / 2 + 24, base), "#e8dcc0")
    body += shape("M%g,%g V%g H%g V%g Z" % (x - w / 2, base, base - h, x + w / 2, base), g)
    for py in (base - h + 30, base - h / 2 + 10):  # panels
        body += shape("M%g,%g h%g v%g h-%g z" % (x - w / 2 + 24, py, w - 48, h / 2 - 60, w - 48), "none", 2, 'opacity="0.6"')
    body += shape("M%g,%g h60 v40 h-60 z" % (x - 30, base - h + 40), "#ffe9a8", 2)
    body += '<circle cx="%g" cy="%g" r="9" fill="%s" stroke="%s" stroke-width="2"/>' % (x + w / 2 - 30, base - h / 2, s.AMBER, s.INK)
    body += shape("M%g,%g h12 v18 h-12 z" % (x + w / 2 + 34, base - h / 2 - 20), "#c8c0a8", 2)
    body += '<circle cx="%g" cy="%g" r="4" fill="%s"/>' % (x + w / 2 + 40, base - h / 2 - 11, s.PUMPKIN)
    body += shape("M%g,%g h28 l-4,30 h-20 z" % (x + w / 2 + 36, base - h - 24), "#ffe9a8", 2)
    body += shape("M%g,%g H%g V%g H%g Z" % (x - w / 2 - 60, base, x + w / 2 + 60, base + 30, x - w / 2 - 60), "#8a7a6a")
    return d1 + d2, body


def curtain_window(x, y, w=150, h=170, peek=True):
    """A lit window; its curtains are drawn but for a gap where one eye peeks."""
    d1, g = lin([(0, "#ffe9a8"), (1, "#ffb347")])
    d2, cg = lin([(0, "#9a4a7a"), (1, "#5a2a4a")], 0, 0, 1, 0)
    body = shape("M%g,%g h%g v%g h-%g z" % (x - w / 2 - 12, y - h / 2 - 12, w + 24, h + 24, w + 24), "#e8dcc0")
    body += shape("M%g,%g h%g v%g h-%g z" % (x - w / 2, y - h / 2, w, h, w), g)
    gap = 16
    body += shape("M%g,%g H%g Q%g,%g %g,%g H%g Z" % (x - w / 2, y - h / 2, x - gap / 2, x - gap / 2 - 8, y, x - gap / 2,
                                                   y + h / 2, x - w / 2), cg, 2)
    body += shape("M%g,%g H%g V%g H%g Q%g,%g %g,%g Z" % (x + gap / 2, y - h / 2, x + w / 2, y + h / 2, x + gap / 2 + 14,
                                                       x + gap / 2 + 20, y - 10, x + gap / 2, y - h / 2), cg, 2)
    for fx in (x - w / 4, x + w / 4 + 6):  # folds
        body += '<path d="M%g,%g V%g" stroke="%s" stroke-width="2" opacity="0.5"/>' % (fx, y - h / 2 + 6, y + h / 2 - 6, s.INK)
    if peek:
        body += '<ellipse cx="%g" cy="%g" rx="8" ry="11" fill="#ffffff" stroke="%s" stroke-width="2"/>' % (x + gap / 2 + 4,
                                                                                                         y - 12, s.INK)
        body += '<circle cx="%g" cy="%g" r="4.5" fill="%s"/>' % (x + gap / 2 + 1, y - 10, s.INK)
    body += '<path d="M%g,%g H%g" stroke="#e8dcc0" stroke-width="8"/>' % (x - w / 2 - 12, y - h / 2 - 2, x + w / 2 + 12)
    return d1 + d2, body


def hedge(y, x0=-40, x1=1064, colour="#1e4a2e", bump=70):
    """A trimmed hedge whose top is at y, running across the slide."""
    d1, g = lin([(0, s.lighter(colour, 0.25)), (1, s.darker(colour, 0.4))])
    d = "M%g,800 V%g " % (x0, y + 20)
    x = x0
    while x < x1:
        d += "Q%g,%g %g,%g " % (x + bump / 2, y - 24, x + bump, y + 6)
        x += bump
    d += "V800 Z"
    body = shape(d, g, 3)
    r = __import__("random").Random(int(y))
    for _ in range(60):
        lx, ly = r.uniform(x0, x1), r.uniform(y + 10, y + 140)
        body += '<path d="M%g,%g q6,-8 12,0 q-6,6 -12,0 z" fill="%s" opacity="0.6"/>' % (lx, ly, s.lighter(colour, 0.35))
    return d1, body


# ------------------------------------------------------------------ the forest
def path(x_near, x_far, y_near, y_far, w_near=420, w_far=40, colour="#3a3a4a"):
    """A dirt path winding away from the viewer."""
    d1, g = lin([(0, s.darker(colour, 0.3)), (1, colour)])
    mid = (x_near + x_far) / 2 + 90
    d = "M%g,%g C%g,%g %g,%g %g,%g L%g,%g C%g,%g %g,%g %g,%g Z" % (
        x_near - w_near / 2, y_near, mid - 120, (y_near + y_far) / 2 + 40, x_far - w_far - 60, y_far + 30, x_far - w_far / 2,
        y_far, x_far + w_far / 2, y_far, x_far + w_far + 40, y_far + 40, mid + 140, (y_near + y_far) / 2 + 60, x_near + w_near / 2,
        y_near)
    return d1, '<path d="%s" fill="%s"/>' % (d, g)


def light_pool(x, y, rx, ry, colour=s.AMBER, opacity=0.45):
    gid = uid("pool")
    return (s.radial_glow(gid, colour, 1.0, 0.0),
            '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="url(#%s)" opacity="%g"/>' % (x, y, rx, ry, gid, opacity))


def branch(x0, y0, x1, y1, thick=26, colour="#2a2030"):
    """A bough reaching in from the edge, with a twig or two."""
    d1, g = lin([(0, s.lighter(colour, 0.2)), (1, s.darker(colour, 0.3))])
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2 + 20
    d = "M%g,%g Q%g,%g %g,%g L%g,%g Q%g,%g %g,%g Z" % (x0, y0 - thick / 2, mx, my - thick / 2, x1, y1 - 4, x1, y1 + 4, mx,
                                                     my + thick / 2, x0, y0 + thick / 2)
    body = shape(d, g)
    body += shape("M%g,%g q-30,-40 -20,-80" % (mx + 40, my - 6), "none", 7)
    body += '<path d="M%g,%g q-30,-40 -20,-80" stroke="%s" stroke-width="3.5" fill="none"/>' % (mx + 40, my - 6, colour)
    return d1, body


def owl(x, y, scale=1.0):
    """A round, unimpressed owl, feet on (x, y)."""
    d1, g = grad("#7a6a5a")
    d2, belly = grad("#d8c8a8")
    body = shape("M-40,0 C-52,-40 -44,-96 -34,-110 L-22,-96 Q0,-104 22,-96 L34,-110 C44,-96 52,-40 40,0 Z", g)
    body += shape("M-26,-8 C-32,-40 -24,-60 0,-62 C24,-60 32,-40 26,-8 Z", belly, 2)
    for k in range(3):
        body += '<path d="M%d,%d q6,6 12,0" stroke="%s" stroke-width="2" fill="none" opacity="0.6"/>' % (-18 + k * 12, -40 + k * 8, s.INK)
    for ex in (-17, 17):
        body += '<circle cx="%d" cy="-80" r="15" fill="#f6e8a0" stroke="%s" stroke-width="2.4"/>' % (ex, s.INK)
        body += '<circle cx="%d" cy="-78" r="7" fill="%s"/>' % (ex + 2, s.INK)
        # Heavy lids: not impressed.
        body += '<path d="M%d,-82 a15,15 0 0 1 30,0 z" fill="#6a5a4a" stroke="%s" stroke-width="2.4"/>' % (ex - 15, s.INK)
    body += shape("M-6,-66 L6,-66 L0,-54 Z", s.AMBER, 2)
    for fx in (-14, 14):
        body += '<path d="M%d,0 l-6,6 M%d,0 v7 M%d,0 l6,6" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % (fx, fx, fx, s.AMBER)
    body += s.highlight(-26, -90, 8, 3, -40, 0.4)
    return d1 + d2, group(body, x, y, scale)


def trunk(x, top, w=70, colour="#2a2438"):
    d1, g = lin([(0, s.lighter(colour, 0.25)), (1, s.darker(colour, 0.35))], 0, 0, 1, 0)
    body = shape("M%g,%g L%g,800 H%g L%g,%g Z" % (x - w / 2, top, x - w / 2 - 14, x + w / 2 + 14, x + w / 2, top), g)
    for k in range(5):
        yy = top + 60 + k * 90
        body += '<path d="M%g,%g q10,20 0,40" stroke="%s" stroke-width="2" fill="none" opacity="0.5"/>' % (x - w / 4 + k % 2 * 20, yy, s.INK)
    return d1, body


def dizzy(cx, cy, r, colour=s.AMBER):
    """Little stars circling a bumped head."""
    body = '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="none" stroke="%s" stroke-width="2" opacity="0.6" stroke-dasharray="6 8"/>' % (
        cx, cy, r, r * 0.3, colour)
    for a in (20, 140, 260):
        px, py = cx + math.cos(math.radians(a)) * r, cy + math.sin(math.radians(a)) * r * 0.3
        pts = " ".join("%g,%g" % (px + math.cos(math.radians(k * 36 - 90)) * (10 if k % 2 == 0 else 4.5),
                                  py + math.sin(math.radians(k * 36 - 90)) * (10 if k % 2 == 0 else 4.5)) for k in range(10))
        body += '<polygon points="%s" fill="%s" stroke="%s" stroke-width="1.6"/>' % (pts, colour, s.INK)
    return "", body


def twigs(cx, cy, r, colour="#3a5a2a"):
    """Leaves and twigs caught on a head."""
    body = ""
    for k, (dx, a) in enumerate(((-0.5, -30), (0.0, 5), (0.45, 35), (0.2, -10))):
        px, py = cx + dx * r, cy - r * 0.95
        body += '<path d="M%g,%g l%g,%g" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % (
            px, py, math.sin(math.radians(a)) * r * 0.5, -math.cos(math.radians(a)) * r * 0.5, "#5a3a22")
        lx, ly = px + math.sin(math.radians(a)) * r * 0.45, py - math.cos(math.radians(a)) * r * 0.45
        body += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" stroke="%s" stroke-width="1.6" transform="rotate(%g %g %g)"/>' % (
            lx, ly, r * 0.16, r * 0.08, s.lighter(colour, 0.1 * k), s.INK, a + 60, lx, ly)
    return "", body
