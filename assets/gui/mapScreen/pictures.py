"""The quest map: one painted landscape with the road from the city to the village under the moon.

The road comes from road.py, which also writes the level markers, so the
markers always stand on the painted road. Around each stretch of road stands
its place, drawn from the same things as that place's level background: the
city's lit towers at dusk, the bar, the thrift store, the suburb's houses and
street lamps, the forest by night and by day, the swamp, the creepy house on
its hill, the tribal village's huts and torches, and the village with its
church under the full moon.

"back.jpg" is the whole map; "backDark.jpg", shown for the first stages, is
the same map at deeper night with the road ahead still hidden under clouds.
The small pictures of the map screen (markers, arrow, hover plate, bottom
panel and the mouse's hit point) are drawn here too.
"""
import base64
import io
import math
import os
import random
import subprocess
import sys

import numpy as np
from PIL import Image
from scipy import ndimage
from scipy.spatial import cKDTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import road  # noqa: E402
import scenery as sc  # noqa: E402
import style as s  # noqa: E402

W, H = 1024, 768

# Ground and road of each place, in road order.
GROUND = ("#3b2b52", "#3e2622", "#33284c", "#1e2a4a", "#15303c", "#46703f", "#1c3527", "#2b1d3e", "#4a2a1e", "#1f2d5a")
ROAD = ("#8f84a8", "#9a7a66", "#8c7ea0", "#7f86a8", "#6c6a62", "#c4a46a", "#7a5a3a", "#7a6a88", "#b0704a", "#8c9ac0")
ROAD_DETAIL = ("dash", "dash", "dash", "dash", "pebbles", "pebbles", "planks", "flags", "pebbles", "cobbles")


def render_svg(svg_text):
    result = subprocess.run(["rsvg-convert", "-f", "png"], input=svg_text.encode("utf-8"), stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, check=False)
    if result.returncode != 0:
        raise RuntimeError("rsvg-convert: " + result.stderr.decode(errors="replace"))
    return Image.open(io.BytesIO(result.stdout)).convert("RGBA")


def rgb(colour):
    return np.array(s.hex_rgb(colour), dtype=np.float32)


_FIELD = {}


def field():
    """Per pixel: the arc length of the nearest road point, the distance to the road and the place."""
    if _FIELD:
        return _FIELD
    pts, s_list, spans, ms = road.layout()
    tree = cKDTree(np.array(pts))
    yy, xx = np.mgrid[0:H, 0:W]
    dist, idx = tree.query(np.c_[xx.ravel(), yy.ravel()])
    arc = np.array(s_list)[idx].reshape(H, W)
    bounds = np.array([sp[1] for sp in spans[:-1]])
    _FIELD.update(pts=pts, s=s_list, spans=spans, markers=ms, arc=arc, dist=dist.reshape(H, W),
                  place=np.searchsorted(bounds, arc).reshape(H, W))
    return _FIELD


def smooth_noise(seed, sigma, shape=(H, W)):
    r = np.random.RandomState(seed)
    n = ndimage.gaussian_filter(r.rand(*shape).astype(np.float32), sigma, mode="wrap")
    n -= n.min()
    return n / max(1e-6, n.max())


def ground():
    f = field()
    colours = np.stack([rgb(c) for c in GROUND])
    img = colours[f["place"]]
    for ch in range(3):
        img[..., ch] = ndimage.gaussian_filter(img[..., ch], 16)
    # Paint texture: broad patches and a fine brush grain.
    img *= (0.86 + 0.28 * smooth_noise(3, 22))[..., None]
    img *= (0.95 + 0.1 * smooth_noise(4, 2.2))[..., None]
    # Light of the places: dusk behind the city, a warm bar, a sunlit glade,
    # toxic mist in the swamp, a purple haze round the house, torchlight.
    yy, xx = np.mgrid[0:H, 0:W].astype(np.float32)

    def glow(cx, cy, r, colour, amount):
        g = np.exp(-((xx - cx) ** 2 + (yy - cy) ** 2) / (2 * r * r))[..., None]
        return g * rgb(colour) * amount

    img += glow(30, 700, 220, "#ff7a3a", 0.55)
    img += glow(720, 580, 120, s.AMBER, 0.18)
    img += glow(760, 330, 150, "#fff2a0", 0.35)
    img += glow(700, 260, 160, "#59ff3c", 0.07)
    img += glow(290, 200, 110, "#b070ff", 0.18)
    img += glow(200, 140, 120, s.PUMPKIN, 0.16)
    # The sky above the last stretch of road: night blue, warmer over the
    # tribal village, brightest round the moon in the corner.
    sky_top, sky_low = rgb("#0b0d26"), rgb("#27336a")
    t = np.clip(yy / 96.0, 0, 1)[..., None]
    sky = sky_top * (1 - t) + sky_low * t
    sky += (np.clip(1 - xx / 420.0, 0, 1) ** 1.5)[..., None] * rgb("#5a2a2a") * 0.6 * t
    sky += glow(955, 46, 110, "#a0c0ff", 0.35)
    horizon = horizon_np(xx)
    m = np.clip((horizon - yy) / 5.0, 0, 1)[..., None]
    img = img * (1 - m) + sky * m
    return np.clip(img, 0, 255), m[..., 0]


HORIZON_Y = 92


def horizon(x):
    """The line where the sky meets the land above the last stretch of road."""
    return HORIZON_Y + 5 * math.sin(x / 37.0) + 4 * math.sin(x / 13.0 + 1)


def horizon_np(x):
    return HORIZON_Y + 5 * np.sin(x / 37.0) + 4 * np.sin(x / 13.0 + 1)


def _path(points):
    return "M" + " L".join("%.1f,%.1f" % p for p in points)


def road_svg():
    """The road in stretches coloured by place: a shadow, an ink edge, the surface and its detail."""
    f = field()
    pts, s_list, spans = f["pts"], f["s"], f["spans"]
    pieces = [[] for _ in spans]
    for p, sv in zip(pts, s_list):
        k = road.place_of_arc(sv, spans)
        pieces[k].append(p)
    # Overlap the stretches by a point so they join without a seam.
    for k in range(1, len(pieces)):
        if pieces[k - 1]:
            pieces[k].insert(0, pieces[k - 1][-1])
    whole = _path(pts)
    out = '<path d="%s" fill="none" stroke="#000" stroke-width="34" opacity="0.35" stroke-linecap="round" stroke-linejoin="round" filter="url(#mapSoft)" transform="translate(2 4)"/>' % whole
    out += '<path d="%s" fill="none" stroke="%s" stroke-width="30" stroke-linecap="round" stroke-linejoin="round"/>' % (whole, s.INK)
    for k, piece in enumerate(pieces):
        d = _path(piece)
        c = ROAD[k]
        cap = "round" if k in (0, len(pieces) - 1) else "butt"  # the road's two ends are rounded
        out += '<path d="%s" fill="none" stroke="%s" stroke-width="24" stroke-linecap="%s" stroke-linejoin="round"/>' % (d, c, cap)
    out += '<path d="%s" fill="none" stroke="#ffffff" stroke-width="24" opacity="0.10" stroke-linecap="round" stroke-linejoin="round" transform="translate(-1 -2)" clip-path="url(#roadClip)"/>' % whole
    for k, piece in enumerate(pieces):
        d = _path(piece)
        c = ROAD[k]
        kind = ROAD_DETAIL[k]
        if kind == "dash":
            out += '<path d="%s" fill="none" stroke="%s" stroke-width="2.2" stroke-dasharray="7 9" opacity="0.75"/>' % (d, s.lighter(c, 0.6))
            out += '<path d="%s" fill="none" stroke="%s" stroke-width="20" stroke-dasharray="1 15" opacity="0.25"/>' % (d, s.darker(c, 0.5))
        elif kind == "pebbles":
            out += '<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-dasharray="0.1 11" stroke-linecap="round" opacity="0.55" transform="translate(0 -5)"/>' % (d, s.darker(c, 0.35))
            out += '<path d="%s" fill="none" stroke="%s" stroke-width="2.4" stroke-dasharray="0.1 13" stroke-linecap="round" opacity="0.5" transform="translate(3 5)"/>' % (d, s.lighter(c, 0.35))
        elif kind == "planks":
            out += '<path d="%s" fill="none" stroke="%s" stroke-width="22" stroke-dasharray="1.6 5.4" opacity="0.85"/>' % (d, s.darker(c, 0.6))
            out += '<path d="%s" fill="none" stroke="%s" stroke-width="22" stroke-dasharray="1 6" stroke-dashoffset="2.2" opacity="0.35"/>' % (d, s.lighter(c, 0.4))
        elif kind == "flags":
            out += '<path d="%s" fill="none" stroke="%s" stroke-width="22" stroke-dasharray="1.4 11" opacity="0.6"/>' % (d, s.darker(c, 0.55))
            out += '<path d="%s" fill="none" stroke="%s" stroke-width="1.4" opacity="0.45"/>' % (d, s.darker(c, 0.55))
        elif kind == "cobbles":
            for off, dash in ((-6, "4 3"), (0, "3 4"), (6, "4 3")):
                out += '<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-dasharray="%s" stroke-linecap="round" opacity="0.45" transform="translate(0 %d)"/>' % (d, s.lighter(c, 0.3), dash, off)
    defs = ('<clipPath id="roadClip"><path d="%s" fill="none" stroke="#fff" stroke-width="24"/></clipPath>' % whole)
    return out, defs


class Layout:
    """Places pieces of scenery where they leave the road free and do not pile up."""

    def __init__(self):
        self.f = field()
        self.taken = np.zeros((H, W), bool)
        self.items = []

    def free(self, bbox, place=None, road_gap=17, own=True):
        x0, y0, x1, y1 = [int(round(v)) for v in bbox]
        # Whole pieces only: nothing cut by the screen's edge or the panel.
        if x0 < 2 or y0 < 3 or x1 > W - 2 or y1 > road.PANEL_TOP - 6:
            return False
        if self.f["dist"][y0:y1, x0:x1].min() < road_gap:
            return False
        if self.taken[y0:y1, x0:x1].any():
            return False
        if place is not None and own:
            zone = self.f["place"][y0:y1, x0:x1]
            if (zone != place).mean() > 0.15:
                return False
        return True

    def put(self, piece, base_y, overlap=False):
        svg_text, bbox = piece
        self.items.append((base_y, svg_text))
        if not overlap:
            x0, y0, x1, y1 = [int(round(v)) for v in bbox]
            self.taken[max(0, y0):max(0, y1), max(0, x0):max(0, x1)] = True

    def scatter(self, place, make, count, rnd, road_gap=17, tries=400, overlap=False, band=None):
        """Up to count pieces of one kind at random free spots of a place."""
        ys, xs = np.nonzero(self.f["place"] == place)
        placed = 0
        for _ in range(tries):
            if placed >= count:
                break
            i = rnd.randrange(len(xs))
            x, y = float(xs[i]), float(ys[i])
            if band and not band[0] <= y <= band[1]:
                continue
            if y < HORIZON_Y + 12:
                # Above the last stretch of road lies the sky: stand on the horizon.
                y = horizon(x) + 4
            piece = make(x, y, rnd)
            if self.free(piece[1], place, road_gap):
                self.put(piece, y, overlap)
                placed += 1
        return placed

    def svg(self):
        return "".join(t for _, t in sorted(self.items, key=lambda it: it[0]))


# (who, pose, feet x, feet y, facing) of the figures on the map.
CAST_ON_MAP = (
    ("hero", "point", 168, 607, 1),
    ("bartender", "stand", 638, 611, 1),
    ("keeper", "wave", 770, 482, -1),
    ("zombie1", "walk", 262, 481, 1),
    ("zombie2", "stand", 332, 346, -1),
    ("witch", "stand", 610, 224, 1),
    ("zombie0", "walk", 418, 224, -1),
    ("villager1", "wave", 566, 96, 1),
    ("villager2", "stand", 868, 96, -1),
)
MAP_FIGURE_SCALE = 0.19


def cast_figure(who, pose, x, y, facing):
    """(svg, bbox) of one character of the cast standing at (x, y) on the map."""
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cast"))
    import cast
    defs, body = cast.figure(who, pose, x=x, y=y, scale=MAP_FIGURE_SCALE, facing=facing, uid="map" + who, glow=0.6)
    h = cast.height(who) * MAP_FIGURE_SCALE
    return "<defs>%s</defs>%s" % (defs, body), (x - h * 0.35, y - h, x + h * 0.35, y + 2)


def scenery_svg():
    lay = Layout()
    rnd = random.Random(1234)
    P = {name: k for k, (name, _, _) in enumerate(road.PLACES)}

    def fixed(piece, base):
        # Landmarks are placed by hand in the pockets the road leaves; they
        # may stand close behind the road.
        lay.put(piece, base)

    # The cast along the way, small as on a map: the hero setting off from
    # the city, the people of each place, and the shambling crowd.
    for who, pose, x, y, facing in CAST_ON_MAP:
        piece = cast_figure(who, pose, x, y, facing)
        lay.put(piece, y)
    # Landmarks, by hand, in the pockets the road leaves.
    fixed(sc.bar_building(712, 611), 611)
    fixed(sc.thrift_shop(700, 483), 483)
    fixed(sc.mansion(300, 225), 225)
    fixed(sc.church(706, 96), 96)
    fixed(sc.big_moon(955, 46, 30), 0)
    fixed(sc.sun(990, 300, 14), 0)
    # The city's towers crowd the corner where the road starts.
    city_colours = ("#4a3870", "#3d2f60", "#55417a", "#33285a")
    for x, hgt, w in ((4, 92, 26), (28, 70, 22), (48, 98, 24), (70, 62, 20), (88, 84, 26), (112, 56, 22),
                      (18, 40, 20), (60, 36, 22), (100, 30, 18)):
        base = 612 if hgt > 45 else 612
        fixed(sc.tower(x, base, w, hgt, rnd.choice(city_colours), rnd), base - (0 if hgt > 45 else -2))
    lay.scatter(P["city"], lambda x, y, r: sc.tower(x, y, r.randint(16, 24), r.randint(22, 44), r.choice(city_colours), r), 14, rnd)
    # The bar: barrels and crates of bottles round the pub.
    lay.scatter(P["bar"], lambda x, y, r: sc.barrel(x, y), 5, rnd)
    lay.scatter(P["bar"], lambda x, y, r: sc.crate_of_bottles(x, y), 4, rnd)
    lay.scatter(P["bar"], lambda x, y, r: sc.street_lamp(x, y), 2, rnd)
    # The thrift store: its odds and ends spill out on the pavement.
    lay.scatter(P["thrift"], lambda x, y, r: sc.coat_rack(x, y, r), 4, rnd)
    lay.scatter(P["thrift"], lambda x, y, r: sc.gramophone(x, y), 3, rnd)
    lay.scatter(P["thrift"], lambda x, y, r: sc.lamp(x, y), 3, rnd)
    # The suburb: little houses, fences and street lamps.
    house_colours = ("#2c3a66", "#3a3060", "#24406a", "#3a3a5a")
    roof_colours = ("#5a2a3a", "#4a3050", "#3a2a4a", "#6a3a2a")
    lay.scatter(P["suburb"], lambda x, y, r: sc.house(x, y, r.randint(26, 34), r.randint(18, 24), r.choice(house_colours), r.choice(roof_colours), r), 9, rnd)
    lay.scatter(P["suburb"], lambda x, y, r: sc.street_lamp(x, y), 4, rnd)
    # The forest by night: blue pines under the moon, an owl.
    lay.scatter(P["forestNight"], lambda x, y, r: sc.pine(x, y, r.randint(30, 48), r.choice(("#1d4a5a", "#17404f", "#245266")), "#9fd8ff"), 40, rnd, tries=1500, road_gap=15)
    lay.scatter(P["forestNight"], lambda x, y, r: sc.owl_eyes(x, y), 3, rnd, overlap=True)
    # The forest by day: green pines and round trees, flowers in the sun.
    lay.scatter(P["forestDay"], lambda x, y, r: sc.pine(x, y, r.randint(30, 46), r.choice(("#3f8a4a", "#357a40", "#4a9a52")), "#e8ffb0"), 22, rnd, tries=1200, road_gap=15)
    lay.scatter(P["forestDay"], lambda x, y, r: sc.round_tree(x, y, r.randint(26, 36), r.choice(("#5aa050", "#6ab058", "#4a9048"))), 12, rnd, tries=800, road_gap=15)
    lay.scatter(P["forestDay"], lambda x, y, r: sc.flowers(x, y, r), 10, rnd)
    # The swamp: black pools, dead trees, reeds and fireflies.
    lay.scatter(P["swamp"], lambda x, y, r: sc.pool(x, y, r.randint(40, 64), r.randint(12, 18)), 5, rnd)
    lay.scatter(P["swamp"], lambda x, y, r: sc.dead_tree(x, y, r.randint(30, 46), "#2a3a2a", r), 9, rnd)
    lay.scatter(P["swamp"], lambda x, y, r: sc.reeds(x, y), 10, rnd)
    # The creepy house: gravestones, dead trees and bats round the mansion.
    lay.scatter(P["creepyHouse"], lambda x, y, r: sc.gravestone(x, y, r), 10, rnd)
    lay.scatter(P["creepyHouse"], lambda x, y, r: sc.dead_tree(x, y, r.randint(30, 44), "#2a2038", r), 4, rnd)
    # The tribal village: huts with glowing doors, torches and totems.
    lay.scatter(P["tribal"], lambda x, y, r: sc.hut(x, y, r.randint(28, 36), r.randint(28, 36)), 7, rnd, tries=800)
    lay.scatter(P["tribal"], lambda x, y, r: sc.torch(x, y), 6, rnd)
    lay.scatter(P["tribal"], lambda x, y, r: sc.totem(x, y), 2, rnd)
    # The village under the moon: cottages, fences and a well.
    cottage = ("#2a3560", "#323a6a", "#283060")
    lay.scatter(P["village"], lambda x, y, r: sc.house(x, y, r.randint(26, 34), r.randint(18, 24), r.choice(cottage), r.choice(("#4a2a3a", "#3a2a4a", "#2a2a4a")), r), 14, rnd, tries=1200)
    lay.scatter(P["village"], lambda x, y, r: sc.well(x, y), 1, rnd)
    # Life in the air: bats round the mansion and fireflies over the swamp.
    air = ""
    for x, y in ((230, 150), (360, 140), (412, 176), (182, 176)):
        air += sc.bat(x, y)[0]
    for _ in range(18):
        idx = np.nonzero(lay.f["place"] == P["swamp"])
        i = rnd.randrange(len(idx[0]))
        x, y = idx[1][i], idx[0][i]
        if lay.f["dist"][y, x] > 16:
            air += sc.firefly(x, y)[0]
    return lay.svg() + air


def stars_svg(rnd):
    out = ""
    for _ in range(70):
        x, y = rnd.uniform(0, W), rnd.uniform(2, 80)
        if math.hypot(x - 955, y - 46) < 50:
            continue
        out += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="%.2f"/>' % (x, y, rnd.choice((0.6, 0.8, 1.1)), s.BONE, rnd.uniform(0.35, 0.9))
    return out


def far_hills(sky_mask):
    """Dark hills on the horizon of the last stretch, so the village stands on land."""
    pts = []
    for x in range(-20, W + 40, 20):
        y = 88 - 10 * math.sin(x / 90.0) - 6 * math.sin(x / 31.0 + 2)
        pts.append((x, y))
    d = "M-20,120 " + " ".join("L%.1f,%.1f" % p for p in pts) + " L%d,120 Z" % (W + 40)
    return '<path d="%s" fill="#141a3a" opacity="0.9" filter="url(#mapFar)"/>' % d


def svg_layer(body, extra_defs=""):
    defs = ('<filter id="mapGlow" x="-100%" y="-100%" width="300%" height="300%"><feGaussianBlur stdDeviation="4"/></filter>'
            '<filter id="mapHalo" x="-100%" y="-100%" width="300%" height="300%"><feGaussianBlur stdDeviation="12"/></filter>'
            '<filter id="mapSoft" x="-10%" y="-10%" width="120%" height="120%"><feGaussianBlur stdDeviation="3"/></filter>'
            '<filter id="mapFar" x="-10%" y="-10%" width="120%" height="120%"><feGaussianBlur stdDeviation="1"/></filter>' + extra_defs)
    return s.svg(W, H, body, defs)


def composite(base, layer):
    a = np.asarray(layer, dtype=np.float32) / 255.0
    alpha = a[..., 3:4]
    return base * (1 - alpha) + a[..., :3] * 255.0 * alpha


_MAP = {}


def painted_map():
    """The whole map as float RGB, before the night grade of either version."""
    if "img" in _MAP:
        return _MAP["img"]
    img, sky_mask = ground()
    rnd = random.Random(99)
    road_body, road_defs = road_svg()
    layer = svg_layer(stars_svg(rnd) + far_hills(sky_mask) + road_body + scenery_svg(), road_defs)
    img = composite(img, render_svg(layer))
    # A soft vignette draws the eye inward; the edge under the panel darkens.
    yy, xx = np.mgrid[0:H, 0:W].astype(np.float32)
    v = ((xx - W / 2) / (W * 0.62)) ** 2 + ((yy - H / 2) / (H * 0.62)) ** 2
    img *= np.clip(1.08 - 0.35 * v, 0.55, 1.0)[..., None]
    _MAP["img"] = img
    return img


def to_image(img):
    return Image.fromarray(np.clip(img, 0, 255).astype(np.uint8), "RGB")


def back():
    return to_image(painted_map())


def back_dark():
    """Deeper night over the same map; beyond the thrift store the road still lies under clouds."""
    f = field()
    img = painted_map().copy()
    lum = img.mean(axis=2, keepdims=True)
    night = rgb("#1b1a3a")
    img = img * 0.62 + lum * 0.08 + night * 0.12
    # The clouds start after level 21's marker and thicken along the road.
    ms = f["markers"]
    s_list = f["s"]
    pts = np.array(f["pts"])
    last = ms[21 - 1]
    i = int(np.argmin(((pts[:, 0] - last[2]) ** 2 + (pts[:, 1] - last[3]) ** 2)))
    s0 = s_list[i] + 150
    t = np.clip((f["arc"] - s0) / 300.0, 0, 1)
    t = t * t * (3 - 2 * t)
    t = ndimage.gaussian_filter(t, 10)
    cloud = smooth_noise(21, 14) * 0.6 + smooth_noise(22, 5) * 0.4
    cover = np.clip(t * (0.78 + 0.3 * cloud), 0, 0.93)[..., None]
    cloud_colour = (rgb("#151430") * (1 - cloud[..., None]) + rgb("#3a3768") * cloud[..., None])
    img = img * (1 - cover) + cloud_colour * cover
    img = composite(img, render_svg(cloud_puffs(t)))
    return to_image(img)


def cloud_puffs(cover):
    """Cloud banks drifting over the hidden part of the map: flat-bottomed heaps, lit from the top left."""
    rnd = random.Random(77)
    defs = (s.linear_gradient("cloudFace", [(0, "#55518e"), (0.5, "#34316a"), (1, "#1f1d44")]) +
            '<filter id="cloudSoft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="3"/></filter>')
    body = ""
    placed = 0
    for _ in range(4000):
        if placed >= 46:
            break
        x, y = rnd.uniform(-40, W + 40), rnd.uniform(20, road.PANEL_TOP - 40)
        c = cover[int(min(H - 1, max(0, y))), int(min(W - 1, max(0, x)))]
        if c < 0.85:
            continue
        # A heap: humps of falling size on a flat base.
        width = rnd.uniform(120, 220)
        n = rnd.randint(4, 6)
        humps = ""
        for k in range(n):
            t_ = (k + 0.5) / n
            r = width / n * rnd.uniform(0.75, 1.05) * (1.25 - abs(t_ - 0.4))
            humps += '<circle cx="%.1f" cy="%.1f" r="%.1f"/>' % (x - width / 2 + width * t_, y - r * 0.35, r)
        humps += '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="10"/>' % (x - width / 2 - 6, y - 14, width + 12, 16)
        body += '<g fill="url(#cloudFace)" opacity="%.2f" filter="url(#cloudSoft)">%s</g>' % (rnd.uniform(0.45, 0.7), humps)
        placed += 1
    return s.svg(W, H, body, defs)


# --- the small pictures of the map screen -----------------------------------

def _marker_disc(cx, cy, r, face, rim, gid, glow=None):
    defs = s.body_gradient(gid, face) + s.shadow_filter(gid + "Sh", r / 12.0)
    if glow:
        defs += s.glow_filter(gid + "Gl", 2.2, glow, 0.9)
    body = '<g filter="url(#%s)">' % (gid + ("Gl" if glow else "Sh"))
    body += '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="1.6"/>' % (cx, cy, r, rim, s.INK)
    body += '<circle cx="%g" cy="%g" r="%g" fill="url(#%s)" stroke="%s" stroke-width="1"/>' % (cx, cy, r - 3, gid, s.darker(face, 0.5))
    body += '</g>'
    body += s.highlight(cx - r * 0.33, cy - r * 0.38, r * 0.28, r * 0.14, -35, 0.8)
    return defs, body


def _skull_emblem(cx, cy, k, colour):
    """A tiny skull on the marker face: the quest's sign."""
    return ('<g stroke="%s" stroke-width="%g" stroke-linejoin="round">' % (s.INK, 0.55 * k) +
            '<path d="%s" fill="%s"/>' % (s.rounded_rect(cx - 2.1 * k, cy + 0.6 * k, 4.2 * k, 2.6 * k, 0.8 * k), colour) +
            '<circle cx="%g" cy="%g" r="%g" fill="%s"/></g>' % (cx, cy - 0.7 * k, 3.3 * k, colour) +
            '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (cx - 1.7 * k, cy + 0.9 * k, 3.4 * k, 1.2 * k, colour) +
            '<circle cx="%g" cy="%g" r="%g" fill="%s"/><circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (
                cx - 1.3 * k, cy - 0.6 * k, 1.0 * k, s.INK, cx + 1.3 * k, cy - 0.6 * k, 1.0 * k, s.INK) +
            '<path d="M%g,%g v%g M%g,%g v%g" stroke="%s" stroke-width="%g"/>' % (
                cx - 0.7 * k, cy + 2.0 * k, 1.2 * k, cx + 0.7 * k, cy + 2.0 * k, 1.2 * k, s.INK, 0.45 * k))


def level_img(variant):
    def draw():
        w, h = road.LEVEL_IMG[:2]
        c = w / 2.0
        if variant == 0:
            defs, body = _marker_disc(c, c, 10.5, "#c9a15a", s.BONE, "lv0")
            body += _skull_emblem(c, c - 0.5, 1.3, s.BONE)
        else:
            defs, body = _marker_disc(c, c, 10.5, "#3fd23a", s.BONE, "lv1", glow=s.TOXIC)
            body += _skull_emblem(c, c - 0.5, 1.3, "#ffffff")
        return s.svg(w, h, body, defs)
    return draw


def stage_img(variant):
    def draw():
        w, h, hx, hy = road.STAGE_IMG
        flag = s.PUMPKIN if variant == 0 else s.TOXIC
        defs = s.linear_gradient("pen", [(0, s.lighter(flag, 0.3)), (1, s.darker(flag, 0.25))], 0, 0, 1, 1) + s.shadow_filter("penSh", 0.7)
        # A swallow-tailed banner hanging from the pole, its free edge waving a little.
        (ax, ay), (bx, by), (nx, ny), (ex, ey), (cx, cy) = [(hx + dx, hy + dy) for dx, dy in road.PENNANT]
        d = "M%g,%g L%g,%g Q%g,%g %g,%g L%g,%g L%g,%g Z" % (ax, ay, bx, by, bx + 1.5, (by + ny) / 2, nx, ny, ex, ey, cx, cy)
        top = ay - 1.5
        body = '<g filter="url(#penSh)">'
        body += '<path d="M%g,%g V%g" stroke="%s" stroke-width="3.4" stroke-linecap="round"/>' % (hx, hy - 4, top, s.INK)
        body += '<path d="M%g,%g V%g" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>' % (hx, hy - 4, top, "#8a6a4a")
        body += s.shape(d, "url(#pen)", 1.4)
        body += '<circle cx="%g" cy="%g" r="2.2" fill="%s" stroke="%s" stroke-width="1"/>' % (hx, top, s.AMBER, s.INK)
        body += '</g>'
        body += '<path d="M%g,%g H%g" stroke="#ffffff" stroke-width="1.2" opacity="0.6"/>' % (ax + 2, ay + 2.2, bx - 3)
        body += _skull_emblem((ax + bx) / 2 + 0.5, ay + 7, 1.05, s.BONE if variant == 0 else "#ffffff")
        disc_defs, disc = _marker_disc(hx, hy, 10, "#b0452a" if variant == 0 else "#3fd23a", s.BONE, "st%d" % variant,
                                       glow=s.TOXIC if variant else None)
        body += disc
        body += '<path d="M%g,%g l1.6,3.2 3.5,0.5 -2.5,2.5 0.6,3.5 -3.2,-1.7 -3.2,1.7 0.6,-3.5 -2.5,-2.5 3.5,-0.5 z" fill="%s" stroke="%s" stroke-width="0.6"/>' % (
            hx, hy - 5.5, s.BONE if variant == 0 else "#ffffff", s.INK)
        return s.svg(w, h, body, defs + disc_defs)
    return draw


def arrow_png():
    w, h = 34, 42
    defs = s.linear_gradient("arr", [(0, "#fff6c8"), (0.5, s.AMBER), (1, s.PUMPKIN)]) + s.glow_filter("arrGl", 2.0, s.AMBER, 0.7)
    d = "M17,39 L3,22 H11 V4 Q11,2 13,2 H21 Q23,2 23,4 V22 H31 Z"
    body = '<g filter="url(#arrGl)">' + s.shape(d, "url(#arr)", 2.0) + '</g>'
    body += '<path d="M14,6 V20" stroke="#ffffff" stroke-width="2" stroke-linecap="round" opacity="0.75"/>'
    return s.svg(w, h, body, defs)


def over_panel():
    w, h = road.OVER_PANEL
    top = 8  # transparent rows: the game writes the text a little below the plate's middle
    defs = s.linear_gradient("plate", [(0, s.NIGHT1, 0.95), (1, s.PANEL_TEXT_BACK, 0.95)])
    body = ('<path d="%s" fill="url(#plate)" stroke="%s" stroke-width="2"/>' % (s.rounded_rect(1.5, top + 0.5, w - 3, h - top - 2, 11), s.INK) +
            '<path d="%s" fill="none" stroke="%s" stroke-width="1.4" opacity="0.85"/>' % (s.rounded_rect(4.5, top + 3.5, w - 9, h - top - 8, 8), s.BONE))
    for x in (11, w - 11):
        body += '<circle cx="%g" cy="%g" r="2.2" fill="%s" stroke="%s" stroke-width="0.8"/>' % (x, top + (h - top) / 2.0, s.TOXIC, s.INK)
    return s.svg(w, h, body, defs)


PANEL_H = 88
BUTTONS = ((40, 698), (402, 698), (764, 698))


def map_panel():
    """The strip under the map with recessed plates for the three buttons."""
    w, h = W, PANEL_H
    defs, body = s.panel(w + 40, h + 40, radius=20, pid="mp")
    body = '<g transform="translate(-20 0)">%s</g>' % body
    top = H - h
    for bx, by in BUTTONS:
        x, y = bx - 6, by - top - 4
        body += '<path d="%s" fill="#000000" opacity="0.35"/>' % s.rounded_rect(x, y, 232, 68, 22)
        body += '<path d="%s" fill="none" stroke="%s" stroke-width="1" opacity="0.35"/>' % (s.rounded_rect(x + 0.5, y + 1.5, 231, 67, 22), s.BONE)
    # Small bone studs between the plates.
    for x in (331, 693):
        body += ('<circle cx="%g" cy="%g" r="5" fill="%s" stroke="%s" stroke-width="1.5"/>'
                 '<circle cx="%g" cy="%g" r="2" fill="%s"/>' % (x, h / 2 + 4, s.BONE, s.INK, x, h / 2 + 4, s.TOXIC))
    return s.svg(w, h, body, defs)


def point_png():
    return Image.new("RGBA", (3, 3), (255, 255, 255, 255))


PICTURES = {
    "back": back,
    "backDark": back_dark,
    "levelImg0": level_img(0),
    "levelImg1": level_img(1),
    "stageImg0": stage_img(0),
    "stageImg1": stage_img(1),
    "arrow": arrow_png,
    "overPanel": over_panel,
    "panel": map_panel,
    "point": point_png,
}
