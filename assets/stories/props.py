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
def path(x_near, x_far, y_near, y_far, w_near=420, w_far=40, colour="#3a3a4a", bend=160):
    """A dirt path winding away from the viewer: a ribbon along an S-curve
    from its near end (wide, at the bottom) to its far end (narrow)."""
    d1, g = lin([(0, s.darker(colour, 0.25)), (1, colour)])
    left, right = [], []
    n = 24
    for k in range(n + 1):
        t = k / float(n)
        # Centre line: an S bend between the two ends.
        cx = x_near + (x_far - x_near) * t + bend * math.sin(t * math.pi * 1.5) * (1 - t)
        cy = y_near + (y_far - y_near) * (1 - (1 - t) ** 1.6)
        w = w_near + (w_far - w_near) * (t ** 0.6)
        left.append((cx - w / 2, cy))
        right.append((cx + w / 2, cy))
    pts = left + right[::-1]
    d = "M" + " L".join("%.1f,%.1f" % p for p in pts) + " Z"
    edge = "M" + " L".join("%.1f,%.1f" % p for p in left) + " M" + " L".join("%.1f,%.1f" % p for p in right)
    body = '<path d="%s" fill="%s"/>' % (d, g)
    body += '<path d="%s" fill="none" stroke="%s" stroke-width="3" opacity="0.35"/>' % (edge, s.INK)
    return d1, body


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


def sunbeams(x, y, colour="#fff6c8", n=6, length=1100, spread=(100, 150), opacity=0.16):
    """Soft rays falling from a sun at (x, y), fanning between two angles."""
    gid = uid("beam")
    defs = s.linear_gradient(gid, [(0, colour, opacity * 2), (1, colour, 0)], 0, 0, 1, 0) + \
        s.blur_filter(gid + "b", 6)
    body = ""
    for k in range(n):
        a = math.radians(spread[0] + (spread[1] - spread[0]) * k / max(1, n - 1))
        w = 26 + 18 * (k % 3)
        ex, ey = x + math.cos(a) * length, y + math.sin(a) * length
        nx, ny = -math.sin(a) * w, math.cos(a) * w
        body += '<path d="M%g,%g L%g,%g L%g,%g Z" fill="%s" opacity="%g" filter="url(#%sb)"/>' % (
            x, y, ex + nx, ey + ny, ex - nx, ey - ny, colour, opacity, gid)
    return defs, body


def bird(x, y, scale=1.0, colour="#3a5a8a"):
    d1, g = grad(colour)
    body = shape("M-16,0 Q-6,-16 0,-2 Q6,-16 16,0 Q8,-6 0,4 Q-8,-6 -16,0 Z", g, 2)
    return d1, group(body, x, y, scale)


def umbrella(x, y, r=150, colour="#3a2a5a", handle_len=220, tilt=-8):
    """A big umbrella, its top at (x, y - r*0.6), the handle hanging down."""
    d1, g = grad(colour)
    body = shape("M%g,0 Q%g,%g 0,%g Q%g,%g %g,0 " % (-r, -r, -r * 0.85, -r * 0.7, r, -r * 0.85, r) +
                 " ".join("Q%g,%g %g,0" % (r - (k + 0.5) * r / 3, -r * 0.18, r - (k + 1) * r / 3) for k in range(6)) + " Z", g)
    for k in range(1, 6):
        body += '<path d="M0,%g Q%g,%g %g,0" stroke="%s" stroke-width="2" fill="none" opacity="0.55"/>' % (
            -r * 0.7, (k - 3) * r / 3 * 0.5, -r * 0.6, (k - 3) * r / 3, s.INK)
    body += shape("M0,%g V%g q0,26 -22,26 q-14,0 -14,-14" % (-r * 0.7, handle_len - 26), "none", 5)
    body += '<circle cx="0" cy="%g" r="6" fill="%s" stroke="%s" stroke-width="2"/>' % (-r * 0.72, s.BONE, s.INK)
    body += s.highlight(-r * 0.45, -r * 0.55, r * 0.18, r * 0.06, -25, 0.5)
    return d1, group(body, x, y, 1.0, tilt)


def sunglasses(cx, cy, r, facing=1):
    """Dark round sunglasses over the eyes of a cast face (head centre, radius)."""
    f = 1 if facing >= 0 else -1
    body = '<path d="M%g,%g L%g,%g" stroke="%s" stroke-width="4"/>' % (cx - 0.38 * r * f, cy - r * 0.06, cx - 0.66 * r * f,
                                                                      cy - r * 0.14, s.INK)
    body += '<path d="M%g,%g Q%g,%g %g,%g" stroke="%s" stroke-width="4" fill="none"/>' % (
        cx + 0.1 * r * f, cy - r * 0.06, cx + 0.2 * r * f, cy - r * 0.14, cx + 0.3 * r * f, cy - r * 0.06, s.INK)
    for ex in (-0.13, 0.53):
        px = cx + ex * r * f
        body += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#141024" stroke="%s" stroke-width="2.4"/>' % (
            px, cy - r * 0.02, r * 0.24, r * 0.21, s.INK)
        body += '<path d="M%g,%g l%g,%g" stroke="#ffffff" stroke-width="3" opacity="0.7" stroke-linecap="round"/>' % (
            px - r * 0.12, cy - r * 0.08, r * 0.08, -r * 0.05)
    return "", body


def log(x, y, w=360, h=60, colour="#6a4a2a"):
    """A fallen log lying across, its top at y."""
    d1, g = lin([(0, s.lighter(colour, 0.2)), (1, s.darker(colour, 0.4))])
    body = shape("M%g,%g H%g A%g,%g 0 0 1 %g,%g H%g Z" % (x - w / 2, y, x + w / 2, h / 3, h / 2, x + w / 2, y + h, x - w / 2), g)
    body += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#c8a070" stroke="%s" stroke-width="2.4"/>' % (x - w / 2, y + h / 2,
                                                                                                   h / 3, h / 2, s.INK)
    for k in (0.4, 0.7):
        body += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="none" stroke="#8a6a40" stroke-width="1.5"/>' % (
            x - w / 2, y + h / 2, h / 3 * k, h / 2 * k)
    for k in range(4):
        body += '<path d="M%g,%g q40,-4 80,0" stroke="%s" stroke-width="1.5" fill="none" opacity="0.5"/>' % (
            x - w / 2 + 30 + k * 70, y + 14 + (k % 2) * 18, s.INK)
    return d1, body


# ------------------------------------------------------------------ the swamp
def hut(x, base, w=260, colour="#3a3024", window=s.TOXIC):
    """The witch's crooked hut on stilts, with a porch and a lit window."""
    d1, g = lin([(0, s.lighter(colour, 0.2)), (1, s.darker(colour, 0.35))], 0, 0, 1, 0)
    d2, halo = glow(x + w * 0.2, base - 210, 110, window, 0.35)
    floor = base - 90
    body = ""
    for sx in (x - w / 2 + 20, x - 10, x + w / 2 - 20):
        body += shape("M%g,%g h14 v%g h-14 z" % (sx, floor, base - floor + 20), "#2a2018")
    body += shape("M%g,%g L%g,%g L%g,%g L%g,%g Z" % (x - w / 2, floor, x - w / 2 + 10, floor - 170, x + w / 2 - 6, floor - 180,
                                                   x + w / 2, floor), g)
    for k in range(6):
        yy = floor - 20 - k * 28
        body += '<path d="M%g,%g L%g,%g" stroke="%s" stroke-width="2" opacity="0.5"/>' % (x - w / 2 + 4, yy, x + w / 2 - 4, yy - 3, s.INK)
    body += shape("M%g,%g L%g,%g L%g,%g Z" % (x - w / 2 - 30, floor - 160, x + 10, floor - 300, x + w / 2 + 34, floor - 176),
                  "#4a2a4a")
    body += shape("M%g,%g q20,-30 50,-20 q-10,10 -30,30 z" % (x + 6, floor - 296), "#4a2a4a")
    body += halo
    body += shape("M%g,%g h64 v70 h-64 z" % (x + w * 0.2 - 32, floor - 140), window)
    body += '<path d="M%g,%g v70 M%g,%g h64" stroke="%s" stroke-width="4"/>' % (x + w * 0.2, floor - 140, x + w * 0.2 - 32,
                                                                                floor - 105, s.INK)
    body += shape("M%g,%g h54 v100 h-54 z" % (x - w * 0.32, floor - 100), "#1a120e")
    body += shape("M%g,%g H%g v12 H%g Z" % (x - w / 2 - 40, floor, x + w / 2 + 40, x - w / 2 - 40), "#4a3a2a")
    for px in range(int(x - w / 2 - 36), int(x + w / 2 + 40), 30):
        body += '<path d="M%d,%g v-34" stroke="%s" stroke-width="5"/>' % (px, floor, s.INK)
    body += '<path d="M%g,%g H%g" stroke="%s" stroke-width="5"/>' % (x - w / 2 - 40, floor - 34, x + w / 2 + 40, s.INK)
    return d1 + d2, body


def cauldron(x, base, r=70, brew=s.TOXIC, steam=True):
    d1, g = grad("#2a2438", "#5a5478", "#0a0814")
    d2, halo = glow(x, base - r * 1.4, r * 1.6, brew, 0.5)
    body = halo
    body += shape("M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" % (x - r, base - r * 1.3, x - r * 1.25, base, x, base, x + r * 1.25, base,
                                                       x + r, base - r * 1.3), g)
    body += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" stroke="%s" stroke-width="2.4"/>' % (x, base - r * 1.3, r, r * 0.22,
                                                                                               brew, s.INK)
    for bx, by, br in ((-0.4, -1.36, 0.1), (0.2, -1.4, 0.13), (0.5, -1.33, 0.07)):
        body += '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="1.6"/>' % (x + bx * r, base + by * r, br * r,
                                                                                         s.lighter(brew, 0.4), s.INK)
    if steam:
        for k in range(3):
            body += '<path d="M%g,%g q-16,-30 0,-60 q16,-30 0,-60" stroke="%s" stroke-width="8" fill="none" opacity="0.35" stroke-linecap="round"/>' % (
                x - r * 0.4 + k * r * 0.4, base - r * 1.6, s.lighter(brew, 0.6))
    for lx in (-0.7, 0.7):
        body += shape("M%g,%g l-8,22 h16 z" % (x + lx * r, base - 8), "#1a1424", 2)
    return d1 + d2, body


def water(y, colour="#0b2a1e", ripple="#9fd8a0", x0=-20, x1=1044):
    """Bog water from y down, with a few ripples on it."""
    d1, g = lin([(0, s.lighter(colour, 0.15)), (1, s.darker(colour, 0.4))])
    body = '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x0, y, x1 - x0, 800 - y, g)
    for k in range(5):  # the light on the water
        body += '<path d="M%g,%g h%g" stroke="%s" stroke-width="2" opacity="0.18"/>' % (x0 + 60 + k * 190, y + 24 + k * 17,
                                                                                    120 + k * 10, ripple)
    body += '<path d="M%g,%g H%g" stroke="%s" stroke-width="2" opacity="0.5"/>' % (x0, y, x1, ripple)
    return d1, body


def ripples(x, y, w, colour="#9fd8a0"):
    body = ""
    for k in range(3):
        body += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="none" stroke="%s" stroke-width="2.5" opacity="%g"/>' % (
            x, y + k * 6, w * (0.6 + k * 0.3), 10 + k * 5, colour, 0.7 - k * 0.2)
    return "", body


def lily_pad(cx, cy, r, flower=True):
    """A lily pad (with a flower) worn like a hat: head centre and radius."""
    d1, g = grad("#4a9a3a")
    top = cy - r * 0.9
    body = shape("M%g,%g A%g,%g 0 1 1 %g,%g L%g,%g Z" % (cx + r * 0.1, top, r * 1.1, r * 0.35, cx - r * 0.1, top, cx, top - 2), g)
    body += '<path d="M%g,%g L%g,%g" stroke="%s" stroke-width="2" opacity="0.6"/>' % (cx - r * 0.6, top - 4, cx + r * 0.5, top + 6, s.INK)
    if flower:
        for a in range(0, 360, 60):
            px, py = cx - r * 0.3 + math.cos(math.radians(a)) * 8, top - 14 + math.sin(math.radians(a)) * 5
            body += '<ellipse cx="%g" cy="%g" rx="9" ry="5" fill="#ffb0d8" stroke="%s" stroke-width="1.6" transform="rotate(%d %g %g)"/>' % (
                px, py, s.INK, a, px, py)
        body += '<circle cx="%g" cy="%g" r="5" fill="%s" stroke="%s" stroke-width="1.5"/>' % (cx - r * 0.3, top - 14, s.AMBER, s.INK)
    return d1, body


def splash(x, y, scale=1.0, colour="#7ac88a"):
    body = ""
    for k, (dx, dy, r) in enumerate(((-60, -40, 9), (-30, -80, 7), (10, -96, 10), (50, -70, 8), (80, -30, 7), (-90, -10, 6),
                                     (30, -130, 6))):
        body += '<path d="M%g,%g q%g,-%g 0,-%g q-%g,%g 0,%g z" fill="%s" stroke="%s" stroke-width="1.8"/>' % (
            dx, dy, r, r, r * 1.6, r, r, r * 1.6, colour, s.INK)
    return "", group(body, x, y, scale)


def mud(cx, cy, r, colour="#4a5a2a"):
    """Splotches of bog mud on a face and cap."""
    body = ""
    for dx, dy, rr in ((-0.4, -0.2, 0.12), (0.3, 0.3, 0.1), (-0.1, -0.7, 0.14), (0.55, -0.3, 0.08), (-0.6, 0.35, 0.09)):
        body += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" stroke="%s" stroke-width="1.5" opacity="0.95"/>' % (
            cx + dx * r, cy + dy * r, rr * r, rr * r * 0.8, colour, s.INK)
    return "", body


# ------------------------------------------------------------ the creepy house
def gate(x, base, w=420, h=300, colour="#120c1c"):
    """A wrought-iron gate, one wing ajar, between two stone pillars."""
    body = ""
    for px in (x - w / 2 - 40, x + w / 2):
        body += shape("M%g,%g h40 v-%g h-40 z" % (px, base, h + 40), "#3a3450")
        body += shape("M%g,%g h52 v-18 h-52 z" % (px - 6, base - h - 40), "#4a4466")
        body += '<circle cx="%g" cy="%g" r="14" fill="#4a4466" stroke="%s" stroke-width="2.4"/>' % (px + 20, base - h - 72, s.INK)
    # The left wing is shut, the right one swung open towards us.
    for k in range(7):
        bx = x - w / 2 + 12 + k * (w / 2 - 24) / 6
        body += '<path d="M%g,%g V%g" stroke="%s" stroke-width="6"/>' % (bx, base, base - h + 10, colour)
        body += shape("M%g,%g l-7,16 h14 z" % (bx, base - h - 6), colour, 1.5)
    body += '<path d="M%g,%g H%g M%g,%g H%g" stroke="%s" stroke-width="7"/>' % (x - w / 2, base - 30, x, x - w / 2, base - h + 30,
                                                                               x, colour)
    body += '<path d="M%g,%g q30,-60 60,0 q30,-60 60,0 q30,-60 60,0" stroke="%s" stroke-width="5" fill="none"/>' % (
        x - w / 2 + 10, base - h + 90, colour)
    for k in range(5):
        bx = x + w / 2 - 8 - k * 22
        body += '<path d="M%g,%g L%g,%g" stroke="%s" stroke-width="6"/>' % (bx, base + 14 + k * 2, bx + 6, base - h + 4 + k * 8, colour)
    body += '<path d="M%g,%g L%g,%g M%g,%g L%g,%g" stroke="%s" stroke-width="7"/>' % (
        x + w / 2, base - 24, x + w / 2 - 100, base - 10, x + w / 2, base - h + 30, x + w / 2 - 94, base - h + 58, colour)
    return "", body


def doorway(x, base, w=300, h=470, light="#ffcf7a"):
    """A tall open doorway with warm candlelight spilling from the hall."""
    d1, hall = lin([(0, s.darker(light, 0.55)), (1, s.darker(light, 0.8))])
    d2, halo = glow(x, base - h * 0.45, w * 1.2, light, 0.35)
    body = halo
    arch = "M%g,%g V%g A%g,%g 0 0 1 %g,%g V%g Z" % (x - w / 2, base, base - h + w / 2, w / 2, w / 2, x + w / 2, base - h + w / 2, base)
    body += '<path d="%s" fill="%s"/>' % (arch, hall)
    body += '<path d="%s" fill="none" stroke="#2a2040" stroke-width="34"/>' % arch
    body += '<path d="%s" fill="none" stroke="%s" stroke-width="3" transform="translate(0 0)"/>' % (arch, s.INK)
    # The door itself, swung open against the wall.
    body += shape("M%g,%g V%g L%g,%g V%g Z" % (x + w / 2 + 18, base, base - h + 40, x + w / 2 + 80, base - h + 10, base + 30),
                  "#3a2030")
    body += '<circle cx="%g" cy="%g" r="7" fill="%s" stroke="%s" stroke-width="2"/>' % (x + w / 2 + 66, base - h / 2, s.AMBER, s.INK)
    return d1 + d2, body


def candelabra(x, y, scale=1.0, lit=True):
    """A three-armed candlestick, its foot at (x, y)."""
    d1, g = grad("#c8a048")
    defs = d1
    body = shape("M-22,0 h44 l-10,-14 h-24 z", g)
    body += shape("M-4,-14 v-60 h8 v60 z", g)
    body += '<path d="M-40,-90 Q-40,-70 0,-70 Q40,-70 40,-90" stroke="%s" stroke-width="9" fill="none"/>' % s.INK
    body += '<path d="M-40,-90 Q-40,-70 0,-70 Q40,-70 40,-90" stroke="#c8a048" stroke-width="5" fill="none"/>'
    for cx in (-40, 0, 40):
        top = -126 if cx == 0 else -120
        body += shape("M%d,-90 h-7 v%d h14 v%d z" % (cx + 7, top + 90, -(top + 90)), "#f3ead7", 2)
        if lit:
            d, gl = glow(cx, top - 10, 26, s.AMBER, 0.7)
            defs += d
            body += gl + shape("M%d,%d q7,-10 0,-20 q-7,10 0,20 z" % (cx, top - 2), s.AMBER, 1.6)
    return defs, group(body, x, y, scale)


def candle_floor(x, y, rotate=80, scale=1.0):
    """A dropped candle rolling on the floor."""
    body = shape("M-6,-30 h12 v30 h-12 z", "#f3ead7", 2)
    body += '<path d="M0,-30 v-6" stroke="%s" stroke-width="2"/>' % s.INK
    return "", group(body, x, y, scale, rotate)


def bat(x, y, scale=1.0):
    body = shape("M0,0 q10,-14 22,-4 q8,-14 22,-2 q-12,2 -18,14 q-6,-6 -12,0 q-6,-6 -12,0 q-6,-12 -18,-14 q14,-12 22,2 q12,-10 22,4 z",
                 "#140c20", 2)
    body += '<circle cx="-4" cy="4" r="2" fill="%s"/><circle cx="4" cy="4" r="2" fill="%s"/>' % (s.AMBER, s.AMBER)
    return "", group(body, x, y, scale)


# -------------------------------------------------------- the jungle village
def campfire(x, base, scale=1.0):
    d1, flame = lin([(0, "#fff1a0"), (0.5, s.AMBER), (1, s.PUMPKIN)])
    d2, halo = glow(0, -60, 180, s.PUMPKIN, 0.55)
    body = halo
    for a in (-20, 20):
        body += shape("M-50,0 L50,0 L50,14 L-50,14 Z", "#5a3220", 2.4, 'transform="rotate(%d)"' % a)
    body += shape("M-36,0 Q-44,-50 -14,-70 Q-16,-40 0,-34 Q-6,-80 20,-110 Q18,-60 36,-50 Q44,-20 36,0 Z", flame)
    body += shape("M-14,0 Q-18,-26 0,-44 Q6,-24 16,-20 Q18,-6 14,0 Z", "#fff6c8", 0)
    return d1 + d2, group(body, x, base, scale)


def bone_charm(cx, cy, r, scale=1.0):
    """A string of little bones with a carved moon, round a neck at (cx, cy)."""
    body = '<path d="M%g,%g Q%g,%g %g,%g" stroke="%s" stroke-width="4" fill="none"/>' % (cx - r, cy - r * 0.25, cx, cy + r * 0.95,
                                                                                   cx + r, cy - r * 0.25, s.INK)
    for k in range(5):
        t = (k + 1) / 6.0
        px = cx - r + 2 * r * t
        py = cy - r * 0.25 + (1 - (2 * t - 1) ** 2) * r * 0.6
        bone = ("M-10,-3 H10 A4,4 0 1 1 13,3 A4,4 0 1 1 10,3 H-10 A4,4 0 1 1 -13,3 A4,4 0 1 1 -10,-3 Z")
        body += group(shape(bone, s.BONE, 2), px, py, 1.1, (t - 0.5) * 70)
    d1, g = grad(s.BONE)
    body += shape("M%g,%g a24,24 0 1 0 18,40 a18,18 0 1 1 -18,-40 z" % (cx - 6, cy + r * 0.55), g, 2.4)
    return d1, group(body, 0, 0, scale)


def notes(x, y, scale=1.0, colour=s.BONE):
    """Music notes bouncing up from a drum."""
    body = ""
    for k, (dx, dy, rot) in enumerate(((0, 0, -10), (40, -50, 12), (-30, -90, -4))):
        note = ('<ellipse cx="0" cy="0" rx="10" ry="7.5" fill="%s" stroke="%s" stroke-width="2.4" transform="rotate(-20)"/>'
                % (colour, s.INK))
        note += '<path d="M8,-3 V-40 q14,4 16,18" stroke="%s" stroke-width="6" fill="none" stroke-linecap="round"/>' % s.INK
        note += '<path d="M8,-3 V-40 q14,4 16,18" stroke="%s" stroke-width="3" fill="none" stroke-linecap="round"/>' % colour
        body += group(note, dx, dy, 1.0, rot)
    return "", group(body, x, y, scale)


# ------------------------------------------------------------ the village
def petunias(x, y, w=160, colours=("#ff5ab0", "#c05aff", "#ff7ac8", "#f3ead7"), box=True, trampled=False):
    """A window box (or a bed) of petunias, its top edge at y."""
    r = __import__("random").Random(int(x * 7 + y))
    body = ""
    for k in range(int(w / 14)):
        px = x - w / 2 + 10 + k * 14 + r.uniform(-3, 3)
        py = y - r.uniform(4, 22)
        tilt = r.uniform(40, 80) * (1 if k % 2 else -1) if trampled and r.random() < 0.5 else 0
        body += '<ellipse cx="%g" cy="%g" rx="10" ry="6" fill="#3a7a3a" stroke="%s" stroke-width="1.5"/>' % (px, y - 2, s.INK)
        flower = ""
        for a in range(0, 360, 72):
            flower += '<ellipse cx="%g" cy="%g" rx="6" ry="4" fill="%s" stroke="%s" stroke-width="1.3" transform="rotate(%d %g %g)"/>' % (
                px + math.cos(math.radians(a)) * 5, py + math.sin(math.radians(a)) * 5, colours[k % len(colours)], s.INK, a,
                px + math.cos(math.radians(a)) * 5, py + math.sin(math.radians(a)) * 5)
        flower += '<circle cx="%g" cy="%g" r="2.6" fill="%s"/>' % (px, py, s.AMBER)
        body += '<g transform="rotate(%g %g %g)">%s</g>' % (tilt, px, y, flower) if tilt else flower
    if box:
        d1, g = lin([(0, "#8a5a3a"), (1, "#4a2a1a")])
        body += shape("M%g,%g H%g L%g,%g H%g Z" % (x - w / 2, y, x + w / 2, x + w / 2 - 8, y + 30, x - w / 2 + 8), g)
        return d1, body
    return "", body


def cottage_window(x, y, w=300, h=250, wall="#6a5a7a", wall_x0=-20):
    """A cottage wall around a lit, open window with shutters: (x, y) is the
    window's centre. The wall's lower part is drawn by `cottage_sill` in
    front of whoever leans out."""
    d1, g = lin([(0, s.lighter(wall, 0.1)), (1, s.darker(wall, 0.35))])
    d2, inside = lin([(0, "#ffcf7a"), (1, "#c87a3a")])
    body = shape("M%g,-20 H1064 V900 H%g Z" % (wall_x0, wall_x0), g, 4)
    r = __import__("random").Random(3)
    for _ in range(40):  # plaster and stones
        sx, sy = r.uniform(wall_x0 + 30, 1024), r.uniform(150, 800)
        body += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="0.35"/>' % (sx, sy, r.uniform(14, 30), r.uniform(8, 16),
                                                                                   s.darker(wall, 0.25))
    body += shape("M%g,%g h%g v%g h-%g z" % (x - w / 2, y - h / 2, w, h, w), inside)
    for sx, flip in ((x - w / 2 - w * 0.42, 1), (x + w / 2 + 2, -1)):
        body += shape("M%g,%g h%g v%g h-%g z" % (sx, y - h / 2, w * 0.4, h, w * 0.4), "#2a5a6a")
        for k in range(4):
            body += '<path d="M%g,%g h%g" stroke="%s" stroke-width="2" opacity="0.6"/>' % (sx + 8, y - h / 2 + 30 + k * 52, w * 0.4 - 16,
                                                                                        s.INK)
    body += '<path d="M%g,%g h%g" stroke="#3a2a2a" stroke-width="16"/>' % (x - w / 2 - 10, y - h / 2 - 4, w + 20)
    return d1 + d2, body


def cottage_sill(x, y, w=300, h=250, wall="#6a5a7a", wall_x0=-20):
    d1, g = lin([(0, s.darker(wall, 0.1)), (1, s.darker(wall, 0.45))])
    body = shape("M%g,%g H1064 V800 H%g Z" % (wall_x0, y + h / 2, wall_x0), g, 4)
    body += shape("M%g,%g h%g v18 h-%g z" % (x - w / 2 - 24, y + h / 2 - 6, w + 48, w + 48), "#e8dcc0")
    d2, b2 = petunias(x, y + h / 2 + 10, w + 20)
    return d1 + d2, body + b2


def rolling_pin(x, y, scale=1.0, rotate=-30):
    d1, g = grad("#d8a868")
    body = shape("M-60,-14 h120 a14,14 0 0 1 0,28 h-120 a14,14 0 0 1 0,-28 z", g)
    for hx in (-86, 74):
        body += shape("M%d,-6 h12 v12 h-12 z" % hx, "#a0703a", 2)
    body += s.highlight(-20, -7, 30, 3, 0, 0.6)
    return d1, group(body, x, y, scale, rotate)


def gravestone(x, base, w=70, h=100, tilt=0, colour="#5a5a78", blanket=None):
    d1, g = grad(colour)
    body = shape("M%g,%g V%g A%g,%g 0 0 1 %g,%g V%g Z" % (x - w / 2, base, base - h + w / 2, w / 2, w / 2, x + w / 2,
                                                       base - h + w / 2, base), g)
    body += '<path d="M%g,%g h%g M%g,%g h%g" stroke="%s" stroke-width="3" opacity="0.6"/>' % (
        x - w * 0.25, base - h * 0.55, w * 0.5, x - w * 0.2, base - h * 0.4, w * 0.4, s.INK)
    body += '<path d="M%g,%g q20,-10 40,0" stroke="#4a7a3a" stroke-width="5" fill="none" opacity="0.8"/>' % (x - w / 2, base - 4)
    return d1, '<g transform="rotate(%g %g %g)">%s</g>' % (tilt, x, base, body)


def mound(x, base, w=150, colour="#2a3a2a", blanket="#8a3a4a"):
    """A grave's mound of earth with a patchwork blanket tucked over it."""
    d1, g = grad(colour)
    d2, bl = grad(blanket)
    body = shape("M%g,%g Q%g,%g %g,%g Z" % (x - w / 2, base, x, base - 46, x + w / 2, base), g)
    body += shape("M%g,%g Q%g,%g %g,%g L%g,%g Q%g,%g %g,%g Z" % (x - w * 0.38, base - 6, x - 10, base - 44, x + w * 0.42, base - 8,
                                                              x + w * 0.36, base + 2, x, base - 16, x - w * 0.4, base + 2), bl)
    for k in range(3):
        body += '<path d="M%g,%g v20" stroke="%s" stroke-width="1.5" opacity="0.6"/>' % (x - w * 0.2 + k * w * 0.2, base - 28, s.BONE)
    return d1 + d2, body


def rooster(x, y, scale=1.0, facing=1):
    d1, g = grad("#e8dcc0")
    body = shape("M-30,-10 C-34,-40 -10,-56 10,-44 C18,-60 36,-58 34,-40 C40,-20 30,0 6,4 C-14,8 -28,4 -30,-10 Z", g)
    body += shape("M-30,-14 C-60,-40 -56,-70 -40,-76 C-44,-50 -34,-40 -24,-30 Z", "#3a5a8a")
    body += shape("M-28,-18 C-54,-30 -60,-56 -50,-60 C-48,-40 -38,-30 -24,-26 Z", "#2a8a5a", 2)
    body += shape("M14,-58 q4,-14 10,-4 q4,-12 10,0 q6,-8 6,6 z", "#d83a3a", 2)
    body += shape("M34,-44 l14,4 l-14,6 z", s.AMBER, 2)
    body += '<path d="M36,-38 q6,6 -2,12" fill="#d83a3a" stroke="%s" stroke-width="2"/>' % s.INK
    body += '<circle cx="26" cy="-46" r="3" fill="%s"/>' % s.INK
    for fx in (-6, 10):
        body += '<path d="M%d,4 v18 m0,0 l-6,4 m6,-4 l6,4" stroke="%s" stroke-width="3" fill="none"/>' % (fx, s.AMBER)
    body += '<path d="M52,-46 q10,-6 16,-2 M52,-38 q12,0 18,4" stroke="%s" stroke-width="3" fill="none" stroke-linecap="round"/>' % s.BONE
    return d1, group(body, x, y, scale, flip=facing < 0)


def fence(y, x0=-20, x1=1044, colour="#3a2a3a"):
    body = '<path d="M%g,%g H%g M%g,%g H%g" stroke="%s" stroke-width="8"/>' % (x0, y - 40, x1, x0, y - 14, x1, colour)
    for px in range(int(x0), int(x1), 44):
        body += shape("M%d,%g v-70 l8,-10 l8,10 v70 z" % (px, y + 10), colour, 2)
    return "", body


def pie(x, y, scale=1.0, steam=True, slice_out=False):
    d1, crust = grad("#e0a050")
    body = shape("M-70,0 Q-74,-20 -60,-26 H60 Q74,-20 70,0 Q0,14 -70,0 Z", "#c8c0d8")
    body += shape("M-62,-20 Q0,-50 62,-20 Q0,-6 -62,-20 Z", crust)
    for k in range(-2, 3):
        body += '<path d="M%d,-30 q6,-4 12,0" stroke="%s" stroke-width="2" fill="none"/>' % (k * 20 - 6, s.darker("#e0a050", 0.4))
    if slice_out:
        body += shape("M0,-22 L40,-30 L50,-18 Z", "#b03a3a", 2)
    if steam:
        for k in range(3):
            body += '<path d="M%d,-40 q-10,-16 0,-32 q10,-16 0,-32" stroke="#ffffff" stroke-width="5" fill="none" opacity="0.45" stroke-linecap="round"/>' % (
                -24 + k * 24)
    return d1, group(body, x, y, scale)


def party_hat(cx, cy, r, colour="#ff5ab0", tilt=-12):
    d1, g = lin([(0, s.lighter(colour, 0.3)), (1, s.darker(colour, 0.2))], 0, 0, 1, 0)
    top = cy - r * 0.82
    body = shape("M%g,%g L%g,%g L%g,%g Z" % (cx - r * 0.45, top, cx, top - r * 1.1, cx + r * 0.45, top), g)
    body += '<path d="M%g,%g L%g,%g M%g,%g L%g,%g" stroke="%s" stroke-width="3"/>' % (
        cx - r * 0.3, top - r * 0.3, cx + r * 0.2, top - r * 0.45, cx - r * 0.15, top - r * 0.7, cx + r * 0.1, top - r * 0.78, s.AMBER)
    body += '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="2"/>' % (cx, top - r * 1.12, r * 0.14, s.AMBER, s.INK)
    return d1, '<g transform="rotate(%g %g %g)">%s</g>' % (tilt, cx, cy, body)


def bunting(y, x0=-20, x1=1044, sag=40, colours=(s.PUMPKIN, s.AMBER, s.TOXIC, "#c05aff", "#5ac8ff")):
    body = '<path d="M%g,%g Q%g,%g %g,%g" stroke="%s" stroke-width="3" fill="none"/>' % (x0, y, (x0 + x1) / 2, y + sag * 2, x1, y, s.INK)
    n = int((x1 - x0) / 50)
    for k in range(n):
        t = (k + 0.5) / n
        px = x0 + (x1 - x0) * t
        py = y + sag * 2 * 2 * t * (1 - t)
        body += shape("M%g,%g h30 l-15,30 z" % (px - 15, py), colours[k % len(colours)], 2)
    return "", body


def table(x0, x1, top, colour="#8a5a3a", cloth="#f3ead7"):
    d1, g = lin([(0, cloth), (1, s.darker(cloth, 0.2))])
    body = shape("M%g,%g H%g L%g,%g H%g Z" % (x0, top, x1, x1 + 20, top + 26, x0 - 20), g)
    body += shape("M%g,%g H%g V%g H%g Z" % (x0 - 20, top + 26, x1 + 20, top + 70, x0 - 20), g)
    for k in range(int((x1 - x0) / 40)):
        body += '<path d="M%g,%g v44" stroke="%s" stroke-width="1.5" opacity="0.35"/>' % (x0 + k * 40, top + 26, s.INK)
    return d1, body


def heart(x, y, size=20, colour="#ff5a7a"):
    body = shape("M0,%g C%g,%g %g,%g 0,%g C%g,%g %g,%g 0,%g Z" % (size * 0.9, -size * 1.4, 0, -size * 0.5, -size * 1.1, -size * 0.3,
                                                           size * 0.5, -size * 1.1, size * 1.4, 0, size * 0.9), colour, 2.4)
    body += s.highlight(-size * 0.5, -size * 0.35, size * 0.22, size * 0.1, -40, 0.7)
    return "", group(body, x, y)


def siding(x0, x1, top, base, colour="#3a4a6a"):
    """The clapboard front of a house, from x0 to x1, under the eaves at top."""
    d1, g = lin([(0, s.lighter(colour, 0.08)), (1, s.darker(colour, 0.35))])
    body = shape("M%g,%g H%g V%g H%g Z" % (x0, top, x1, base, x0), g)
    for yy in range(int(top) + 22, int(base), 24):
        body += '<path d="M%g,%d H%g" stroke="%s" stroke-width="2" opacity="0.45"/>' % (x0 + 2, yy, x1 - 2, s.INK)
        body += '<path d="M%g,%d H%g" stroke="#ffffff" stroke-width="1" opacity="0.08"/>' % (x0 + 2, yy + 2, x1 - 2)
    body += shape("M%g,%g H%g L%g,%g H%g Z" % (x0 - 30, top, x1 + 30, x1 + 10, top - 26, x0 - 10), "#1e1a30")
    return d1, body
