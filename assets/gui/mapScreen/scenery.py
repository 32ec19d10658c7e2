"""Little pictures of the quest map: houses, trees, huts and the landmarks of the ten places.

Every piece is a side view standing on its base point (x, y), drawn as SVG
in the house style at map scale: flat colour, a thin ink outline, light from
the top left and warm lit windows. Each function returns (svg, bbox) where
bbox = (x0, y0, x1, y1) is the space the piece takes on the map.
"""
import math

from style import AMBER, BONE, INK, PUMPKIN, TOXIC, darker, lighter

OUT = 1.3  # outline width at map scale


def _p(d, fill, extra=""):
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round" %s/>' % (d, fill, INK, OUT, extra)


def _glow(x, y, r, colour, opacity=0.45):
    return '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="%g" filter="url(#mapGlow)"/>' % (x, y, r, colour, opacity)


def _win(x, y, w, h, colour=AMBER, opacity=0.95):
    return '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s" opacity="%g"/>' % (x, y, w, h, colour, opacity)


def _lit_side(x, y, w, h, opacity=0.18):
    """Light from the top left: a pale band down the left face."""
    return '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#ffffff" opacity="%g"/>' % (x, y, max(1.5, w * 0.18), h, opacity)


# --- the city at dusk ------------------------------------------------------

def tower(x, y, w, h, colour, rnd, lit=0.45):
    out = _p("M%.1f,%.1f V%.1f H%.1f V%.1f Z" % (x, y, y - h, x + w, y), colour)
    out += _lit_side(x + 0.7, y - h + 0.7, w, h - 1.4)
    if rnd.random() < 0.5:  # an antenna or a water tank on the roof
        out += '<path d="M%.1f,%.1f v-10" stroke="%s" stroke-width="1.4"/>' % (x + w * 0.6, y - h, INK)
        out += '<circle cx="%.1f" cy="%.1f" r="1.3" fill="#ff5a4a"/>' % (x + w * 0.6, y - h - 10)
    wy = y - h + 5
    while wy < y - 6:
        wx = x + 3
        while wx < x + w - 5:
            if rnd.random() < lit:
                out += _win(wx, wy, 3, 4, AMBER, rnd.uniform(0.6, 1.0))
            wx += 6
        wy += 7
    return out, (x, y - h - 10, x + w, y)


# --- the bar ---------------------------------------------------------------

def bar_building(x, y):
    """A squat brick pub with a hanging mug sign, warm windows and a lamp."""
    w, h = 104, 52
    x0 = x - w / 2
    out = _glow(x, y - 28, 60, AMBER, 0.35)
    out += _p("M%.1f,%.1f V%.1f H%.1f V%.1f Z" % (x0, y, y - h, x0 + w, y), "#5a2c22")
    out += _lit_side(x0 + 0.7, y - h + 0.7, w, h - 1.4, 0.12)
    for k in range(4):  # brick courses
        out += '<path d="M%.1f,%.1f h%.1f" stroke="%s" stroke-width="0.8" opacity="0.6"/>' % (x0 + 2, y - 10 - k * 11, w - 4, darker("#5a2c22", 0.4))
    out += _p("M%.1f,%.1f L%.1f,%.1f H%.1f L%.1f,%.1f Z" % (x0 - 6, y - h, x0 + 4, y - h - 14, x0 + w - 4, x0 + w + 6, y - h), "#2e1a22")
    # Sign board with a frothy mug.
    sx, sy = x - 22, y - h - 22
    out += _p("M%.1f,%.1f h44 v16 h-44 z" % (sx, sy), "#2a1510")
    out += '<rect x="%.1f" y="%.1f" width="40" height="12" rx="2" fill="none" stroke="%s" stroke-width="1"/>' % (sx + 2, sy + 2, AMBER)
    mx, my = x - 5, sy + 3
    out += _p("M%.1f,%.1f h9 v10 h-9 z" % (mx, my + 1), AMBER)
    out += '<path d="M%.1f,%.1f q4,0 4,4 q0,3 -4,3" fill="none" stroke="%s" stroke-width="1.4"/>' % (mx + 9, my + 3, INK)
    out += '<ellipse cx="%.1f" cy="%.1f" rx="6" ry="2.6" fill="%s" stroke="%s" stroke-width="0.9"/>' % (mx + 4.5, my + 1, BONE, INK)
    out += '<text x="%.1f" y="%.1f" font-family="sans-serif" font-weight="bold" font-size="9" fill="%s">&#9733;</text>' % (sx + 4, sy + 12, AMBER)
    out += '<text x="%.1f" y="%.1f" font-family="sans-serif" font-weight="bold" font-size="9" fill="%s">&#9733;</text>' % (sx + 31, sy + 12, AMBER)
    # Windows with bottles in silhouette, and the door.
    for wx in (x0 + 10, x0 + w - 34):
        out += _win(wx, y - 40, 24, 18, AMBER)
        for b in range(4):
            out += '<rect x="%.1f" y="%.1f" width="3" height="8" rx="1" fill="%s" opacity="0.7"/>' % (wx + 3 + b * 5.5, y - 32, ("#2f5d3a", "#6b2a1f", "#2a3f6b", "#4d2a5a")[b])
        out += '<path d="M%.1f,%.1f h24 M%.1f,%.1f v18" stroke="%s" stroke-width="1.2"/>' % (wx, y - 31, wx + 12, y - 40, INK)
    out += _p("M%.1f,%.1f v-26 a8,8 0 0 1 16,0 v26 z" % (x - 8, y), "#2a1510")
    out += '<circle cx="%.1f" cy="%.1f" r="1.2" fill="%s"/>' % (x + 4, y - 12, AMBER)
    # A lamp over the door.
    out += _glow(x, y - 32, 10, AMBER, 0.8)
    out += '<circle cx="%.1f" cy="%.1f" r="2.6" fill="#fff2c0"/>' % (x, y - 31)
    return out, (x0 - 6, y - h - 26, x0 + w + 6, y)


def barrel(x, y):
    out = _p("M%.1f,%.1f q-2,-8 0,-16 h12 q2,8 0,16 z" % (x - 6, y), "#7a4a2a")
    out += '<path d="M%.1f,%.1f h14 M%.1f,%.1f h14" stroke="%s" stroke-width="1"/>' % (x - 7, y - 4, x - 7, y - 12, INK)
    out += _lit_side(x - 5, y - 15, 8, 14, 0.2)
    return out, (x - 8, y - 17, x + 8, y)


def crate_of_bottles(x, y):
    out = _p("M%.1f,%.1f h18 v-9 h-18 z" % (x - 9, y), "#6a4a2a")
    for k in range(4):
        c = ("#2f7d4a", "#8a3a2a", "#3a5a9a", "#7a5aa0")[k]
        out += _p("M%.1f,%.1f v-8 q0,-2 1.5,-3 v-3 h1.6 v3 q1.5,1 1.5,3 v8 z" % (x - 8 + k * 4.3, y - 8), c)
    return out, (x - 10, y - 23, x + 10, y)


# --- the thrift store ------------------------------------------------------

def thrift_shop(x, y):
    """An old shop with a striped awning, an arched window of hung coats and a lamp."""
    w, h = 96, 56
    x0 = x - w / 2
    out = _glow(x, y - 30, 54, "#b890ff", 0.22)
    out += _p("M%.1f,%.1f V%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f V%.1f Z" % (x0, y, y - h, x0 + 14, y - h - 18, x0 + w - 14, y - h - 18, x0 + w, y - h, y), "#3b2f5a")
    out += _p("M%.1f,%.1f V%.1f H%.1f V%.1f Z" % (x0, y, y - h, x0 + w, y), "#4a3a6a")
    out += _lit_side(x0 + 0.7, y - h + 0.7, w, h - 1.4, 0.12)
    # Awning in pumpkin and bone stripes.
    aw = w + 8
    ax = x0 - 4
    stripes = ""
    n = 8
    for k in range(n):
        c = PUMPKIN if k % 2 == 0 else BONE
        sx = ax + aw * k / n
        stripes += '<path d="M%.1f,%.1f h%.1f l1.5,12 a%.1f,4 0 0 1 -%.1f,0 z" fill="%s"/>' % (sx, y - h + 2, aw / n, aw / n / 2, aw / n, c)
    out += '<g stroke="%s" stroke-width="0.9">%s</g>' % (INK, stripes)
    # The display window with three coats on hangers.
    wx, wy, ww, wh = x0 + 8, y - h + 20, 50, 30
    out += _p("M%.1f,%.1f v-%.1f h%.1f v%.1f z" % (wx, wy + wh, wh, ww, wh), "#f2c77a")
    for k, c in enumerate(("#6a3f8a", "#2f6a66", "#8a4a2a")):
        cx = wx + 10 + k * 15
        out += '<path d="M%.1f,%.1f q-6,0 -7,5 l-2,14 h18 l-2,-14 q-1,-5 -7,-5 z" fill="%s" stroke="%s" stroke-width="0.8"/>' % (cx, wy + 6, c, INK)
        out += '<path d="M%.1f,%.1f l0,-3" stroke="%s" stroke-width="0.8"/>' % (cx, wy + 6, INK)
    out += '<path d="M%.1f,%.1f h%.1f" stroke="%s" stroke-width="1.2"/>' % (wx, wy + 3, ww, INK)
    # The door with a little bell.
    out += _p("M%.1f,%.1f v-28 h18 v28 z" % (x0 + w - 28, y), "#2a1f3d")
    out += _win(x0 + w - 24, y - 24, 10, 8, AMBER, 0.9)
    # The shop's sign: a coat hanger.
    out += _p("M%.1f,%.1f h40 v12 h-40 z" % (x - 20, y - h - 16), "#2a1f3d")
    out += '<path d="M%.1f,%.1f l9,-5 l9,5 z M%.1f,%.1f q0,-3 2,-3" fill="none" stroke="%s" stroke-width="1.3"/>' % (x - 9, y - h - 6, x, y - h - 11, BONE)
    return out, (x0 - 4, y - h - 20, x0 + w + 4, y)


def gramophone(x, y):
    out = _p("M%.1f,%.1f h16 v-7 h-16 z" % (x - 8, y), "#5a3a22")
    out += '<path d="M%.1f,%.1f l3,-8" stroke="%s" stroke-width="1.4"/>' % (x, y - 7, INK)
    out += _p("M%.1f,%.1f q2,-8 12,-10 l-2,10 q-4,-2 -9,2 z" % (x + 1, y - 14), "#d8a840")
    return out, (x - 9, y - 25, x + 14, y)


def coat_rack(x, y, rnd):
    out = '<path d="M%.1f,%.1f v-30 M%.1f,%.1f h12" stroke="%s" stroke-width="1.8"/>' % (x, y, x - 6, y, INK)
    for k, c in enumerate(rnd.sample(("#6a3f8a", "#2f6a66", "#8a4a2a", "#7a6a2a", "#8a2a3a"), 2)):
        out += '<path d="M%.1f,%.1f q-5,1 -6,5 l-1,12 h11 z" fill="%s" stroke="%s" stroke-width="0.9"/>' % (x + (k * 2 - 1) * 1.5, y - 27, c, INK)
    return out, (x - 8, y - 32, x + 8, y)


def lamp(x, y):
    out = _glow(x, y - 20, 14, AMBER, 0.5)
    out += '<path d="M%.1f,%.1f v-16 M%.1f,%.1f h10" stroke="%s" stroke-width="1.6"/>' % (x, y, x - 5, y, INK)
    out += _p("M%.1f,%.1f h10 l-3,-8 h-4 z" % (x - 5, y - 15), "#c06a8a")
    return out, (x - 7, y - 26, x + 7, y)


# --- the suburb at night ---------------------------------------------------

def house(x, y, w, h, colour, roof, rnd):
    x0 = x - w / 2
    rh = h * 0.7
    out = _p("M%.1f,%.1f V%.1f H%.1f V%.1f Z" % (x0, y, y - h, x0 + w, y), colour)
    out += _lit_side(x0 + 0.7, y - h + 0.7, w, h - 1.4, 0.14)
    out += _p("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x0 - 3, y - h + 1, x, y - h - rh, x0 + w + 3, y - h + 1), roof)
    out += '<path d="M%.1f,%.1f L%.1f,%.1f" stroke="#ffffff" stroke-width="1.2" opacity="0.3"/>' % (x0 - 1, y - h, x - 1, y - h - rh + 2)
    out += _p("M%.1f,%.1f v-7 h4 v%.1f z" % (x0 + w * 0.72, y - h - rh * 0.45, rh * 0.2), colour)  # chimney
    ww = max(4.0, w * 0.18)
    for k in (0.2, 0.62):
        if rnd.random() < 0.8:
            out += _win(x0 + w * k, y - h * 0.72, ww, ww * 1.1, AMBER)
            out += _glow(x0 + w * k + ww / 2, y - h * 0.72 + ww / 2, ww * 1.4, AMBER, 0.35)
    out += _p("M%.1f,%.1f v-%.1f h%.1f v%.1f z" % (x - 3, y, h * 0.4, 6, h * 0.4), darker(colour, 0.5))
    return out, (x0 - 3, y - h - rh, x0 + w + 3, y)


def street_lamp(x, y):
    out = _glow(x + 3, y - 27, 16, "#ffe08a", 0.55)
    out += '<path d="M%.1f,%.1f v-26 q0,-3 4,-3" fill="none" stroke="%s" stroke-width="1.8"/>' % (x, y, INK)
    out += '<circle cx="%.1f" cy="%.1f" r="2.6" fill="#fff0b0" stroke="%s" stroke-width="0.8"/>' % (x + 4, y - 27, INK)
    return out, (x - 6, y - 34, x + 10, y)


def picket_fence(x, y, n=5):
    out = ""
    for k in range(n):
        px = x + k * 5
        out += _p("M%.1f,%.1f v-8 l2,-2 l2,2 v8 z" % (px, y), BONE, 'opacity="0.85"')
    out += '<path d="M%.1f,%.1f h%.1f" stroke="%s" stroke-width="1"/>' % (x - 1, y - 5, n * 5, INK)
    return out, (x - 1, y - 11, x + n * 5, y)


# --- forests ---------------------------------------------------------------

def pine(x, y, h, colour, lit=None):
    w = h * 0.5
    d = "M%.1f,%.1f " % (x, y - h)
    tiers = 3
    pts_r, pts_l = [], []
    for k in range(tiers):
        t = (k + 1) / float(tiers)
        pts_r += [(x + w * t * 0.5, y - h * 0.18 - (h * 0.82) * (1 - t) + 2), (x + w * t * 0.22, y - h * 0.18 - (h * 0.82) * (1 - t) - 1)]
    d += " ".join("L%.1f,%.1f" % p for p in pts_r[:-1])
    d += " L%.1f,%.1f L%.1f,%.1f" % (x + w * 0.5, y - h * 0.16, x + 2, y - h * 0.16)
    d += " L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f" % (x + 2, y, x - 2, y, x - 2, y - h * 0.16)
    d += " L%.1f,%.1f" % (x - w * 0.5, y - h * 0.16)
    pts_l = [(2 * x - px, py) for px, py in pts_r[:-1]]
    d += " " + " ".join("L%.1f,%.1f" % p for p in reversed(pts_l)) + " Z"
    out = _p(d, colour)
    if lit:
        out += '<path d="M%.1f,%.1f L%.1f,%.1f" stroke="%s" stroke-width="1.6" opacity="0.55" stroke-linecap="round"/>' % (
            x - 1, y - h + 3, x - w * 0.3, y - h * 0.45, lit)
    return out, (x - w / 2, y - h, x + w / 2, y)


def round_tree(x, y, h, colour):
    r = h * 0.36
    out = '<path d="M%.1f,%.1f v-%.1f" stroke="%s" stroke-width="3"/>' % (x, y, h * 0.4, "#4a3020")
    out += '<path d="M%.1f,%.1f v-%.1f" stroke="%s" stroke-width="1.2"/>' % (x, y, h * 0.4, INK)
    out += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="%g"/>' % (x, y - h + r, r, colour, INK, OUT)
    out += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffffff" opacity="0.25"/>' % (x - r * 0.35, y - h + r * 0.65, r * 0.35)
    return out, (x - r, y - h, x + r, y)


def flowers(x, y, rnd):
    out = ""
    for k in range(4):
        fx, fy = x + rnd.uniform(-6, 6), y - rnd.uniform(0, 5)
        c = rnd.choice(("#ffe066", "#ff8ab0", BONE, "#b0a0ff"))
        out += '<circle cx="%.1f" cy="%.1f" r="1.6" fill="%s"/>' % (fx, fy, c)
    return out, (x - 8, y - 7, x + 8, y)


def owl_eyes(x, y):
    out = _glow(x, y, 7, "#ffe066", 0.35)
    out += '<circle cx="%.1f" cy="%.1f" r="1.5" fill="#ffe066"/><circle cx="%.1f" cy="%.1f" r="1.5" fill="#ffe066"/>' % (x - 2.5, y, x + 2.5, y)
    return out, (x - 5, y - 3, x + 5, y + 3)


# --- the swamp -------------------------------------------------------------

def dead_tree(x, y, h, colour, rnd):
    out = _p("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x - 4, y, x - 1, y - h, x + 1, y - h, x + 4, y), colour)
    for k in range(4):
        by = y - h * rnd.uniform(0.4, 0.9)
        side = 1 if k % 2 else -1
        ln = h * rnd.uniform(0.2, 0.36)
        out += '<path d="M%.1f,%.1f q%.1f,%.1f %.1f,%.1f" stroke="%s" stroke-width="2.2" fill="none" stroke-linecap="round"/>' % (
            x, by, side * ln * 0.5, -ln * 0.1, side * ln, -ln * 0.55, INK)
        out += '<path d="M%.1f,%.1f q%.1f,%.1f %.1f,%.1f" stroke="%s" stroke-width="1" fill="none" stroke-linecap="round"/>' % (
            x, by, side * ln * 0.5, -ln * 0.1, side * ln, -ln * 0.55, colour)
    return out, (x - h * 0.36, y - h, x + h * 0.36, y)


def pool(x, y, w, h):
    out = '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#0d2a22" stroke="%s" stroke-width="%g"/>' % (x, y - h / 2, w / 2, h / 2, INK, OUT)
    out += '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" opacity="0.18"/>' % (x - w * 0.12, y - h * 0.6, w * 0.25, h * 0.15, TOXIC)
    out += '<path d="M%.1f,%.1f h%.1f" stroke="#9fd8a0" stroke-width="1" opacity="0.4"/>' % (x - w * 0.25, y - h * 0.35, w * 0.3)
    out += '<ellipse cx="%.1f" cy="%.1f" rx="3.5" ry="1.8" fill="#3f8a3a" stroke="%s" stroke-width="0.8"/>' % (x + w * 0.22, y - h * 0.55, INK)
    return out, (x - w / 2, y - h, x + w / 2, y)


def reeds(x, y):
    out = ""
    for k in range(4):
        dx = (k - 1.5) * 2.4
        out += '<path d="M%.1f,%.1f q%.1f,-8 %.1f,-14" stroke="#3a5a2a" stroke-width="1.4" fill="none"/>' % (x + dx, y, dx * 0.5, dx)
    out += '<rect x="%.1f" y="%.1f" width="2.4" height="5" rx="1.2" fill="#6a4a2a"/>' % (x + 0.8, y - 16)
    return out, (x - 6, y - 17, x + 6, y)


def firefly(x, y):
    return _glow(x, y, 6, TOXIC, 0.6) + '<circle cx="%.1f" cy="%.1f" r="1.3" fill="#e8ffd0"/>' % (x, y), (x - 4, y - 4, x + 4, y + 4)


# --- the creepy house ------------------------------------------------------

def mansion(x, y):
    """The crooked mansion on its hill: two towers, gables, lit windows, a purple glow."""
    c = "#241a38"
    out = _glow(x, y - 50, 70, "#b070ff", 0.3)
    out += _p("M%.1f,%.1f q%.1f,-22 %.1f,-22 q%.1f,0 %.1f,22 z" % (x - 70, y, 40, 70, 30, 70), "#1a1228")  # the hill
    b = y - 14
    out += _p("M%.1f,%.1f V%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f V%.1f Z" % (x - 34, b, b - 34, x - 14, b - 54, x + 6, b - 40, x + 28, b - 48, b), c)
    out += _p("M%.1f,%.1f V%.1f H%.1f V%.1f Z" % (x - 46, b, b - 46, x - 32, b), c)   # left tower
    out += _p("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x - 49, b - 45, x - 39, b - 68, x - 29, b - 45), "#1a1228")
    out += _p("M%.1f,%.1f V%.1f H%.1f V%.1f Z" % (x + 24, b, b - 60, x + 38, b), c)   # right tower, taller and crooked
    out += _p("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x + 21, b - 59, x + 34, b - 84, x + 41, b - 59), "#1a1228")
    out += _lit_side(x - 45.3, b - 45.3, 14, 44, 0.12) + _lit_side(x - 33.3, b - 33.3, 58, 32, 0.08)
    for wx, wy in ((x - 42, b - 38), (x - 22, b - 28), (x - 6, b - 28), (x + 10, b - 30), (x + 28, b - 50), (x + 28, b - 28), (x - 16, b - 44)):
        out += _win(wx, wy, 5, 7, AMBER)
        out += _glow(wx + 2.5, wy + 3.5, 6, AMBER, 0.4)
    out += _p("M%.1f,%.1f v-12 a5,5 0 0 1 10,0 v12 z" % (x - 5, b), "#120b1c")
    return out, (x - 72, b - 86, x + 72, y)


def gravestone(x, y, rnd):
    if rnd.random() < 0.5:
        out = _p("M%.1f,%.1f v-9 a5,5 0 0 1 10,0 v9 z" % (x - 5, y), "#6a6480")
        out += '<path d="M%.1f,%.1f v6 M%.1f,%.1f h4" stroke="%s" stroke-width="1"/>' % (x, y - 11, x - 2, y - 9, INK)
    else:
        out = _p("M%.1f,%.1f v-10 h2 v-4 h2 v4 h2 v10 z" % (x - 3, y), "#5a5470")
    out += _lit_side(x - 4.5, y - 12, 8, 10, 0.2)
    return out, (x - 6, y - 15, x + 6, y)


def bat(x, y):
    d = "M%.1f,%.1f q4,-5 8,0 q4,-5 8,0 q-4,1 -8,5 q-4,-4 -8,-5 z" % (x - 8, y)
    return '<path d="%s" fill="%s"/>' % (d, INK), (x - 8, y - 4, x + 8, y + 5)


# --- the tribal village ----------------------------------------------------

def hut(x, y, w, h):
    x0 = x - w / 2
    out = _p("M%.1f,%.1f V%.1f H%.1f V%.1f Z" % (x0 + 3, y, y - h * 0.45, x0 + w - 3, y), "#6a3a22")
    out += _p("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x0 - 3, y - h * 0.4, x, y - h, x0 + w + 3, y - h * 0.4), "#b07a3a")
    for k in range(3):  # thatch lines
        t = (k + 1) / 4.0
        out += '<path d="M%.1f,%.1f L%.1f,%.1f" stroke="%s" stroke-width="0.9" opacity="0.7"/>' % (
            x, y - h + 2, x0 - 3 + (w + 6) * t, y - h * 0.4, darker("#b07a3a", 0.45))
    out += '<path d="M%.1f,%.1f L%.1f,%.1f" stroke="#ffffff" stroke-width="1.2" opacity="0.3"/>' % (x - 1, y - h + 3, x0, y - h * 0.42)
    out += _p("M%.1f,%.1f v-%.1f a4,4 0 0 1 8,0 v%.1f z" % (x - 4, y, h * 0.3, h * 0.3), PUMPKIN)
    out += _glow(x, y - h * 0.2, 10, PUMPKIN, 0.45)
    return out, (x0 - 3, y - h - 2, x0 + w + 3, y)


def torch(x, y):
    out = _glow(x, y - 24, 18, PUMPKIN, 0.6)
    out += '<path d="M%.1f,%.1f v-20" stroke="%s" stroke-width="3"/>' % (x, y, INK)
    out += '<path d="M%.1f,%.1f v-20" stroke="#6a3a22" stroke-width="1.4"/>' % (x, y)
    out += _p("M%.1f,%.1f q-5,-6 0,-13 q1,5 4,4 q2,5 -4,9 z" % (x, y - 19), AMBER)
    out += '<path d="M%.1f,%.1f q-2,-3 0,-6 q2,3 0,6 z" fill="#fff2b0"/>' % (x + 0.5, y - 21)
    return out, (x - 6, y - 33, x + 6, y)


def totem(x, y):
    out = _p("M%.1f,%.1f v-30 h10 v30 z" % (x - 5, y), "#8a4a2a")
    out += _p("M%.1f,%.1f h18 l-3,-4 h-12 z" % (x - 9, y - 21), "#b07a3a")
    for fy in (y - 27, y - 12):
        out += '<circle cx="%.1f" cy="%.1f" r="1.3" fill="%s"/><circle cx="%.1f" cy="%.1f" r="1.3" fill="%s"/>' % (x - 2, fy, BONE, x + 2, fy, BONE)
        out += '<path d="M%.1f,%.1f h4" stroke="%s" stroke-width="1"/>' % (x - 2, fy + 4, INK)
    out += _lit_side(x - 4.3, y - 29, 8, 28, 0.2)
    return out, (x - 9, y - 31, x + 9, y)


# --- the village under the moon ---------------------------------------------

def church(x, y):
    c = "#2a3560"
    out = _glow(x, y - 40, 46, "#a0c0ff", 0.25)
    out += _p("M%.1f,%.1f V%.1f L%.1f,%.1f L%.1f,%.1f V%.1f Z" % (x - 8, y, y - 30, x + 16, y - 46, x + 40, y - 30, y), c)  # nave
    out += _p("M%.1f,%.1f V%.1f H%.1f V%.1f Z" % (x - 16, y, y - 48, x - 2, y), c)   # tower
    out += _p("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x - 19, y - 47, x - 9, y - 80, x + 1, y - 47), "#1e2748")  # steeple
    out += '<path d="M%.1f,%.1f v-10 M%.1f,%.1f h7" stroke="%s" stroke-width="1.6"/>' % (x - 9, y - 80, x - 12.5, y - 86, BONE)
    out += _lit_side(x - 15.3, y - 47.3, 14, 46, 0.15)
    out += '<circle cx="%.1f" cy="%.1f" r="3" fill="%s" stroke="%s" stroke-width="0.8"/>' % (x - 9, y - 38, AMBER, INK)
    for wx in (x + 4, x + 14, x + 24):
        out += '<path d="M%.1f,%.1f v-8 a2.5,2.5 0 0 1 5,0 v8 z" fill="%s"/>' % (wx, y - 12, AMBER)
        out += _glow(wx + 2.5, y - 16, 6, AMBER, 0.35)
    out += _p("M%.1f,%.1f v-10 a4,4 0 0 1 8,0 v10 z" % (x - 13, y), "#141a33")
    return out, (x - 20, y - 90, x + 41, y)


def well(x, y):
    out = _p("M%.1f,%.1f v-8 h16 v8 z" % (x - 8, y), "#6a6a8a")
    out += '<path d="M%.1f,%.1f v-14 M%.1f,%.1f v-14" stroke="%s" stroke-width="1.6"/>' % (x - 6, y - 8, x + 6, y - 8, INK)
    out += _p("M%.1f,%.1f l10,-6 l10,6 z" % (x - 10, y - 21), "#5a3a2a")
    return out, (x - 11, y - 28, x + 11, y)


def big_moon(x, y, r):
    out = ('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#a0c0ff" opacity="0.28" filter="url(#mapHalo)"/>' % (x, y, r * 2.4) +
           '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#fff8e0" stroke="%s" stroke-width="1.2"/>' % (x, y, r, darker("#fff8e0", 0.35)) +
           '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="0.25"/>' % (x - r * 0.3, y + r * 0.2, r * 0.22, darker("#fff8e0", 0.3)) +
           '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="0.2"/>' % (x + r * 0.35, y - r * 0.3, r * 0.14, darker("#fff8e0", 0.3)) +
           '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="0.18"/>' % (x + r * 0.1, y + r * 0.5, r * 0.1, darker("#fff8e0", 0.3)))
    return out, (x - r, y - r, x + r, y + r)


def sun(x, y, r):
    out = '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#fff2a0" opacity="0.35" filter="url(#mapHalo)"/>' % (x, y, r * 2.6)
    for k in range(10):
        a = math.radians(k * 36 + 8)
        out += '<path d="M%.1f,%.1f L%.1f,%.1f" stroke="#ffe080" stroke-width="2" stroke-linecap="round" opacity="0.8"/>' % (
            x + math.cos(a) * r * 1.3, y + math.sin(a) * r * 1.3, x + math.cos(a) * r * 1.7, y + math.sin(a) * r * 1.7)
    out += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#fff0a0" stroke="%s" stroke-width="1.2"/>' % (x, y, r, darker("#ffd060", 0.3))
    return out, (x - r * 1.7, y - r * 1.7, x + r * 1.7, y + r * 1.7)


def lighter_of(c):
    return lighter(c, 0.4)
