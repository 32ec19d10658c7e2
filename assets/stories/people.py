"""The cast as the stories use it: figures placed on a slide, the far crowd
toned into the night, where a character's head is (for hats and glasses put
on in a scene), and the people of the jungle village, who appear only in the
stories and are built here from the cast's own parts.
"""
import itertools
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "cast"))

import cast  # noqa: E402
import style as s  # noqa: E402

_ids = itertools.count()


def uid(prefix="p"):
    return "%s%d" % (prefix, next(_ids))


class Cast:
    """Collects the figures and props of one slide into SVG defs and body."""

    def __init__(self):
        self.defs = []
        self.body = []
        self.tones = {}

    def add(self, piece):
        defs, body = piece
        self.defs.append(defs)
        self.body.append(body)
        return self

    def raw(self, body, defs=""):
        self.body.append(body)
        self.defs.append(defs)
        return self

    def fig(self, who, pose="stand", expr=None, x=0, y=0, scale=1.0, facing=1, item=True, shadow=True, tone=None):
        """A character standing on (x, y). `tone` = (colour, amount) blends it
        into the air of the place (far figures of a crowd, figures in the dark)."""
        defs, body = cast.figure(who, pose, expr, x, y, scale, facing, uid=uid("f"), shadow=shadow, item=item)
        self.defs.append(defs)
        if tone:
            body = '<g filter="url(#%s)">%s</g>' % (self.tone(*tone), body)
        self.body.append(body)
        return self

    def tone(self, colour, amount):
        key = (colour, round(amount, 3))
        if key not in self.tones:
            fid = uid("tone")
            r, g, b = (c / 255.0 for c in s.hex_rgb(colour))
            k = 1 - amount
            self.defs.append('<filter id="%s" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="'
                             '%g 0 0 0 %g  0 %g 0 0 %g  0 0 %g 0 %g  0 0 0 1 0"/></filter>'
                             % (fid, k, r * amount, k, g * amount, k, b * amount))
            self.tones[key] = fid
        return self.tones[key]

    def svg(self):
        return "".join(self.defs), "".join(self.body)


def head(who, pose="stand", x=0, y=0, scale=1.0, facing=1):
    """Where a placed character's head is: (centre x, centre y, radius x,
    radius y) on the slide, following the pose's lean about the hips."""
    b = cast.CAST[who]
    poses = cast.ZOMBIE_POSES if b.zombie and pose in cast.ZOMBIE_POSES else cast.POSES
    pose_d = poses[pose]
    j = cast._joints(b, pose_d)
    f = 1 if facing >= 0 else -1
    hx, hy = j["head"][0] * f, j["head"][1]
    cx, cy = j["hip"][0] * f, j["hip"][1]
    a = math.radians(pose_d.get("lean", 0) * f)
    rx = cx + (hx - cx) * math.cos(a) - (hy - cy) * math.sin(a)
    ry = cy + (hx - cx) * math.sin(a) + (hy - cy) * math.cos(a)
    return (x + rx * scale, y + ry * scale, b.head_r * scale, (b.head_ry or b.head_r) * scale)


def seat_offset(who, scale=1.0):
    """How far below the seat a sitting figure's feet point is placed, so
    that its hips rest on the seat."""
    b = cast.CAST[who]
    poses = cast.ZOMBIE_POSES if b.zombie else cast.POSES
    j = cast._joints(b, poses["sit"])
    return -j["hip"][1] * scale


def hand(who, pose="stand", side="f", x=0, y=0, scale=1.0, facing=1):
    """Where a placed character's hand is on the slide (side "f" near, "b" far)."""
    b = cast.CAST[who]
    poses = cast.ZOMBIE_POSES if b.zombie and pose in cast.ZOMBIE_POSES else cast.POSES
    pose_d = poses[pose]
    j = cast._joints(b, pose_d)
    f = 1 if facing >= 0 else -1
    px, py = j["arm_" + side][2]
    px *= f
    cx, cy = j["hip"][0] * f, j["hip"][1]
    a = math.radians(pose_d.get("lean", 0) * f)
    rx = cx + (px - cx) * math.cos(a) - (py - cy) * math.sin(a)
    ry = cy + (px - cx) * math.sin(a) + (py - cy) * math.cos(a)
    return (x + rx * scale, y + ry * scale)


# Poses the stories need beyond the cast's own: holding something up in
# front with both hands (reading a letter, offering a mug), and a bow.
cast.POSES["hold"] = dict(arm_f=(62, 148), arm_b=(-42, 48), leg_f=(11, 3), leg_b=(-11, -3), lean=-2, lift=0, tilt=10,
                          back_arm_front=False)
cast.POSES["hug"] = dict(arm_f=(78, 100), arm_b=(70, 96), leg_f=(11, 3), leg_b=(-11, -3), lean=6, lift=0, tilt=12,
                         back_arm_front=True)
cast.POSES["bow"] = dict(arm_f=(20, 60), arm_b=(-30, 20), leg_f=(8, 2), leg_b=(-8, -2), lean=28, lift=0, tilt=14)
# Sitting: thighs forward, shins hanging; the figure is placed by its seat
# (see `seat_offset`).
cast.POSES["sit"] = dict(arm_f=(70, 110), arm_b=(60, 100), leg_f=(84, 8), leg_b=(78, 4), lean=-3, lift=0, tilt=4)
cast.ZOMBIE_POSES["sit"] = dict(arm_f=(84, 104), arm_b=(74, 92), leg_f=(84, 8), leg_b=(78, 4), lean=6, lift=0, tilt=10,
                                back_arm_front=True)
cast.POSE_EXPRESSION.setdefault("sit", "happy")
cast.POSE_EXPRESSION.setdefault("hold", "happy")
cast.POSE_EXPRESSION.setdefault("bow", "happy")
cast.POSE_EXPRESSION.setdefault("hug", "joy")


# The jungle village's people: a chief and drummers in carved wooden masks.
# Their bodies are cast bodies; the masks, feathers and drums are theirs.
def _mask(pen, c, r, ry, colour, paint):
    out = pen.shape((("M", (c[0] - r * 0.95, c[1] - ry * 0.75)), ("Q", (c[0], c[1] - ry * 1.2), (c[0] + r * 1.0, c[1] - ry * 0.75)),
                     ("Q", (c[0] + r * 1.15, c[1] + ry * 0.4), (c[0] + r * 0.15, c[1] + ry * 1.25)),
                     ("Q", (c[0] - r * 0.6, c[1] + ry * 1.05), (c[0] - r * 0.95, c[1] + ry * 0.3)), ("Z",)), pen.grad(colour))
    # Eyes: painted rings with dark holes; a wide carved grin.
    for ex in (-0.3, 0.45):
        out += pen.ellipse((c[0] + r * ex, c[1] - ry * 0.1), r * 0.26, ry * 0.2, paint, cast.OL)
        out += pen.ellipse((c[0] + r * ex + 1.5, c[1] - ry * 0.08), r * 0.12, ry * 0.1, s.INK, 0)
    out += pen.shape((("M", (c[0] - r * 0.35, c[1] + ry * 0.42)), ("Q", (c[0] + r * 0.1, c[1] + ry * 0.8), (c[0] + r * 0.62, c[1] + ry * 0.38)),
                      ("Q", (c[0] + r * 0.12, c[1] + ry * 0.55), (c[0] - r * 0.35, c[1] + ry * 0.42)), ("Z",)), s.INK, cast.OL)
    for tx in (-0.1, 0.12, 0.34):
        out += pen.line((("M", (c[0] + r * tx, c[1] + ry * 0.47)), ("L", (c[0] + r * tx, c[1] + ry * 0.6))), s.BONE, 1.6)
    # Painted stripes on the brow and the cheeks.
    out += pen.line((("M", (c[0] - r * 0.55, c[1] - ry * 0.55)), ("Q", (c[0] + r * 0.1, c[1] - ry * 0.78), (c[0] + r * 0.75, c[1] - ry * 0.55))),
                    paint, 3.2)
    for ex in (-0.62, 0.85):
        out += pen.line((("M", (c[0] + r * ex, c[1] + ry * 0.15)), ("L", (c[0] + r * ex, c[1] + ry * 0.38))), paint, 3)
    out += pen.hi((c[0] - r * 0.5, c[1] - ry * 0.55), r * 0.2, r * 0.08, 0.5)
    return out


def _jungle_costume(kind):
    colours = {"chief": ("#c9863a", s.BONE), "drummer": ("#8a4a2a", s.AMBER)}
    wood, paint = colours[kind]

    def costume(pen, b, j, layer):
        c, r = j["head"], b.head_r
        ry = b.head_ry or r
        sy, hip = j["shoulder_y"], j["hip"]
        out = ""
        if layer == "head_back":
            # A fan of feathers behind the mask: taller and brighter on the chief.
            n = 7 if kind == "chief" else 5
            length = r * (1.9 if kind == "chief" else 1.35)
            for k in range(n):
                a = math.radians(-70 + 140 * k / (n - 1))
                tip = (c[0] + math.sin(a) * length, c[1] - ry * 0.3 - math.cos(a) * length)
                base = (c[0] + math.sin(a) * r * 0.4, c[1] - ry * 0.3 - math.cos(a) * r * 0.4)
                side = (math.cos(a) * r * 0.2, math.sin(a) * r * 0.2)
                colour = (s.PUMPKIN, s.AMBER, "#c0392b", s.TOXIC)[k % (4 if kind == "chief" else 3)]
                out += pen.shape((("M", (base[0] - side[0], base[1] - side[1])),
                                  ("Q", (tip[0] - side[0] * 1.6, tip[1] - side[1] * 1.6), tip),
                                  ("Q", (tip[0] + side[0] * 1.6, tip[1] + side[1] * 1.6), (base[0] + side[0], base[1] + side[1])), ("Z",)),
                                 pen.grad(colour))
                out += pen.line((("M", base), ("L", tip)), s.darker(colour, 0.35), 1.2)
        elif layer == "head_front":
            out += _mask(pen, c, r, ry, wood, paint)
        elif layer == "torso":
            # A collar of bone beads and a woven sash.
            for k in range(7):
                t = k / 6.0
                px = -b.shoulder_w * 0.8 + t * b.shoulder_w * 1.6
                py = sy + 6 + math.sin(t * math.pi) * 9
                out += pen.ellipse((px, py), 3.2, 4.6, pen.grad(s.BONE), cast.OL * 0.7)
            out += pen.line((("M", (-b.shoulder_w + 2, sy + 24)), ("L", (b.waist_w - 2, hip[1] - 8))), s.INK, 7)
            out += pen.line((("M", (-b.shoulder_w + 2, sy + 24)), ("L", (b.waist_w - 2, hip[1] - 8))), s.AMBER, 4.5)
        elif layer == "legs":
            # A grass skirt over the knees.
            top = hip[1] - 4
            out += pen.shape((("M", (-b.waist_w - 2, top)), ("L", (b.waist_w + 2, top)), ("L", (b.waist_w + 8, top + 30)),
                              ("L", (-b.waist_w - 8, top + 30)), ("Z",)), pen.grad("#8aa03a"))
            for k in range(9):
                x0 = -b.waist_w - 6 + k * (2 * b.waist_w + 12) / 8.0
                out += pen.line((("M", (x0 * 0.85, top + 3)), ("L", (x0, top + 29))), "#4a6a1e", 1.3)
        return out
    return costume


def _drum(pen, hand, b, pose, j):
    """A tall drum hanging at the hip: the near hand beats it."""
    x, y = j["hip"][0] + 26, j["hip"][1] + 8
    skin = (x, y - 26)
    out = pen.shape((("M", (x - 18, y - 26)), ("L", (x + 18, y - 26)), ("L", (x + 13, y + 22)), ("L", (x - 13, y + 22)), ("Z",)),
                    pen.grad("#a0522d"))
    for k in range(4):
        out += pen.line((("M", (x - 17 + k * 2, y - 24 + k * 11)), ("L", (x + 16 - k * 2, y - 18 + k * 11))), s.BONE, 1.2)
    out += pen.ellipse(skin, 18, 6, pen.grad("#f0dcb0"))
    return out, ""


def _staff(pen, hand, b, pose, j):
    """The chief's staff, topped with a carved moon."""
    x, y = hand
    out = pen.line((("M", (x, y + 60)), ("L", (x, y - 70))), s.INK, 7)
    out += pen.line((("M", (x, y + 60)), ("L", (x, y - 70))), "#8a5a30", 4)
    out += pen.shape((("M", (x - 2, y - 94)), ("Q", (x + 22, y - 84), (x + 2, y - 64)), ("Q", (x + 12, y - 80), (x - 2, y - 94)), ("Z",)),
                     pen.grad(s.BONE))
    return "", out


cast.CAST["chief"] = cast.Body(head_r=32, head_ry=36, torso=58, leg=56, thigh=29, shin=29, hip_w=11, leg_w=14, shoulder_w=28,
                               waist_w=24, belly=6, upper=27, lower=24, arm_w=13, hand_r=8.5, skin="#8a5434", shirt="#b5542a",
                               trousers="#6a3a22", shoes="#4a2a18", blush=False, costume=_jungle_costume("chief"), item=_staff)
cast.CAST["drummer"] = cast.Body(head_r=30, head_ry=33, torso=50, leg=50, thigh=26, shin=26, hip_w=10, leg_w=13, shoulder_w=24,
                                 waist_w=21, upper=24, lower=22, arm_w=12, skin="#a0643c", shirt="#3a7a6a", trousers="#6a3a22",
                                 shoes="#4a2a18", blush=False, costume=_jungle_costume("drummer"), item=_drum)
