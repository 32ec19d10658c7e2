"""Marrowstone's cast: every character of the quest, drawn once, posable anywhere.

Pictures that show a character (the main menu, the map, the story slides,
the tips) compose it from here, so the hero looks the same everywhere.

    import cast
    defs, body = cast.figure("hero", "cheer", x=300, y=700, scale=1.5, facing=-1)
    svg = style.svg(1024, 768, background + body, defs)

figure(who, pose="stand", expression=None, x=0, y=0, scale=1.0, facing=1,
       uid=None, shadow=True, item=True) -> (defs, body)
    SVG pieces of one character whose feet stand on the point (x, y).
    At scale 1 a grown-up is about 215 px tall (the hero 205 px, to the
    tip of the cap's bobble); `height(who)` gives the exact figure.
    facing 1 looks to the right, -1 to the left; the light stays at the
    top left either way. uid keeps the gradient ids of several figures
    in one document apart (it defaults to a fresh one per call). shadow
    draws the soft contact shadow on the ground; item=False leaves the
    character's signature item out of its hands; glow scales the light
    around the lantern and the potion (0 for none).

prop(name, x=0, y=0, scale=1.0, facing=1, uid=None, glow=1.0) -> (defs, body)
    A character's item on its own, as if held by a hand at (x, y): "lantern"
    (hangs below the point), "mug", "duster", "potion", "pitchfork",
    "basket", "jack".

standalone(who, pose, expression=None, width=None, height=None, scale=1.0,
           facing=1, foot=None) -> SVG text
    One figure in its own transparent document, feet at `foot` (x, y).

WHO: "hero"      the plucky hero: pumpkin-orange knit cap with a bobble
                 and a long scarf (the signature colour), teal jacket,
                 satchel, and an amber lantern (the signature item)
     "zombie0"   lanky green zombie in a torn purple shirt, one big eye
     "zombie1"   round blue-grey zombie in patched overalls, bandaged head
     "zombie2"   short yellow-green zombie with a battered top hat and a
                 red bow tie
     "bartender" bald, handlebar moustache, red waistcoat, a mug of cider
     "keeper"    the thrift-store keeper: grey bun, round glasses, violet
                 shawl, a feather duster
     "witch"     the swamp witch: wide purple hat with a toxic-green band,
                 a glowing potion, friendly grin
     "villager0" farmer with straw hat and pitchfork
     "villager1" villager in a headscarf and apron, with a basket
     "villager2" a village child in a cap, with a jack-o'-lantern

POSES: "stand" (standing proud; zombies shamble with arms out), "walk",
       "surprised", "cheer" (jumping, arms up), "scared" (shrinking back,
       hands up), "wave", "run", "point" (pointing the way, the item in the
       other hand), "sit" (on a seat at anchor(who, "sit", "hip", ...)).

anchor(who, pose="stand", part="head", x=0, y=0, scale=1.0, facing=1) -> (x, y)
    Where a part ("head", "hip", "hand_f", "hand_b", "foot_f", "foot_b")
    of a figure placed with the same arguments lands, for hats, props or
    speech marks placed by a scene.
EXPRESSIONS: "happy", "proud", "joy", "surprised", "scared", "sad",
       "sleepy"; None picks the pose's own. Zombies keep their goofy
       features under every expression.

A sheet of every character in every pose:
    /usr/bin/python3 assets/tools/picture.py assets/cast/sheet.py sheet /tmp/cast.png
"""
import itertools
import math

import style as s

OL = 1.7  # outline weight in figure units (about 3 px on the menu's hero)
SKIN = "#f2c29a"

_uids = itertools.count()


# Geometry: figures are drawn in their own units with the feet at (0, 0)
# and y growing downwards. Mirroring (facing) is done on the coordinates,
# never by a transform, so gradients and highlights stay lit from the top
# left whichever way the character looks.
def _dir(angle):
    """Unit vector for an angle in degrees: 0 points down, +90 forward, 180 up."""
    a = math.radians(angle)
    return math.sin(a), math.cos(a)


def _add(p, v, k=1.0):
    return (p[0] + v[0] * k, p[1] + v[1] * k)


def _rot(p, centre, angle):
    """p rotated about centre by angle degrees (positive tips forward)."""
    a = math.radians(angle)
    dx, dy = p[0] - centre[0], p[1] - centre[1]
    return (centre[0] + dx * math.cos(a) - dy * math.sin(a), centre[1] + dx * math.sin(a) + dy * math.cos(a))


class Pen:
    """Writes SVG for one figure: local units, forward = +x, mirrored by facing."""

    def __init__(self, uid, facing):
        self.uid = uid
        self.f = 1 if facing >= 0 else -1
        self.defs = []
        self.grads = {}
        self.glow_scale = 1.0

    def xy(self, p):
        return "%.2f,%.2f" % (p[0] * self.f, p[1])

    def d(self, *cmds):
        """Path data from commands: ("M", p), ("L", p), ("Q", c, p), ("C", c1, c2, p), ("Z",)."""
        out = []
        for c in cmds:
            out.append(c[0] + " ".join(self.xy(p) for p in c[1:]))
        return " ".join(out)

    def grad(self, colour, light=None, dark=None):
        key = (colour, light, dark)
        if key not in self.grads:
            gid = "%sg%d" % (self.uid, len(self.grads))
            self.grads[key] = gid
            self.defs.append(s.body_gradient(gid, colour, light or s.lighter(colour, 0.38), dark or s.darker(colour, 0.32)))
        return "url(#%s)" % self.grads[key]

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = "%sl%d" % (self.uid, len(self.defs))
        self.defs.append(s.linear_gradient(gid, stops, x1, y1, x2, y2))
        return "url(#%s)" % gid

    def glow(self, colour, inner=0.7):
        gid = "%sr%d" % (self.uid, len(self.defs))
        self.defs.append(s.radial_glow(gid, colour, inner, 0.0))
        return "url(#%s)" % gid

    # Drawing primitives, all with the house outline.
    def shape(self, cmds, fill, width=OL, stroke=s.INK, extra=""):
        return s.shape(self.d(*cmds), fill, width, stroke, extra)

    def circle(self, c, r, fill, width=OL, stroke=s.INK, extra=""):
        return '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s" stroke="%s" stroke-width="%g" %s/>' % (
            c[0] * self.f, c[1], r, fill, stroke, width, extra)

    def ellipse(self, c, rx, ry, fill, width=OL, stroke=s.INK, rotate=0, extra=""):
        return ('<ellipse cx="%.2f" cy="%.2f" rx="%.2f" ry="%.2f" fill="%s" stroke="%s" stroke-width="%g" '
                'transform="rotate(%.2f %.2f %.2f)" %s/>' % (c[0] * self.f, c[1], rx, ry, fill, stroke, width,
                                                             rotate * self.f, c[0] * self.f, c[1], extra))

    def line(self, cmds, colour=s.INK, width=OL, extra=""):
        return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" '
                'stroke-linejoin="round" %s/>' % (self.d(*cmds), colour, width, extra))

    def tube(self, pts, width, colour, shade=None):
        """A rubber-hose limb through the points (the middle one is the joint), outlined."""
        a, b, c = pts
        ctrl = (2 * b[0] - (a[0] + c[0]) / 2, 2 * b[1] - (a[1] + c[1]) / 2)
        cmds = (("M", a), ("Q", ctrl, c))
        return (self.line(cmds, s.INK, width + 2 * OL) + self.line(cmds, colour, width) +
                (self.line(cmds, shade, width * 0.35, 'opacity="0.35" transform="translate(%g 0)"' % (
                    width * 0.25 * self.f)) if shade else ""))

    def hi(self, c, rx, ry, opacity=0.6, rotate=-35):
        """The crisp highlight: always on the top-left side, whatever the facing."""
        return s.highlight(c[0] * self.f, c[1], rx, ry, rotate, opacity)

    def group(self, body, rotate=0, centre=(0, 0)):
        if not rotate:
            return body
        return '<g transform="rotate(%.2f %.2f %.2f)">%s</g>' % (rotate * self.f, centre[0] * self.f, centre[1], body)


# Poses: absolute limb angles (0 down, +90 forward, 180 up) for the upper
# and lower part of each limb, the lean of the upper body about the hips,
# a jump above the ground and the tilt of the head.
POSES = {
    "stand": dict(arm_f=(38, 72), arm_b=(-42, 48), leg_f=(11, 3), leg_b=(-11, -3), lean=-3, lift=0, tilt=-5),
    "walk": dict(arm_f=(42, 78), arm_b=(-32, -12), leg_f=(28, 4), leg_b=(-22, -55), lean=7, lift=0, tilt=2),
    "surprised": dict(arm_f=(118, 150), arm_b=(-118, -150), leg_f=(12, 8), leg_b=(-12, -8), lean=-8, lift=7, tilt=-8),
    "cheer": dict(arm_f=(150, 172), arm_b=(-150, -172), leg_f=(28, -22), leg_b=(-18, -62), lean=0, lift=20, tilt=-8),
    "scared": dict(arm_f=(40, 160), arm_b=(10, 150), leg_f=(28, -6), leg_b=(-28, 6), lean=-12, lift=0, tilt=8,
                   back_arm_front=True),
    "wave": dict(arm_f=(125, 168), arm_b=(-18, -8), leg_f=(10, 2), leg_b=(-10, -2), lean=0, lift=0, tilt=6,
                 item_hand="b"),
    "run": dict(arm_f=(70, 112), arm_b=(-62, -20), leg_f=(62, -4), leg_b=(-38, -84), lean=14, lift=10, tilt=4),
    "point": dict(arm_f=(96, 92), arm_b=(-22, -10), leg_f=(18, 5), leg_b=(-14, -3), lean=3, lift=0, tilt=-3,
                  item_hand="b", pointing=True),
    "sit": dict(arm_f=(22, 78), arm_b=(12, 70), leg_f=(84, 4), leg_b=(80, -2), lean=-2, lift=0, tilt=0),
}
# Zombies hold their arms out in front and lean into the shamble.
ZOMBIE_POSES = {
    "stand": dict(arm_f=(84, 100), arm_b=(74, 90), leg_f=(10, 2), leg_b=(-12, -2), lean=8, lift=0, tilt=12,
                  back_arm_front=True),
    "walk": dict(arm_f=(80, 104), arm_b=(70, 86), leg_f=(26, 8), leg_b=(-18, -40), lean=12, lift=0, tilt=14,
                 back_arm_front=True),
}
POSE_NAMES = ("stand", "walk", "surprised", "cheer", "scared", "wave", "run", "point", "sit")
EXPRESSIONS = ("happy", "proud", "joy", "surprised", "scared", "sad", "sleepy")
POSE_EXPRESSION = {"stand": "proud", "walk": "happy", "surprised": "surprised", "cheer": "joy", "scared": "scared",
                   "wave": "happy", "run": "happy", "point": "proud", "sit": "happy"}


class Body:
    """Proportions and colours of one character; costume hooks add the rest."""

    def __init__(self, **kw):
        self.leg = 50          # hip height
        self.thigh = 27
        self.shin = 26
        self.hip_w = 10        # half distance between the legs
        self.leg_w = 13
        self.torso = 50        # hip to shoulder line
        self.shoulder_w = 24   # half width at the shoulders
        self.waist_w = 22      # half width at the hips
        self.belly = 0
        self.upper = 24        # upper arm
        self.lower = 22        # forearm
        self.arm_w = 11
        self.head_r = 34
        self.head_ry = None    # oval heads
        self.neck = 6
        self.skin = SKIN
        self.shirt = "#2a6f8a"
        self.trousers = "#3b2d45"
        self.shoes = "#5a3520"
        self.sleeve = None     # sleeve colour when it differs from the shirt
        self.hand_r = 7.5
        self.zombie = False
        self.eyes = "round"    # "round", "odd" (zombie), "glasses"
        self.blush = True
        self.hair = None
        self.costume = None    # function(pen, body, joints, layer) -> svg
        self.item = None       # function(pen, hand, body, pose) -> (behind, in_front)
        for k, v in kw.items():
            setattr(self, k, v)


def _joints(b, pose):
    """Positions of every joint for a pose, feet resting on the ground."""
    hip = (0.0, -b.leg)
    j = {"hip": hip}
    for side, sx in (("f", 1), ("b", -1)):
        top = (sx * b.hip_w, hip[1])
        a1, a2 = pose["leg_" + side]
        knee = _add(top, _dir(a1), b.thigh)
        foot = _add(knee, _dir(a2), b.shin)
        j["leg_" + side] = (top, knee, foot)
    ground = max(j["leg_f"][2][1], j["leg_b"][2][1]) + 4
    lift = pose.get("lift", 0)
    dy = -ground - lift
    for k in ("leg_f", "leg_b"):
        j[k] = tuple((p[0], p[1] + dy) for p in j[k])
    hip = (hip[0], hip[1] + dy)
    j["hip"] = hip
    shoulder_y = hip[1] - b.torso
    j["shoulder_y"] = shoulder_y
    j["neck"] = (1.5, shoulder_y)
    head_ry = b.head_ry or b.head_r
    j["head"] = (3.0, shoulder_y - b.neck - head_ry * 0.86)
    for side, sx in (("f", 1), ("b", -1)):
        sh = (sx * (b.shoulder_w - b.arm_w * 0.45) + 2, shoulder_y + b.arm_w * 0.55)
        a1, a2 = pose["arm_" + side]
        elbow = _add(sh, _dir(a1), b.upper)
        hand = _add(elbow, _dir(a2), b.lower)
        j["arm_" + side] = (sh, elbow, hand)
    j["lift"] = lift
    return j


def _shoe(pen, b, foot, shade):
    colour = s.darker(b.shoes, 0.15) if shade else b.shoes
    x, y = foot
    cmds = (("M", (x - 8, y + 3)), ("C", (x - 9, y - 8), (x + 6, y - 9), (x + 12, y - 3)),
            ("C", (x + 19, y - 1), (x + 19, y + 5), (x + 12, y + 5)), ("L", (x - 6, y + 5)),
            ("Q", (x - 9, y + 5), (x - 8, y + 3)), ("Z",))
    return pen.shape(cmds, pen.grad(colour)) + pen.hi((x + 2, y - 4), 4, 1.6, 0.45, -10)


def _leg(pen, b, pts, shade):
    colour = s.darker(b.trousers, 0.18) if shade else b.trousers
    return pen.tube(pts, b.leg_w, colour) + _shoe(pen, b, pts[2], shade)


def _hand(pen, b, p, shade):
    colour = s.darker(b.skin, 0.12) if shade else b.skin
    return pen.circle(p, b.hand_r, pen.grad(colour)) + pen.hi((p[0] - 2 * pen.f, p[1] - 2.5), 2.2, 1.4, 0.5)


def _arm(pen, b, pts, shade, pointing=False):
    colour = b.sleeve or b.shirt
    colour = s.darker(colour, 0.18) if shade else colour
    out = pen.tube(pts, b.arm_w, colour)
    if pointing:  # one finger out along the forearm
        (ex, ey), (hx, hy) = pts[1], pts[2]
        d = math.hypot(hx - ex, hy - ey) or 1.0
        tip = (hx + (hx - ex) / d * b.hand_r * 1.9, hy + (hy - ey) / d * b.hand_r * 1.9)
        skin = s.darker(b.skin, 0.12) if shade else b.skin
        out += pen.line((("M", (hx, hy)), ("L", tip)), s.INK, b.hand_r * 0.8 + 2 * OL)
        out += pen.line((("M", (hx, hy)), ("L", tip)), skin, b.hand_r * 0.8)
    return out + _hand(pen, b, pts[2], shade)


def _torso(pen, b, j):
    hip, sy = j["hip"], j["shoulder_y"]
    sw, ww, bel = b.shoulder_w, b.waist_w, b.belly
    hy = hip[1] + 5
    r = min(10, sw * 0.5)
    cmds = (("M", (-sw, sy + r)), ("Q", (-sw, sy), (-sw + r, sy)), ("L", (sw - r, sy)), ("Q", (sw, sy), (sw, sy + r)),
            ("C", (sw + bel, sy + b.torso * 0.45), (ww + bel, hy - 6), (ww, hy)),
            ("Q", (0, hy + 5), (-ww, hy)),
            ("C", (-ww - bel * 0.4, hy - 8), (-sw - bel * 0.3, sy + b.torso * 0.45), (-sw, sy + r)), ("Z",))
    return pen.shape(cmds, pen.grad(b.shirt))


# Faces. Everything is relative to the head's centre c and radius r; the
# face sits a little forward for the three-quarter view.
def _eye(pen, c, rx, ry, look, lid=0.0, closed=False, pupil=0.42, happy_arc=False, lid_colour=s.INK):
    out = ""
    if closed or happy_arc:
        if happy_arc:  # ^ shaped closed eye
            cmds = (("M", (c[0] - rx, c[1] + ry * 0.3)), ("Q", (c[0], c[1] - ry * 0.9), (c[0] + rx, c[1] + ry * 0.3)))
        else:
            cmds = (("M", (c[0] - rx, c[1])), ("Q", (c[0], c[1] + ry * 0.6), (c[0] + rx, c[1])))
        return pen.line(cmds, s.INK, OL * 1.4)
    out += pen.ellipse(c, rx, ry, "#ffffff", OL * 0.9)
    pr = min(rx, ry) * pupil * 1.6
    pc = (c[0] + look[0] * rx * 0.35, c[1] + look[1] * ry * 0.3)
    out += pen.circle(pc, pr, "#1a1430", 0)
    out += '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="#ffffff"/>' % (pc[0] * pen.f - pr * 0.35, pc[1] - pr * 0.4, pr * 0.38)
    if lid > 0:  # a heavy lid drawn over the top of the eye
        top = c[1] - ry
        cmds = (("M", (c[0] - rx - 0.5, c[1] - ry * 0.2)), ("Q", (c[0] - rx, top - 1), (c[0], top - 1)),
                ("Q", (c[0] + rx, top - 1), (c[0] + rx + 0.5, c[1] - ry * 0.2)),
                ("Q", (c[0], c[1] - ry * 1.0 + 2 * ry * lid), (c[0] - rx - 0.5, c[1] - ry * 0.2)), ("Z",))
        out += pen.shape(cmds, lid_colour, OL * 0.9)
    return out


def _brow(pen, c, w, angle, width):
    """A short thick brow; angle > 0 raises its inner end (worry)."""
    dx, dy = math.cos(math.radians(angle)) * w / 2, math.sin(math.radians(angle)) * w / 2
    return pen.line((("M", (c[0] - dx, c[1] + dy)), ("Q", (c[0], c[1] - w * 0.12), (c[0] + dx, c[1] - dy))),
                    s.INK, width)


def _face(pen, b, c, r, expr):
    ry = b.head_ry or r
    fx = c[0] + r * 0.2
    ey = c[1] - ry * 0.02
    out = ""
    # Cheeks first, under the eyes.
    if b.blush and not b.zombie:
        for side in (-1, 1):
            out += pen.ellipse((fx + side * r * 0.45, c[1] + ry * 0.3), r * 0.14, r * 0.08, "#ff6a6a", 0,
                               extra='opacity="0.35"')
    look = {"scared": (-0.6, 0.1), "surprised": (0.2, -0.4), "sad": (0.2, 0.6), "sleepy": (0.3, 0.3)}.get(expr, (0.5, 0))
    eye_rx, eye_ry = r * 0.17, r * 0.23
    size = (1.0, 1.0)
    if b.eyes == "odd":  # the zombies' mismatched eyes
        size = (0.78, 1.28)
    if expr in ("surprised", "scared"):
        eye_ry *= 1.12
    lid = 0.0
    if b.zombie:
        lid = 0.35
    if expr == "sleepy":
        lid = 0.55
    lid_colour = s.darker(b.skin, 0.12)
    pupil = 0.3 if expr in ("surprised", "scared") else 0.42
    for k, side in enumerate((-1, 1)):
        ec = (fx + side * r * 0.33, ey + (r * 0.04 if b.eyes == "odd" and side < 0 else 0))
        m = size[k]
        if expr == "joy" and not b.zombie:
            out += _eye(pen, ec, eye_rx * m, eye_ry * m, look, happy_arc=True)
        else:
            out += _eye(pen, ec, eye_rx * m, eye_ry * m, look, lid * (1.2 if side < 0 else 0.8), pupil=pupil,
                        lid_colour=lid_colour)
    # Brows: (angle, height) per expression.
    brow = {"happy": (-6, 0.34), "proud": (-14, 0.30), "joy": (-4, 0.46), "surprised": (-4, 0.52), "scared": (22, 0.45),
            "sad": (26, 0.38), "sleepy": (-2, 0.34)}.get(expr, (0, 0.36))
    bw = OL * (1.7 if b.zombie else 1.5)
    for side in (-1, 1):
        ang = -brow[0] * side
        out += _brow(pen, (fx + side * r * 0.33, ey - eye_ry - r * (brow[1] - 0.2) - r * 0.08), r * 0.3, ang, bw)
    # Nose: a little bump toward the front.
    nx, ny = fx + r * 0.06, c[1] + ry * 0.2
    out += pen.line((("M", (nx - r * 0.02, ny - r * 0.08)), ("Q", (nx + r * 0.12, ny + r * 0.02), (nx, ny + r * 0.06))),
                    s.darker(b.skin, 0.35), OL * 0.9)
    out += _mouth(pen, b, (fx + r * 0.02, c[1] + ry * 0.46), r, expr)
    if expr == "scared":  # a drop of sweat at the back of the brow
        dx, dy = c[0] - r * 0.55, c[1] - ry * 0.45
        out += pen.shape((("M", (dx, dy - 7)), ("Q", (dx + 5, dy + 1), (dx, dy + 3)), ("Q", (dx - 5, dy + 1), (dx, dy - 7)),
                          ("Z",)), "#bfe9ff", OL * 0.7)
    return out


def _mouth(pen, b, m, r, expr):
    x, y = m
    w = r * 0.28
    dark, tongue = "#4a1020", "#e0506a"
    if b.zombie and expr in ("happy", "proud", "walk", None):
        # A crooked stitched grin with one tooth.
        cmds = (("M", (x - w * 1.1, y - r * 0.06)), ("Q", (x - w * 0.2, y + r * 0.2), (x + w * 1.0, y - r * 0.1)))
        out = pen.line(cmds, s.INK, OL * 1.3)
        out += pen.shape((("M", (x + w * 0.1, y + r * 0.02)), ("L", (x + w * 0.1, y + r * 0.13)),
                          ("L", (x + w * 0.38, y + r * 0.1)), ("L", (x + w * 0.4, y - r * 0.0)), ("Z",)), "#fffbe8", OL * 0.7)
        for k in (-0.7, -0.25):
            px = x + w * k
            out += pen.line((("M", (px, y - r * 0.02)), ("L", (px + 1, y + r * 0.14))), s.INK, OL * 0.7)
        return out
    if expr in ("happy", "walk"):
        return pen.line((("M", (x - w, y - r * 0.05)), ("Q", (x, y + r * 0.2), (x + w, y - r * 0.07))), s.INK, OL * 1.3)
    if expr == "proud":
        cmds = (("M", (x - w * 0.9, y)), ("Q", (x + w * 0.1, y + r * 0.13), (x + w * 1.05, y - r * 0.13)))
        return pen.line(cmds, s.INK, OL * 1.3) + pen.line((("M", (x + w * 0.95, y - r * 0.2)), ("L", (x + w * 1.15, y - r * 0.07))),
                                                           s.INK, OL * 1.0)
    if expr == "joy":
        cmds = (("M", (x - w * 1.15, y - r * 0.1)), ("Q", (x, y - r * 0.03), (x + w * 1.15, y - r * 0.1)),
                ("Q", (x + w * 0.9, y + r * 0.42), (x, y + r * 0.4)), ("Q", (x - w * 0.9, y + r * 0.42), (x - w * 1.15, y - r * 0.1)),
                ("Z",))
        out = pen.shape(cmds, dark, OL * 1.1)
        out += pen.shape((("M", (x - w * 0.5, y + r * 0.3)), ("Q", (x, y + r * 0.18), (x + w * 0.5, y + r * 0.3)),
                          ("Q", (x, y + r * 0.42), (x - w * 0.5, y + r * 0.3)), ("Z",)), tongue, 0)
        out += pen.shape((("M", (x - w * 0.95, y - r * 0.08)), ("Q", (x, y - r * 0.02), (x + w * 0.95, y - r * 0.08)),
                          ("L", (x + w * 0.85, y + r * 0.03)), ("Q", (x, y + r * 0.08), (x - w * 0.85, y + r * 0.03)), ("Z",)),
                         "#ffffff", 0)
        return out
    if expr == "surprised":
        return pen.ellipse((x, y + r * 0.08), r * 0.1, r * 0.14, dark, OL * 1.1)
    if expr == "scared":
        cmds = (("M", (x - w, y)), ("Q", (x, y - r * 0.08), (x + w, y)), ("L", (x + w * 0.9, y + r * 0.18)),
                ("Q", (x, y + r * 0.12), (x - w * 0.9, y + r * 0.18)), ("Z",))
        out = pen.shape(cmds, "#ffffff", OL * 1.1)
        out += pen.line((("M", (x - w * 0.9, y + r * 0.09)), ("L", (x - w * 0.45, y + r * 0.04)), ("L", (x, y + r * 0.11)),
                         ("L", (x + w * 0.45, y + r * 0.04)), ("L", (x + w * 0.9, y + r * 0.09))), s.INK, OL * 0.6)
        return out
    if expr == "sad":
        return pen.line((("M", (x - w * 0.8, y + r * 0.08)), ("Q", (x, y - r * 0.08), (x + w * 0.8, y + r * 0.08))),
                        s.INK, OL * 1.3)
    # sleepy and anything else: a small straight mouth
    return pen.line((("M", (x - w * 0.5, y + r * 0.03)), ("L", (x + w * 0.5, y))), s.INK, OL * 1.2)


def _head(pen, b, j, expr, costume):
    c, r = j["head"], b.head_r
    ry = b.head_ry or r
    out = costume(pen, b, j, "head_back")
    # Neck under the head.
    n = j["neck"]
    out += pen.tube(((n[0], n[1] + 2), (n[0] + 0.5, n[1] - b.neck * 0.5), (n[0] + 1, n[1] - b.neck - 4)), r * 0.38,
                    s.darker(b.skin, 0.1))
    if b.zombie:  # a lumpy skull
        cmds = (("M", (c[0] - r, c[1] + ry * 0.05)), ("C", (c[0] - r * 1.05, c[1] - ry * 0.7), (c[0] - r * 0.4, c[1] - ry * 1.05),
                                                      (c[0] + r * 0.05, c[1] - ry * 0.98)),
                ("C", (c[0] + r * 0.55, c[1] - ry * 1.06), (c[0] + r * 1.04, c[1] - ry * 0.6), (c[0] + r * 1.0, c[1] + ry * 0.05)),
                ("C", (c[0] + r * 1.0, c[1] + ry * 0.75), (c[0] + r * 0.55, c[1] + ry * 1.0), (c[0] + r * 0.05, c[1] + ry * 0.98)),
                ("C", (c[0] - r * 0.6, c[1] + ry * 0.98), (c[0] - r * 0.98, c[1] + ry * 0.7), (c[0] - r, c[1] + ry * 0.05)), ("Z",))
        out += pen.shape(cmds, pen.grad(b.skin))
    else:
        out += pen.ellipse(c, r, ry, pen.grad(b.skin))
        # An ear on the back edge of the head, the face turned a little away.
        ex, ey = c[0] - r * 0.86, c[1] + ry * 0.12
        ear = pen.ellipse((ex, ey), r * 0.15, r * 0.2, pen.grad(b.skin), OL)
        ear += pen.line((("M", (ex + r * 0.03, ey - r * 0.09)), ("Q", (ex - r * 0.07, ey), (ex + r * 0.03, ey + r * 0.09))),
                        s.darker(b.skin, 0.3), OL * 0.8)
        out += ear
    out += costume(pen, b, j, "hair")
    out += pen.hi((c[0] - r * 0.45, c[1] - ry * 0.5), r * 0.22, r * 0.1, 0.45)
    out += _face(pen, b, c, r, expr)
    out += costume(pen, b, j, "head_front")
    return pen.group(out, j.get("tilt", 0), (c[0], c[1] + ry * 0.7))


def _no_costume(pen, b, j, layer):
    return ""


def _draw(pen, b, pose_name, expr, with_item):
    pose = dict(ZOMBIE_POSES.get(pose_name, POSES[pose_name]) if b.zombie else POSES[pose_name])
    j = _joints(b, pose)
    j["tilt"] = pose.get("tilt", 0)
    j["pose"] = pose_name
    costume = b.costume or _no_costume
    hip = j["hip"]
    lean = pose.get("lean", 0)
    item_hand = pose.get("item_hand", "f")
    item = b.item if with_item else None
    behind, front = ("", "")
    if item:
        behind, front = item(pen, j["arm_" + item_hand][2], b, pose_name, j)
    # Back to front: things behind the body, the far arm, the legs, the
    # torso and its costume, the head, the near arm and what it holds.
    upper_back = costume(pen, b, j, "back")
    if item_hand == "b":
        upper_back_arm = behind + _arm(pen, b, j["arm_b"], True) + front
    else:
        upper_back_arm = _arm(pen, b, j["arm_b"], True)
    legs = _leg(pen, b, j["leg_b"], True) + _leg(pen, b, j["leg_f"], False) + costume(pen, b, j, "legs")
    torso = _torso(pen, b, j) + costume(pen, b, j, "torso")
    head = _head(pen, b, j, expr, costume)
    front_arm = (behind if item_hand == "f" else "") + _arm(pen, b, j["arm_f"], False, pose.get("pointing", False)) + \
        (front if item_hand == "f" else "") + costume(pen, b, j, "front")
    if pose.get("back_arm_front"):
        upper = (pen.group(upper_back, lean, hip) + legs +
                 pen.group(torso + head + upper_back_arm + front_arm, lean, hip))
    else:
        upper = (pen.group(upper_back + upper_back_arm, lean, hip) + legs +
                 pen.group(torso + head + front_arm, lean, hip))
    return upper, j


# Signature items. Each returns what goes behind the hand and what goes in
# front of it (the hand grips the handle between the two).
def _lantern(pen, hand, b, pose, j):
    x, y = hand
    top = y + 4
    glow = '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s"/>' % (x * pen.f, top + 24, 46 * pen.glow_scale,
                                                                 pen.glow(s.AMBER, 0.55))
    frame = s.darker("#6a4a2a", 0.1)
    behind = glow
    behind += pen.line((("M", (x - 6, top + 6)), ("Q", (x, top - 12), (x + 6, top + 6))), s.INK, OL * 2.6)
    behind += pen.line((("M", (x - 6, top + 6)), ("Q", (x, top - 12), (x + 6, top + 6))), "#8a6a3a", OL * 1.2)
    # Cap, glass, base.
    behind += pen.shape((("M", (x - 10, top + 12)), ("L", (x - 6, top + 5)), ("L", (x + 6, top + 5)), ("L", (x + 10, top + 12)),
                         ("Z",)), pen.grad(frame))
    behind += pen.shape((("M", (x - 11, top + 12)), ("L", (x + 11, top + 12)), ("Q", (x + 14, top + 24), (x + 11, top + 36)),
                         ("L", (x - 11, top + 36)), ("Q", (x - 14, top + 24), (x - 11, top + 12)), ("Z",)),
                        pen.grad("#ffd07a", "#fff6d0", s.AMBER))
    behind += pen.shape((("M", (x, top + 18)), ("Q", (x + 5, top + 25), (x + 2.5, top + 31)), ("Q", (x, top + 33), (x - 2.5, top + 31)),
                         ("Q", (x - 5, top + 25), (x, top + 18)), ("Z",)), s.PUMPKIN, 0)
    behind += pen.ellipse((x, top + 28), 2.2, 3, "#fffbe0", 0)
    for bx in (-6, 6):
        behind += pen.line((("M", (x + bx, top + 12)), ("L", (x + bx, top + 36))), frame, OL * 1.2)
    behind += pen.shape((("M", (x - 12, top + 36)), ("L", (x + 12, top + 36)), ("L", (x + 9, top + 41)), ("L", (x - 9, top + 41)),
                         ("Z",)), pen.grad(frame))
    behind += pen.hi((x - 6, top + 18), 2, 5, 0.7, 10)
    return behind, ""


def _mug(pen, hand, b, pose, j):
    x, y = hand
    body = pen.shape((("M", (x - 3, y - 16)), ("L", (x + 15, y - 16)), ("L", (x + 14, y + 8)), ("Q", (x + 6, y + 11), (x - 2, y + 8)),
                      ("Z",)), pen.grad("#c9e6f0", "#ffffff", "#7aa0b0"))
    body += pen.shape((("M", (x - 1, y - 10)), ("L", (x + 13, y - 10)), ("L", (x + 12.5, y + 6)), ("Q", (x + 6, y + 8), (x, y + 6)),
                       ("Z",)), pen.grad(s.AMBER, "#ffe0a0", "#c8701a"), 0)
    body += pen.shape((("M", (x - 5, y - 16)), ("Q", (x - 4, y - 23), (x + 4, y - 21)), ("Q", (x + 10, y - 26), (x + 16, y - 19)),
                       ("Q", (x + 19, y - 15), (x + 15, y - 14)), ("L", (x - 3, y - 14)), ("Z",)), "#fffdf5", OL)
    return "", body


def _duster(pen, hand, b, pose, j):
    x, y = hand
    d = _dir(150 if pose in ("stand", "walk") else 175)
    tip = (x + d[0] * 40, y + d[1] * 40)
    out = pen.line((("M", (x - d[0] * 6, y - d[1] * 6)), ("L", tip)), s.INK, 6.5)
    out += pen.line((("M", (x - d[0] * 6, y - d[1] * 6)), ("L", tip)), "#8a5a30", 3.5)
    for k in range(7):
        a = -60 + k * 20
        dd = _dir(150 + a if pose in ("stand", "walk") else 175 + a)
        out += pen.ellipse(_add(tip, dd, 9), 9, 4, ["#ff8fb0", "#ffd0e0", "#c86aa0"][k % 3], OL * 0.8,
                           rotate=-math.degrees(math.atan2(dd[0], dd[1])) + 90)
    return out, ""


def _potion(pen, hand, b, pose, j):
    x, y = hand
    glow = '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s"/>' % (x * pen.f, y - 14, 30 * pen.glow_scale,
                                                                 pen.glow(s.TOXIC, 0.5))
    out = glow
    out += pen.shape((("M", (x - 3, y - 30)), ("L", (x + 3, y - 30)), ("L", (x + 3, y - 22)), ("Q", (x + 13, y - 16), (x + 12, y - 6)),
                      ("Q", (x + 11, y + 4), (x, y + 4)), ("Q", (x - 11, y + 4), (x - 12, y - 6)), ("Q", (x - 13, y - 16), (x - 3, y - 22)),
                      ("Z",)), pen.grad("#b7ffa0", "#eaffd8", "#2a9a30"))
    out += pen.shape((("M", (x - 4, y - 36)), ("L", (x + 4, y - 36)), ("L", (x + 3.5, y - 29)), ("L", (x - 3.5, y - 29)), ("Z",)),
                     "#8a5a30", OL * 0.8)
    out += pen.hi((x - 6, y - 12), 2, 4, 0.8, 20)
    for bx, by, br in ((-3, -8, 2.2), (3, -3, 1.6), (1, -14, 1.2)):
        out += pen.circle((x + bx, y + by), br, "#ffffff", 0, extra='opacity="0.7"')
    return out, ""


def _pitchfork(pen, hand, b, pose, j):
    x, y = hand
    top, bottom = (x + 2, y - 78), (x - 2, y + 44)
    out = pen.line((("M", bottom), ("L", top)), s.INK, 6.5) + pen.line((("M", bottom), ("L", top)), "#a07040", 3.5)
    tines = pen.line((("M", (top[0] - 10, top[1] - 16)), ("L", (top[0] - 10, top[1])), ("Q", (top[0], top[1] + 6), (top[0] + 10, top[1])),
                      ("L", (top[0] + 10, top[1] - 16)), ("M", (top[0], top[1] - 18)), ("L", (top[0], top[1] + 3))), s.INK, 5)
    tines += pen.line((("M", (top[0] - 10, top[1] - 16)), ("L", (top[0] - 10, top[1])), ("Q", (top[0], top[1] + 6), (top[0] + 10, top[1])),
                       ("L", (top[0] + 10, top[1] - 16)), ("M", (top[0], top[1] - 18)), ("L", (top[0], top[1] + 3))), "#b8b8c8", 2.2)
    return out + tines, ""


def _basket(pen, hand, b, pose, j):
    x, y = hand
    out = pen.line((("M", (x - 14, y + 14)), ("Q", (x, y - 10), (x + 14, y + 14))), s.INK, 5)
    out += pen.line((("M", (x - 14, y + 14)), ("Q", (x, y - 10), (x + 14, y + 14))), "#c89a5a", 2.5)
    out += pen.ellipse((x - 5, y + 12), 6, 5, pen.grad("#e04030"), OL * 0.8)
    out += pen.ellipse((x + 5, y + 11), 6, 5, pen.grad(s.PUMPKIN), OL * 0.8)
    out += pen.shape((("M", (x - 17, y + 13)), ("L", (x + 17, y + 13)), ("L", (x + 13, y + 30)), ("L", (x - 13, y + 30)), ("Z",)),
                     pen.grad("#c89a5a"))
    for k in range(3):
        out += pen.line((("M", (x - 15 + k, y + 18 + k * 4)), ("L", (x + 15 - k, y + 18 + k * 4))), s.darker("#c89a5a", 0.35), 1)
    return "", out


def _jack(pen, hand, b, pose, j):
    x, y = hand
    c = (x, y + 13)
    out = pen.line((("M", (x - 11, y + 8)), ("Q", (x, y - 6), (x + 11, y + 8))), s.INK, 1.6)
    out += pen.ellipse(c, 15, 12, pen.grad(s.PUMPKIN), OL)
    out += pen.line((("M", (c[0], c[1] - 11)), ("Q", (c[0] - 4, c[1]), (c[0], c[1] + 11))), s.darker(s.PUMPKIN, 0.3), 1)
    out += pen.shape((("M", (c[0] - 8, c[1] - 4)), ("L", (c[0] - 4, c[1] - 8)), ("L", (c[0] - 1, c[1] - 3)), ("Z",)), s.AMBER, 0.8)
    out += pen.shape((("M", (c[0] + 8, c[1] - 4)), ("L", (c[0] + 4, c[1] - 8)), ("L", (c[0] + 2, c[1] - 3)), ("Z",)), s.AMBER, 0.8)
    out += pen.shape((("M", (c[0] - 8, c[1] + 3)), ("Q", (c[0], c[1] + 9), (c[0] + 9, c[1] + 3)), ("Q", (c[0], c[1] + 5), (c[0] - 8, c[1] + 3)),
                      ("Z",)), s.AMBER, 0.8)
    out += pen.line((("M", (c[0] + 1, c[1] - 12)), ("Q", (c[0] + 2, c[1] - 16), (c[0] + 5, c[1] - 17))), "#3a6a2a", 2.4)
    return "", out


# Costumes: each is called once per layer ("back", "legs", "torso",
# "head_back", "hair", "head_front", "front") and returns SVG for it.
SCARF_HANGS = ("scared", "sit")


def _hero_costume(pen, b, j, layer):
    c, r = j["head"], b.head_r
    sy = j["shoulder_y"]
    orange = s.PUMPKIN
    if layer == "back" and j.get("pose") in SCARF_HANGS:
        # Standing still and shrinking back, the scarf's tail hangs down the back.
        cmds = (("M", (-6, sy + 1)), ("C", (-22, sy + 2), (-32, sy + 12), (-31, sy + 40)), ("L", (-20, sy + 42)),
                ("C", (-20, sy + 22), (-14, sy + 12), (-4, sy + 12)), ("Z",))
        out = pen.shape(cmds, pen.grad(s.darker(orange, 0.08)))
        for k in (0, 1):  # fringe
            fx = -30 + k * 6
            out += pen.line((("M", (fx, sy + 40)), ("L", (fx - 1, sy + 47))), s.INK, 3.6)
            out += pen.line((("M", (fx, sy + 40)), ("L", (fx - 1, sy + 47))), orange, 1.8)
        return out
    if layer == "back":
        # The long scarf tail streams out behind.
        lift = j["lift"]
        wave = 6 + lift * 0.4
        cmds = (("M", (-4, sy + 2)), ("C", (-24, sy + 4), (-34, sy + 14 - wave), (-50, sy + 10 - wave)),
                ("L", (-54, sy + 22 - wave)), ("C", (-38, sy + 26 - wave * 0.6), (-24, sy + 20), (-6, sy + 14)), ("Z",))
        out = pen.shape(cmds, pen.grad(s.darker(orange, 0.08)))
        for k in (0, 1):  # fringe
            fx = -50 - k * 3
            out += pen.line((("M", (fx, sy + 11 - wave + k * 6)), ("L", (fx - 7, sy + 12 - wave + k * 7))), s.INK, 3.6)
            out += pen.line((("M", (fx, sy + 11 - wave + k * 6)), ("L", (fx - 7, sy + 12 - wave + k * 7))), orange, 1.8)
        return out
    if layer == "torso":
        hip = j["hip"]
        out = ""
        # Satchel strap across the chest, the bag at the back hip.
        out += pen.line((("M", (16, sy + 2)), ("L", (-16, hip[1] - 4))), s.INK, 6.5)
        out += pen.line((("M", (16, sy + 2)), ("L", (-16, hip[1] - 4))), "#8a5a30", 3.6)
        out += pen.shape((("M", (-30, hip[1] - 14)), ("L", (-10, hip[1] - 14)), ("L", (-11, hip[1] + 4)), ("Q", (-20, hip[1] + 8), (-29, hip[1] + 4)),
                          ("Z",)), pen.grad("#8a5a30"))
        out += pen.shape((("M", (-30, hip[1] - 14)), ("L", (-10, hip[1] - 14)), ("L", (-12, hip[1] - 5)), ("L", (-28, hip[1] - 5)), ("Z",)),
                         pen.grad("#a06a3a"), OL * 0.8)
        # Jacket buttons and a belt.
        out += pen.line((("M", (-b.waist_w + 1, hip[1] - 2)), ("Q", (0, hip[1] + 2), (b.waist_w - 1, hip[1] - 2))), s.INK, 5)
        out += pen.line((("M", (-b.waist_w + 1, hip[1] - 2)), ("Q", (0, hip[1] + 2), (b.waist_w - 1, hip[1] - 2))), "#5a3520", 3)
        for k in range(2):
            out += pen.circle((8, sy + 20 + k * 12), 2, s.BONE, OL * 0.6)
        # The scarf wrapped round the neck.
        out += pen.shape((("M", (-20, sy - 3)), ("Q", (2, sy + 6), (22, sy - 3)), ("L", (23, sy + 6)), ("Q", (2, sy + 16), (-21, sy + 6)),
                          ("Z",)), pen.grad(orange))
        out += pen.shape((("M", (8, sy + 6)), ("L", (16, sy + 7)), ("L", (18, sy + 30)), ("L", (9, sy + 29)), ("Z",)),
                         pen.grad(orange))
        for k in range(3):
            out += pen.line((("M", (-16 + k * 13, sy + 2 + (k == 1) * 3)), ("L", (-14 + k * 13, sy + 9 + (k == 1) * 3))),
                            s.darker(orange, 0.3), 1.2)
        return out
    if layer == "hair":
        # Chestnut fringe under the cap.
        ry = r
        out = pen.shape((("M", (c[0] - r * 0.95, c[1] - ry * 0.1)), ("Q", (c[0] - r * 0.9, c[1] - ry * 0.6), (c[0] - r * 0.3, c[1] - ry * 0.62)),
                         ("L", (c[0] + r * 0.05, c[1] - ry * 0.28)), ("L", (c[0] + r * 0.2, c[1] - ry * 0.55)), ("L", (c[0] + r * 0.45, c[1] - ry * 0.3)),
                         ("L", (c[0] + r * 0.6, c[1] - ry * 0.55)), ("L", (c[0] + r * 0.95, c[1] - ry * 0.38)),
                         ("Q", (c[0] + r * 0.6, c[1] - ry * 0.95), (c[0], c[1] - ry * 0.9)),
                         ("Q", (c[0] - r * 0.8, c[1] - ry * 0.8), (c[0] - r * 0.95, c[1] - ry * 0.1)), ("Z",)), pen.grad("#8a4524"))
        return out
    if layer == "head_front":
        # The pumpkin-orange knit cap: folded brim, dome, a floppy tip with a bobble.
        ry = r
        by = c[1] - ry * 0.5
        tip_sway = 4
        dome = (("M", (c[0] - r * 0.98, by)), ("Q", (c[0] - r * 1.0, c[1] - ry * 1.25), (c[0] - r * 0.1, c[1] - ry * 1.2)),
                ("Q", (c[0] - r * 0.45, c[1] - ry * 1.55), (c[0] - r * 1.05, c[1] - ry * 1.5 - tip_sway)),
                ("Q", (c[0] - r * 0.3, c[1] - ry * 1.75), (c[0] + r * 0.35, c[1] - ry * 1.12)),
                ("Q", (c[0] + r * 0.95, c[1] - ry * 0.9), (c[0] + r * 0.98, by)), ("Z",))
        out = pen.shape(dome, pen.grad(orange))
        for k in range(4):  # knit ribs
            x0 = c[0] - r * 0.6 + k * r * 0.42
            out += pen.line((("M", (x0, by - 2)), ("Q", (x0 + r * 0.05, by - ry * 0.35), (x0 + r * 0.02 + (k - 1.5) * 2, by - ry * 0.6))),
                            s.darker(orange, 0.28), 1.1)
        brim = (("M", (c[0] - r * 1.05, by - 3)), ("Q", (c[0], by - ry * 0.22), (c[0] + r * 1.05, by - 3)), ("L", (c[0] + r * 1.04, by + 7)),
                ("Q", (c[0], by - ry * 0.1 + 8), (c[0] - r * 1.04, by + 8)), ("Z",))
        out += pen.shape(brim, pen.grad(s.darker(orange, 0.12)))
        out += pen.circle((c[0] - r * 1.1, c[1] - ry * 1.5 - tip_sway), 7.5, pen.grad(s.BONE))
        out += pen.hi((c[0] - r * 0.5, c[1] - ry * 1.0), 5, 2, 0.5)
        return out
    return ""


def _zombie_costume(kind):
    def costume(pen, b, j, layer):
        c, r = j["head"], b.head_r
        ry = b.head_ry or r
        sy, hip = j["shoulder_y"], j["hip"]
        out = ""
        if kind == 0:
            if layer == "torso":
                # Torn hem and a patch on the shirt, a rope belt.
                out += pen.shape((("M", (-b.waist_w, hip[1] - 6)), ("L", (-b.waist_w + 6, hip[1] + 6)), ("L", (-b.waist_w + 11, hip[1] - 1)),
                                  ("L", (-2, hip[1] + 9)), ("L", (5, hip[1])), ("L", (12, hip[1] + 8)), ("L", (b.waist_w, hip[1] - 5)), ("Z",)),
                                 pen.grad(b.shirt), OL)
                out += pen.shape((("M", (4, sy + 16)), ("L", (16, sy + 14)), ("L", (17, sy + 26)), ("L", (5, sy + 27)), ("Z",)),
                                 pen.grad("#6a8a4a"), OL * 0.8)
                for k in range(3):
                    out += pen.line((("M", (6 + k * 4, sy + 13)), ("L", (6 + k * 4, sy + 17))), s.INK, 0.9)
                out += pen.line((("M", (-b.waist_w, hip[1] - 12)), ("L", (b.waist_w, hip[1] - 12))), "#a08a5a", 3)
            elif layer == "hair":
                out += pen.line((("M", (c[0] - r * 0.1, c[1] - ry * 0.96)), ("Q", (c[0] - r * 0.1, c[1] - ry * 1.4), (c[0] + r * 0.35, c[1] - ry * 1.4))),
                                s.INK, 4.2)
                out += pen.line((("M", (c[0] - r * 0.3, c[1] - ry * 0.93)), ("Q", (c[0] - r * 0.45, c[1] - ry * 1.3), (c[0] - r * 0.2, c[1] - ry * 1.35))),
                                s.INK, 3.4)
            elif layer == "head_front":
                # Stitches across the brow.
                out += pen.line((("M", (c[0] - r * 0.6, c[1] - ry * 0.62)), ("Q", (c[0] - r * 0.2, c[1] - ry * 0.72), (c[0] + r * 0.1, c[1] - ry * 0.66))),
                                s.darker(b.skin, 0.45), 1.2)
                for k in range(4):
                    x0 = c[0] - r * 0.5 + k * r * 0.18
                    out += pen.line((("M", (x0, c[1] - ry * 0.76)), ("L", (x0 + 1, c[1] - ry * 0.58))), s.darker(b.skin, 0.45), 1)
        elif kind == 1:
            if layer == "torso":
                # Overalls with a bib, straps and a patch.
                ov = "#4a6aa8"
                out += pen.shape((("M", (-14, sy + 18)), ("L", (16, sy + 18)), ("L", (17, hip[1] - 4)), ("L", (-15, hip[1] - 4)), ("Z",)),
                                 pen.grad(ov), OL)
                out += pen.shape((("M", (-b.waist_w - 2, hip[1] - 12)), ("C", (-b.waist_w - 4, hip[1]), (b.waist_w + 4, hip[1]),
                                                                          (b.waist_w + 2, hip[1] - 12)),
                                  ("L", (b.waist_w + 6, hip[1] + 8)), ("Q", (0, hip[1] + 14), (-b.waist_w - 5, hip[1] + 8)), ("Z",)),
                                 pen.grad(ov), OL)
                for sx in (-1, 1):
                    out += pen.line((("M", (sx * 13, sy + 19)), ("L", (sx * 17, sy + 1))), s.INK, 6)
                    out += pen.line((("M", (sx * 13, sy + 19)), ("L", (sx * 17, sy + 1))), ov, 3.6)
                    out += pen.circle((sx * 13, sy + 20), 2.2, s.BONE, OL * 0.6)
                out += pen.shape((("M", (-6, sy + 26)), ("L", (8, sy + 25)), ("L", (8, sy + 37)), ("L", (-6, sy + 37)), ("Z",)),
                                 pen.grad("#c8a040"), OL * 0.8)
            elif layer == "legs":
                pass
            elif layer == "head_front":
                # A bandage round the head with its knot and one loose end.
                bw = "#efe6d0"
                out += pen.shape((("M", (c[0] - r * 1.0, c[1] - ry * 0.5)), ("Q", (c[0], c[1] - ry * 0.86), (c[0] + r * 1.0, c[1] - ry * 0.48)),
                                  ("L", (c[0] + r * 0.98, c[1] - ry * 0.28)), ("Q", (c[0], c[1] - ry * 0.62), (c[0] - r * 1.02, c[1] - ry * 0.28)),
                                  ("Z",)), pen.grad(bw))
                k = (c[0] - r * 0.98, c[1] - ry * 0.4)
                out += pen.shape((("M", k), ("Q", (k[0] - 10, k[1] - 12), (k[0] - 16, k[1] - 4)), ("Q", (k[0] - 10, k[1] + 2), k), ("Z",)),
                                 pen.grad(bw), OL)
                out += pen.shape((("M", k), ("Q", (k[0] - 14, k[1] + 4), (k[0] - 15, k[1] + 14)), ("Q", (k[0] - 6, k[1] + 8), k), ("Z",)),
                                 pen.grad(bw), OL)
                out += pen.line((("M", (c[0] - r * 0.5, c[1] - ry * 0.56)), ("L", (c[0] - r * 0.2, c[1] - ry * 0.62))), "#c8b89a", 1)
        elif kind == 2:
            if layer == "torso":
                # A red coat open over a pale shirt, and a big bow tie.
                coat = "#9a2a3a"
                for sx in (-1, 1):
                    out += pen.shape((("M", (sx * 4, sy)), ("L", (sx * b.shoulder_w, sy + 4)), ("C", (sx * (b.shoulder_w + b.belly), sy + 22),
                                                                                                 (sx * (b.waist_w + 4), hip[1] - 4),
                                                                                                 (sx * (b.waist_w + 2), hip[1] + 10)),
                                      ("L", (sx * 6, hip[1] + 8)), ("L", (sx * 7, sy + 22)), ("Z",)), pen.grad(coat), OL)
                bt = (2, sy + 4)
                out += pen.shape((("M", bt), ("L", (bt[0] - 12, bt[1] - 7)), ("L", (bt[0] - 12, bt[1] + 7)), ("Z",)), pen.grad("#e03040"), OL)
                out += pen.shape((("M", bt), ("L", (bt[0] + 12, bt[1] - 7)), ("L", (bt[0] + 12, bt[1] + 7)), ("Z",)), pen.grad("#e03040"), OL)
                out += pen.circle(bt, 3.2, pen.grad("#c02030"), OL)
            elif layer == "head_front":
                # A battered top hat, tipped back, with a dent and a moth hole.
                hat = "#2c2438"
                hx, hy = c[0] - r * 0.1, c[1] - ry * 0.78
                out += pen.group(
                    pen.shape((("M", (hx - r * 1.05, hy + 2)), ("Q", (hx, hy - 8), (hx + r * 1.05, hy + 2)), ("Q", (hx, hy + 7), (hx - r * 1.05, hy + 2)),
                               ("Z",)), pen.grad(hat)) +
                    pen.shape((("M", (hx - r * 0.62, hy)), ("L", (hx - r * 0.58, hy - r * 1.05)), ("Q", (hx - r * 0.2, hy - r * 0.95), (hx, hy - r * 1.08)),
                               ("Q", (hx + r * 0.3, hy - r * 1.15), (hx + r * 0.6, hy - r * 1.08)), ("L", (hx + r * 0.64, hy)),
                               ("Q", (hx, hy + 4), (hx - r * 0.62, hy)), ("Z",)), pen.grad(hat)) +
                    pen.shape((("M", (hx - r * 0.61, hy - 10)), ("Q", (hx, hy - 6), (hx + r * 0.63, hy - 10)), ("L", (hx + r * 0.63, hy - 3)),
                               ("Q", (hx, hy + 1), (hx - r * 0.62, hy - 3)), ("Z",)), pen.grad("#7a3aa0"), OL * 0.8) +
                    pen.circle((hx + r * 0.25, hy - r * 0.7), 2.4, "#0d0a14", 0) +
                    pen.hi((hx - r * 0.35, hy - r * 0.75), 2, 7, 0.35, 0), -14, (hx, hy))
                # A flower stuck in the hat band.
                fc = (hx + r * 0.5, hy - 8)
                for k in range(5):
                    a = math.radians(k * 72)
                    out += pen.circle((fc[0] + 3.6 * math.cos(a), fc[1] + 3.6 * math.sin(a)), 3, "#ffe04a", OL * 0.6)
                out += pen.circle(fc, 2.6, s.PUMPKIN, OL * 0.6)
        return out
    return costume


def _bartender_costume(pen, b, j, layer):
    c, r = j["head"], b.head_r
    ry = b.head_ry or r
    sy, hip = j["shoulder_y"], j["hip"]
    out = ""
    if layer == "torso":
        vest = "#a8343a"
        for sx in (-1, 1):
            out += pen.shape((("M", (sx * 6, sy + 2)), ("L", (sx * b.shoulder_w * 0.8, sy + 3)), ("C", (sx * (b.shoulder_w + b.belly * 0.9), sy + 22),
                                                                                                 (sx * (b.waist_w + b.belly * 0.7), hip[1] - 10),
                                                                                                 (sx * b.waist_w, hip[1] - 2)),
                              ("L", (sx * 3, hip[1] + 2)), ("L", (sx * 3, sy + 18)), ("Z",)), pen.grad(vest), OL)
        for k in range(3):
            out += pen.circle((3, sy + 24 + k * 10), 1.8, s.AMBER, OL * 0.5)
        # Apron from the waist down.
        out += pen.shape((("M", (-b.waist_w + 2, hip[1] - 6)), ("L", (b.waist_w - 1, hip[1] - 6)), ("L", (b.waist_w + 2, hip[1] + 30)),
                          ("Q", (0, hip[1] + 34), (-b.waist_w - 1, hip[1] + 30)), ("Z",)), pen.grad("#f0ece0"), OL)
        out += pen.line((("M", (-b.waist_w + 2, hip[1] - 6)), ("L", (b.waist_w - 1, hip[1] - 6))), s.INK, 2)
        # The bow tie.
        bt = (3, sy + 2)
        out += pen.shape((("M", bt), ("L", (bt[0] - 9, bt[1] - 5)), ("L", (bt[0] - 9, bt[1] + 5)), ("Z",)), "#1a1420", OL)
        out += pen.shape((("M", bt), ("L", (bt[0] + 9, bt[1] - 5)), ("L", (bt[0] + 9, bt[1] + 5)), ("Z",)), "#1a1420", OL)
        # A towel over the far shoulder.
        out += pen.shape((("M", (-b.shoulder_w - 2, sy - 2)), ("L", (-b.shoulder_w + 10, sy - 2)), ("L", (-b.shoulder_w + 9, sy + 26)),
                          ("L", (-b.shoulder_w - 4, sy + 24)), ("Z",)), pen.grad("#e8f0f4"), OL)
        out += pen.line((("M", (-b.shoulder_w - 3, sy + 16)), ("L", (-b.shoulder_w + 9, sy + 17))), "#6aa0c0", 2)
    elif layer == "hair":
        # Bald on top, a dark fringe round the back.
        out += pen.shape((("M", (c[0] - r * 0.98, c[1] + ry * 0.1)), ("Q", (c[0] - r * 1.05, c[1] - ry * 0.45), (c[0] - r * 0.6, c[1] - ry * 0.55)),
                          ("L", (c[0] - r * 0.5, c[1] - ry * 0.1)), ("Q", (c[0] - r * 0.7, c[1] + ry * 0.1), (c[0] - r * 0.7, c[1] + ry * 0.3)),
                          ("Z",)), pen.grad("#2a1a18"))
        out += pen.hi((c[0] - r * 0.2, c[1] - ry * 0.8), r * 0.2, r * 0.08, 0.7, -15)
    elif layer == "head_front":
        # Handlebar moustache.
        mx, my = c[0] + r * 0.22, c[1] + ry * 0.33
        for sx in (-1, 1):
            out += pen.shape((("M", (mx, my - 2)), ("Q", (mx + sx * r * 0.3, my - 7), (mx + sx * r * 0.5, my)),
                              ("Q", (mx + sx * r * 0.62, my - 2), (mx + sx * r * 0.66, my - 8)),
                              ("Q", (mx + sx * r * 0.7, my + 4), (mx + sx * r * 0.45, my + 5)),
                              ("Q", (mx + sx * r * 0.2, my + 5), (mx, my + 2)), ("Z",)), pen.grad("#2a1a18"), OL)
    return out


def _keeper_costume(pen, b, j, layer):
    c, r = j["head"], b.head_r
    ry = b.head_ry or r
    sy, hip = j["shoulder_y"], j["hip"]
    out = ""
    if layer == "legs":
        # A long skirt hides the legs down to the ankles.
        top = hip[1] - 8
        fy = min(j["leg_f"][2][1], j["leg_b"][2][1]) - 6
        out += pen.shape((("M", (-b.waist_w, top)), ("L", (b.waist_w, top)), ("C", (b.waist_w + 8, top + 20), (b.waist_w + 14, fy - 10),
                                                                                  (b.waist_w + 16, fy)),
                          ("Q", (0, fy + 6), (-b.waist_w - 14, fy)), ("C", (-b.waist_w - 12, fy - 10), (-b.waist_w - 8, top + 20),
                                                                       (-b.waist_w, top)), ("Z",)), pen.grad("#3a6a5a"))
        for k in range(4):
            x0 = -b.waist_w - 6 + k * (b.waist_w * 2 + 12) / 3.0
            out += pen.line((("M", (x0 * 0.7, top + 10)), ("L", (x0, fy - 2))), s.darker("#3a6a5a", 0.3), 1.2)
    elif layer == "torso":
        # A shawl over the shoulders, fringed.
        sh = "#7a4a9a"
        out += pen.shape((("M", (-b.shoulder_w - 3, sy + 2)), ("Q", (0, sy - 6), (b.shoulder_w + 3, sy + 2)), ("L", (b.shoulder_w - 2, sy + 16)),
                          ("L", (2, sy + 32)), ("L", (-b.shoulder_w + 2, sy + 16)), ("Z",)), pen.grad(sh))
        for k in range(7):
            x0 = -b.shoulder_w + 3 + k * 3.8
            y0 = sy + 17 + k * 2.1 if k < 4 else sy + 32 - (k - 3) * 4
            out += pen.line((("M", (x0, y0)), ("L", (x0, y0 + 4))), s.darker(sh, 0.3), 1.2)
        out += pen.circle((2, sy + 6), 3, pen.grad(s.AMBER), OL * 0.7)
    elif layer == "head_back":
        # The grey bun at the back of the head.
        out += pen.circle((c[0] - r * 0.55, c[1] - ry * 0.85), r * 0.42, pen.grad("#c8c4d0"))
        out += pen.line((("M", (c[0] - r * 0.8, c[1] - ry * 0.95)), ("Q", (c[0] - r * 0.5, c[1] - ry * 1.1), (c[0] - r * 0.35, c[1] - ry * 0.7))),
                        "#8a8698", 1.2)
        out += pen.line((("M", (c[0] - r * 0.9, c[1] - ry * 1.15)), ("L", (c[0] - r * 0.2, c[1] - ry * 0.55))), "#6a3a20", 2)
    elif layer == "hair":
        out += pen.shape((("M", (c[0] - r * 0.98, c[1] + ry * 0.2)), ("Q", (c[0] - r * 1.05, c[1] - ry * 0.85), (c[0] + r * 0.1, c[1] - ry * 0.98)),
                          ("Q", (c[0] + r * 0.9, c[1] - ry * 0.9), (c[0] + r * 0.98, c[1] - ry * 0.3)),
                          ("Q", (c[0] + r * 0.4, c[1] - ry * 0.55), (c[0] - r * 0.1, c[1] - ry * 0.45)),
                          ("Q", (c[0] - r * 0.55, c[1] - ry * 0.35), (c[0] - r * 0.7, c[1] + ry * 0.25)), ("Z",)), pen.grad("#c8c4d0"))
    elif layer == "head_front":
        # Round glasses over the eyes.
        fx = c[0] + r * 0.2
        for sx in (-1, 1):
            out += pen.circle((fx + sx * r * 0.33, c[1] - ry * 0.02), r * 0.27, "#ffffff", OL * 1.1,
                              extra='fill-opacity="0.18"')
        out += pen.line((("M", (fx - r * 0.06, c[1] - ry * 0.05)), ("Q", (fx, c[1] - ry * 0.12), (fx + r * 0.06, c[1] - ry * 0.05))), s.INK, OL)
        out += pen.line((("M", (fx - r * 0.6, c[1] - ry * 0.05)), ("L", (c[0] - r * 0.62, c[1] - ry * 0.05))), s.INK, OL)
    return out


def _witch_costume(pen, b, j, layer):
    c, r = j["head"], b.head_r
    ry = b.head_ry or r
    sy, hip = j["shoulder_y"], j["hip"]
    out = ""
    hair = "#3a2a5a"
    if layer == "legs":
        # A ragged dress to the shins.
        top = hip[1] - 8
        fy = min(j["leg_f"][2][1], j["leg_b"][2][1]) - 14
        dress = "#2f5a3a"
        pts = [("M", (-b.waist_w, top)), ("L", (b.waist_w, top)), ("C", (b.waist_w + 6, top + 16), (b.waist_w + 14, fy - 10), (b.waist_w + 18, fy))]
        n = 6
        for k in range(n):
            x0 = b.waist_w + 18 - (k + 0.5) * (2 * b.waist_w + 36) / n
            x1 = b.waist_w + 18 - (k + 1) * (2 * b.waist_w + 36) / n
            pts += [("L", (x0, fy + (6 if k % 2 else 9))), ("L", (x1, fy))]
        pts += [("C", (-b.waist_w - 12, fy - 10), (-b.waist_w - 6, top + 16), (-b.waist_w, top)), ("Z",)]
        out += pen.shape(tuple(pts), pen.grad(dress))
    elif layer == "torso":
        out += pen.line((("M", (-b.waist_w, hip[1] - 9)), ("L", (b.waist_w, hip[1] - 9))), s.INK, 5)
        out += pen.line((("M", (-b.waist_w, hip[1] - 9)), ("L", (b.waist_w, hip[1] - 9))), s.TOXIC, 2.6)
        out += pen.circle((4, sy + 8), 3, pen.grad(s.TOXIC), OL * 0.7)
    elif layer == "head_back":
        # Long wavy hair down the back.
        out += pen.shape((("M", (c[0] - r * 0.9, c[1] - ry * 0.5)), ("C", (c[0] - r * 1.5, c[1] + ry * 0.4), (c[0] - r * 1.2, c[1] + ry * 1.4),
                                                                       (c[0] - r * 1.6, c[1] + ry * 2.0)),
                          ("Q", (c[0] - r * 0.9, c[1] + ry * 1.8), (c[0] - r * 0.6, c[1] + ry * 1.3)),
                          ("Q", (c[0] - r * 0.2, c[1] + ry * 1.7), (c[0] + r * 0.1, c[1] + ry * 1.3)),
                          ("L", (c[0] + r * 0.3, c[1] + ry * 0.3)), ("Z",)), pen.grad(hair))
    elif layer == "hair":
        out += pen.shape((("M", (c[0] - r * 1.0, c[1] + ry * 0.3)), ("Q", (c[0] - r * 1.1, c[1] - ry * 0.8), (c[0] + r * 0.2, c[1] - ry * 0.85)),
                          ("Q", (c[0] + r * 0.9, c[1] - ry * 0.8), (c[0] + r * 1.0, c[1] - ry * 0.3)),
                          ("Q", (c[0] + r * 0.4, c[1] - ry * 0.6), (c[0] - r * 0.2, c[1] - ry * 0.4)),
                          ("Q", (c[0] - r * 0.6, c[1] - ry * 0.1), (c[0] - r * 0.75, c[1] + ry * 0.35)), ("Z",)), pen.grad(hair))
    elif layer == "head_front":
        # A wart on the chin, and the hat: wide brim, crooked tip, toxic band.
        out += pen.circle((c[0] + r * 0.45, c[1] + ry * 0.75), 2.2, s.darker(b.skin, 0.2), OL * 0.6)
        hat = "#5a2a8a"
        by = c[1] - ry * 0.62
        out += pen.shape((("M", (c[0] - r * 1.75, by + 6)), ("Q", (c[0], by - 16), (c[0] + r * 1.85, by + 4)),
                          ("Q", (c[0], by + 10), (c[0] - r * 1.75, by + 6)), ("Z",)), pen.grad(hat))
        out += pen.shape((("M", (c[0] - r * 0.75, by - 2)), ("Q", (c[0] - r * 0.5, by - r * 1.1), (c[0] - r * 0.15, by - r * 1.5)),
                          ("Q", (c[0] - r * 0.2, by - r * 1.9), (c[0] - r * 0.85, by - r * 2.1)),
                          ("Q", (c[0] + r * 0.2, by - r * 2.05), (c[0] + r * 0.3, by - r * 1.45)),
                          ("Q", (c[0] + r * 0.6, by - r * 0.8), (c[0] + r * 0.8, by - 3)), ("Q", (c[0], by + 2), (c[0] - r * 0.75, by - 2)),
                          ("Z",)), pen.grad(hat))
        out += pen.shape((("M", (c[0] - r * 0.72, by - 4)), ("Q", (c[0], by), (c[0] + r * 0.79, by - 5)), ("L", (c[0] + r * 0.72, by - 14)),
                          ("Q", (c[0], by - 9), (c[0] - r * 0.66, by - 13)), ("Z",)), pen.grad(s.TOXIC), OL * 0.9)
        out += pen.shape((("M", (c[0] + r * 0.2, by - 14)), ("L", (c[0] + r * 0.42, by - 14)), ("L", (c[0] + r * 0.42, by - 4)),
                          ("L", (c[0] + r * 0.2, by - 4)), ("Z",)), "none", OL * 0.9, "#b8a040")
        out += pen.hi((c[0] - r * 0.3, by - r * 0.7), 2, 8, 0.35, 15)
    return out


def _villager_costume(kind):
    def costume(pen, b, j, layer):
        c, r = j["head"], b.head_r
        ry = b.head_ry or r
        sy, hip = j["shoulder_y"], j["hip"]
        out = ""
        if kind == 0:
            if layer == "torso":
                for k in range(1, 4):  # checked shirt
                    out += pen.line((("M", (-b.shoulder_w + k * 12, sy + 2)), ("L", (-b.waist_w + k * 11, hip[1] + 2))),
                                    s.darker(b.shirt, 0.3), 1.6, 'opacity="0.7"')
                    out += pen.line((("M", (-b.shoulder_w + 1, sy + k * 12)), ("L", (b.shoulder_w - 1, sy + k * 12))),
                                    s.darker(b.shirt, 0.3), 1.6, 'opacity="0.7"')
            elif layer == "hair":
                out += pen.shape((("M", (c[0] - r * 0.95, c[1])), ("Q", (c[0] - r * 1.0, c[1] - ry * 0.6), (c[0] - r * 0.3, c[1] - ry * 0.7)),
                                  ("L", (c[0] - r * 0.55, c[1] - ry * 0.2)), ("Z",)), pen.grad("#8a6a3a"))
            elif layer == "head_front":
                straw = "#e8c060"
                by = c[1] - ry * 0.55
                out += pen.shape((("M", (c[0] - r * 1.6, by + 4)), ("Q", (c[0], by - 12), (c[0] + r * 1.65, by + 4)),
                                  ("Q", (c[0], by + 10), (c[0] - r * 1.6, by + 4)), ("Z",)), pen.grad(straw))
                out += pen.shape((("M", (c[0] - r * 0.7, by)), ("Q", (c[0] - r * 0.65, by - r * 0.75), (c[0], by - r * 0.78)),
                                  ("Q", (c[0] + r * 0.65, by - r * 0.75), (c[0] + r * 0.72, by)), ("Z",)), pen.grad(straw))
                out += pen.line((("M", (c[0] - r * 0.68, by - 5)), ("Q", (c[0], by - 2), (c[0] + r * 0.7, by - 5))), "#c04030", 3.5)
        elif kind == 1:
            if layer == "torso":
                out += pen.shape((("M", (-b.waist_w + 3, hip[1] - 10)), ("L", (b.waist_w - 2, hip[1] - 10)), ("L", (b.waist_w + 2, hip[1] + 22)),
                                  ("Q", (0, hip[1] + 26), (-b.waist_w - 1, hip[1] + 22)), ("Z",)), pen.grad("#f3ead7"), OL)
            elif layer == "legs":
                top = hip[1] - 8
                fy = min(j["leg_f"][2][1], j["leg_b"][2][1]) - 10
                out += pen.shape((("M", (-b.waist_w, top)), ("L", (b.waist_w, top)), ("Q", (b.waist_w + 14, fy - 12), (b.waist_w + 14, fy)),
                                  ("Q", (0, fy + 5), (-b.waist_w - 14, fy)), ("Q", (-b.waist_w - 14, fy - 12), (-b.waist_w, top)), ("Z",)),
                                 pen.grad("#8a3a4a"))
            elif layer == "head_back":
                out += pen.shape((("M", (c[0] - r * 0.9, c[1] + ry * 0.2)), ("Q", (c[0] - r * 1.35, c[1] + ry * 0.7), (c[0] - r * 1.25, c[1] + ry * 1.1)),
                                  ("Q", (c[0] - r * 0.8, c[1] + ry * 0.9), (c[0] - r * 0.6, c[1] + ry * 0.5)), ("Z",)), pen.grad("#5a3a8a"))
            elif layer == "head_front":
                sc = "#6a4aa0"
                out += pen.shape((("M", (c[0] - r * 1.05, c[1] + ry * 0.3)), ("Q", (c[0] - r * 1.15, c[1] - ry * 1.15), (c[0] + r * 0.1, c[1] - ry * 1.08)),
                                  ("Q", (c[0] + r * 1.1, c[1] - ry * 1.0), (c[0] + r * 1.02, c[1] - ry * 0.32)),
                                  ("Q", (c[0] + r * 0.4, c[1] - ry * 0.6), (c[0] - r * 0.3, c[1] - ry * 0.5)),
                                  ("Q", (c[0] - r * 0.7, c[1] - ry * 0.2), (c[0] - r * 0.72, c[1] + ry * 0.35)), ("Z",)), pen.grad(sc))
                for k in range(3):
                    a = math.radians(k * 120 + 20)
                    out += pen.circle((c[0] - r * 0.2 + 0.45 * r * math.cos(a), c[1] - ry * 0.8 + 0.15 * r * math.sin(a)), 2, s.BONE, 0)
        elif kind == 2:
            if layer == "torso":
                out += pen.line((("M", (-b.shoulder_w, sy + 14)), ("L", (b.shoulder_w, sy + 14))), s.lighter(b.shirt, 0.4), 4)
                out += pen.line((("M", (-b.shoulder_w + 1, sy + 26)), ("L", (b.shoulder_w - 1, sy + 26))), s.lighter(b.shirt, 0.4), 4)
            elif layer == "hair":
                out += pen.shape((("M", (c[0] - r * 0.95, c[1] + ry * 0.1)), ("Q", (c[0] - r * 1.1, c[1] - ry * 0.6), (c[0] - r * 0.3, c[1] - ry * 0.7)),
                                  ("L", (c[0] - r * 0.45, c[1] - ry * 0.1)), ("Z",)), pen.grad("#e0a040"))
            elif layer == "head_front":
                cap = "#3a7ac0"
                by = c[1] - ry * 0.45
                out += pen.shape((("M", (c[0] - r * 0.98, by)), ("Q", (c[0] - r * 0.9, c[1] - ry * 1.15), (c[0], c[1] - ry * 1.12)),
                                  ("Q", (c[0] + r * 0.9, c[1] - ry * 1.1), (c[0] + r * 0.98, by)), ("Z",)), pen.grad(cap))
                out += pen.shape((("M", (c[0] + r * 0.5, by - 2)), ("Q", (c[0] + r * 1.4, by - 6), (c[0] + r * 1.55, by + 2)),
                                  ("Q", (c[0] + r * 1.1, by + 5), (c[0] + r * 0.5, by + 3)), ("Z",)), pen.grad(s.darker(cap, 0.15)))
                out += pen.circle((c[0], c[1] - ry * 1.1), 3, s.darker(cap, 0.2), OL * 0.7)
        return out
    return costume


CAST = {
    "hero": Body(head_r=34, torso=46, leg=48, thigh=25, shin=25, shoulder_w=21, waist_w=19, upper=23, lower=21,
                 shirt="#2a7a8c", trousers="#3b2d45", shoes="#6a3a1e", costume=_hero_costume, item=_lantern),
    "zombie0": Body(zombie=True, eyes="odd", blush=False, head_r=31, head_ry=35, torso=60, leg=60, thigh=32, shin=30, hip_w=9,
                    leg_w=11, shoulder_w=22, waist_w=16, upper=30, lower=28, arm_w=10, skin="#94c96c", shirt="#6a4a9a",
                    trousers="#5a4a38", shoes="#3a2a24", costume=_zombie_costume(0)),
    "zombie1": Body(zombie=True, eyes="odd", blush=False, head_r=33, torso=56, leg=44, thigh=23, shin=23, hip_w=14, leg_w=16,
                    shoulder_w=30, waist_w=30, belly=10, upper=25, lower=23, arm_w=14, hand_r=9, skin="#8fbcb4", shirt="#d8c890",
                    trousers="#4a6aa8", shoes="#3a2a24", sleeve="#d8c890", costume=_zombie_costume(1)),
    "zombie2": Body(zombie=True, eyes="odd", blush=False, head_r=36, torso=40, leg=38, thigh=20, shin=20, hip_w=9, leg_w=12,
                    shoulder_w=19, waist_w=18, belly=3, upper=20, lower=19, arm_w=10, skin="#b5c85a", shirt="#e8e0c8",
                    sleeve="#9a2a3a", trousers="#3a3040", shoes="#2a1e24", costume=_zombie_costume(2)),
    "bartender": Body(head_r=31, torso=60, leg=54, thigh=28, shin=28, hip_w=12, leg_w=15, shoulder_w=30, waist_w=28, belly=9,
                      upper=27, lower=24, arm_w=14, hand_r=8.5, skin="#e4a57c", shirt="#f3ead7", trousers="#2a2430",
                      shoes="#1e1820", costume=_bartender_costume, item=_mug),
    "keeper": Body(head_r=30, torso=48, leg=46, thigh=24, shin=24, hip_w=9, shoulder_w=22, waist_w=22, belly=4, upper=22,
                   lower=20, arm_w=10, skin="#f0c8a8", shirt="#d89a5a", trousers="#3a6a5a", shoes="#4a2a2a",
                   costume=_keeper_costume, item=_duster),
    "witch": Body(head_r=30, head_ry=33, torso=54, leg=56, thigh=29, shin=29, hip_w=9, leg_w=11, shoulder_w=20, waist_w=17,
                  upper=26, lower=24, arm_w=10, skin="#b9dc94", shirt="#2f5a3a", sleeve="#4a2a6a", trousers="#2a2038",
                  shoes="#1a1424", costume=_witch_costume, item=_potion),
    "villager0": Body(head_r=31, torso=56, leg=54, thigh=28, shin=28, hip_w=11, leg_w=14, shoulder_w=27, waist_w=24, belly=4,
                      upper=26, lower=24, arm_w=13, skin="#d8956a", shirt="#b8403a", trousers="#4a5a8a", shoes="#4a2e1e",
                      costume=_villager_costume(0), item=_pitchfork),
    "villager1": Body(head_r=30, torso=50, leg=50, thigh=26, shin=26, hip_w=9, shoulder_w=22, waist_w=21, upper=24, lower=21,
                      skin="#c98a60", shirt="#d8b04a", trousers="#8a3a4a", shoes="#3a2020", costume=_villager_costume(1),
                      item=_basket),
    "villager2": Body(head_r=30, torso=34, leg=34, thigh=18, shin=17, hip_w=8, leg_w=11, shoulder_w=17, waist_w=16, upper=17,
                      lower=16, arm_w=9, hand_r=6.5, skin="#f0c090", shirt="#3a8a5a", trousers="#5a4a3a", shoes="#5a2e1e",
                      costume=_villager_costume(2), item=_jack),
}
WHO = tuple(CAST)


def height(who):
    """Height in figure units (scale 1) from the ground to the top of the head's costume."""
    b = CAST[who]
    top = {"hero": 1.6, "witch": 2.7, "zombie2": 1.9, "villager0": 1.25}.get(who, 1.1)
    ry = b.head_ry or b.head_r
    return b.leg + b.torso + b.neck + ry * 0.86 + ry * top


def figure(who, pose="stand", expression=None, x=0.0, y=0.0, scale=1.0, facing=1, uid=None, shadow=True, item=True,
           glow=1.0):
    """SVG (defs, body) of one character standing on (x, y); see the module docstring."""
    if who not in CAST:
        raise ValueError("unknown character %r (known: %s)" % (who, ", ".join(WHO)))
    if pose not in POSES:
        raise ValueError("unknown pose %r (known: %s)" % (pose, ", ".join(POSE_NAMES)))
    expr = expression or POSE_EXPRESSION[pose]
    if expr not in EXPRESSIONS:
        raise ValueError("unknown expression %r (known: %s)" % (expr, ", ".join(EXPRESSIONS)))
    b = CAST[who]
    uid = uid or "c%d" % next(_uids)
    pen = Pen(uid, facing)
    pen.glow_scale = glow
    body, j = _draw(pen, b, pose, expr, item)
    ground = ""
    if shadow:
        gid = pen.glow("#000000", 0.5)
        w = (b.shoulder_w + b.belly) * 1.7 + 12
        ground = '<ellipse cx="0" cy="0" rx="%.1f" ry="%.1f" fill="%s"/>' % (w * (1 - j["lift"] / 80.0), 7, gid)
    out = '<g transform="translate(%.2f %.2f) scale(%.4f)">%s%s</g>' % (x, y, scale, ground, body)
    return "".join(pen.defs), out


def anchor(who, pose="stand", part="head", x=0.0, y=0.0, scale=1.0, facing=1):
    """Where a part of a figure placed by figure(who, pose, x=x, y=y, ...) lands:
    part is "head" (centre), "hip", "hand_f", "hand_b" (near and far hand),
    "foot_f" or "foot_b". Follows the pose's lean. With pose "sit", "hip"
    is where the seat goes."""
    b = CAST[who]
    p = ZOMBIE_POSES.get(pose) if b.zombie and pose in ZOMBIE_POSES else POSES[pose]
    j = _joints(b, p)
    points = {"head": j["head"], "hip": j["hip"], "hand_f": j["arm_f"][2], "hand_b": j["arm_b"][2],
              "foot_f": j["leg_f"][2], "foot_b": j["leg_b"][2]}
    if part not in points:
        raise ValueError("unknown part %r (known: %s)" % (part, ", ".join(points)))
    pt = points[part]
    if part not in ("hip", "foot_f", "foot_b"):
        pt = _rot(pt, j["hip"], p.get("lean", 0))
    f = 1 if facing >= 0 else -1
    return (x + pt[0] * f * scale, y + pt[1] * scale)


PROPS = {"lantern": _lantern, "mug": _mug, "duster": _duster, "potion": _potion, "pitchfork": _pitchfork,
         "basket": _basket, "jack": _jack}


def prop(name, x=0.0, y=0.0, scale=1.0, facing=1, uid=None, glow=1.0, pose="stand"):
    """SVG (defs, body) of a character's item on its own, as if held by a hand at (x, y)."""
    if name not in PROPS:
        raise ValueError("unknown prop %r (known: %s)" % (name, ", ".join(PROPS)))
    pen = Pen(uid or "p%d" % next(_uids), facing)
    pen.glow_scale = glow
    behind, front = PROPS[name](pen, (0.0, 0.0), CAST["hero"], pose, {})
    return "".join(pen.defs), '<g transform="translate(%.2f %.2f) scale(%.4f)">%s%s</g>' % (x, y, scale, behind, front)


def standalone(who, pose="stand", expression=None, width=None, height_px=None, scale=1.0, facing=1, foot=None,
               shadow=True, item=True):
    """One figure in its own transparent SVG document, its feet at foot (x, y)."""
    h = height(who) * scale
    width = width or int(round(200 * scale))
    height_px = height_px or int(round(h + 30 * scale))
    foot = foot or (width / 2.0, height_px - 12 * scale)
    defs, body = figure(who, pose, expression, foot[0], foot[1], scale, facing, shadow=shadow, item=item)
    return s.svg(width, height_px, body, defs)
