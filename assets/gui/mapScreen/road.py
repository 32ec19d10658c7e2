#!/usr/bin/python3
"""The road of the quest map: its course, the ten places along it and the 100 level markers.

The map picture is painted around this road and "data/levels.txt" is written
from it, so the markers always stand on the painted road.

usage: road.py levels OUT.txt [LEVEL_DIR]
                                     write the level list of the map (with
                                     LEVEL_DIR: only levels whose file exists)
       road.py check [GAME_DIR]      check the marker layout (exit 1 on a problem)
"""
import math
import sys

W, H = 1024, 768
PANEL_TOP = 680          # the map's bottom panel covers everything below
ROWS_Y = (628, 499, 370, 241, 112)
ROW_LEFT, ROW_RIGHT = 152, 870   # where the straight runs meet the turns
TURN_R = (ROWS_Y[0] - ROWS_Y[1]) / 2.0
START_X, END_X = 40, 984

# The quest's places in order, the first level of each (its stage marker)
# and the background of its levels.
PLACES = (
    ("city", 1, "BG1_city"),
    ("bar", 11, "BG2_bar"),
    ("thrift", 21, "BG9_thriftstore"),
    ("suburb", 31, "BG5_suburbnight"),
    ("forestNight", 41, "BG4_forestnight"),
    ("forestDay", 50, "BG4b_forestday"),
    ("swamp", 61, "BG6_swamp"),
    ("creepyHouse", 73, "BG3_creepyhouse"),
    ("tribal", 78, "BG7_tribalvillagenight"),
    ("village", 86, "BG8_villagenight"),
)
LEVELS = 100
STAGE_LEVELS = tuple(p[1] for p in PLACES)


def _wiggle(t, r):
    """A hand-drawn sway of a straight run; flat at both ends so the turns join smoothly."""
    env = math.sin(math.pi * t) ** 2
    return env * (9.0 * math.sin(2 * math.pi * (1.5 * t + 0.17 * r)) + 4.0 * math.sin(2 * math.pi * (3.2 * t + 0.4 * r)))


def centreline(step=2.0):
    """Dense points of the road's middle, from the city to the village."""
    pts = []
    for r, y0 in enumerate(ROWS_Y):
        right = r % 2 == 0
        xa = START_X if r == 0 else (ROW_LEFT if right else ROW_RIGHT)
        xb = END_X if r == len(ROWS_Y) - 1 else (ROW_RIGHT if right else ROW_LEFT)
        n = int(abs(xb - xa) / step)
        for i in range(n):
            t = i / float(n)
            pts.append((xa + (xb - xa) * t, y0 + _wiggle(t, r)))
        if r == len(ROWS_Y) - 1:
            pts.append((xb, y0))
            break
        # Half a circle up to the next run, bulging outward.
        cx, cy = xb, y0 - TURN_R
        n = int(math.pi * TURN_R / step)
        for i in range(n):
            a = math.pi * i / n
            side = 1 if right else -1
            pts.append((cx + side * TURN_R * math.sin(a), cy + TURN_R * math.cos(a)))
    return pts


def arc_lengths(pts):
    s = [0.0]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        s.append(s[-1] + math.hypot(x1 - x0, y1 - y0))
    return s


def point_at(pts, s_list, s):
    """The point at arc length s (linear between the dense points)."""
    lo, hi = 0, len(s_list) - 1
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if s_list[mid] <= s:
            lo = mid
        else:
            hi = mid
    seg = s_list[hi] - s_list[lo] or 1.0
    t = (s - s_list[lo]) / seg
    (x0, y0), (x1, y1) = pts[lo], pts[hi]
    return x0 + (x1 - x0) * t, y0 + (y1 - y0) * t


def stage_spans(total):
    """Arc-length span of each place: half an equal share, half by its number of levels."""
    firsts = list(STAGE_LEVELS) + [LEVELS + 1]
    counts = [firsts[i + 1] - firsts[i] for i in range(len(PLACES))]
    margin = 22.0
    usable = total - 2 * margin
    weights = [0.5 / len(PLACES) + 0.5 * c / LEVELS for c in counts]
    spans, s = [], margin
    for w in weights:
        spans.append((s, s + usable * w))
        s += usable * w
    return spans, counts


def _place_markers(pts, s_list, spans, counts):
    out = []
    level = 1
    for k, ((s0, s1), n) in enumerate(zip(spans, counts)):
        d = (s1 - s0) / n
        for i in range(n):
            x, y = point_at(pts, s_list, s0 + d * (i + 0.5))
            out.append((level, 1 if i == 0 else 0, int(round(x)), int(round(y)), k))
            level += 1
    return out


def markers():
    """[(level, kind, x, y, place index)] for levels 1..100."""
    return layout()[3]


def layout():
    """(centreline points, their arc lengths, the arc span of each place, the markers).

    Where a stage's pennant would hang over a neighbouring marker (on a climb
    or in a turn), the border between the two places slides a little along
    the road until the pennant is clear.
    """
    pts = centreline()
    s_list = arc_lengths(pts)
    spans, counts = stage_spans(s_list[-1])
    for k in list(range(1, len(spans))) * 3:
        # Moving one border changes the spacing of the places on both sides,
        # so the borders are visited a few times over.
        local = [m for m in _place_markers(pts, s_list, spans, counts) if abs(m[0] - STAGE_LEVELS[k]) <= 3]
        if _pennant_clear(local):
            continue
        for shift in sorted(range(-40, 41, 2), key=abs):
            trial = list(spans)
            trial[k - 1] = (spans[k - 1][0], spans[k - 1][1] + shift)
            trial[k] = (spans[k][0] + shift, spans[k][1])
            ms = _place_markers(pts, s_list, trial, counts)
            local = [m for m in ms if abs(m[0] - STAGE_LEVELS[k]) <= 3]
            if _pennant_clear(local):
                spans = trial
                break
    return pts, s_list, spans, _place_markers(pts, s_list, spans, counts)


# The stage marker's pennant, relative to its handle (the middle of its disc).
PENNANT = ((1, -27), (19, -27), (19, -11), (10, -15.5), (1, -11))
LEVEL_DISC, STAGE_DISC = 11.5, 10.5


def _seg_dist(px, py, ax, ay, bx, by):
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / float(vx * vx + vy * vy)))
    return math.hypot(px - ax - vx * t, py - ay - vy * t)


def pennant_distance(stage_xy, px, py):
    """Distance from a point to the pennant of a stage marker (0 inside it)."""
    poly = [(stage_xy[0] + dx, stage_xy[1] + dy) for dx, dy in PENNANT]
    inside = False
    for (ax, ay), (bx, by) in zip(poly, poly[1:] + poly[:1]):
        if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
            inside = not inside
    if inside:
        return 0.0
    return min(_seg_dist(px, py, ax, ay, bx, by) for (ax, ay), (bx, by) in zip(poly, poly[1:] + poly[:1]))


def picture_box(m):
    """The whole picture of a marker on the map (the game's checks count every pixel that is not clear)."""
    w, h, hx, hy = STAGE_IMG if m[1] else LEVEL_IMG
    return (m[2] - hx, m[3] - hy, m[2] - hx + w, m[3] - hy + h)


def boxes_overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def _pennant_clear(ms):
    """True when no pennant comes near another marker's disc and no two marker pictures overlap."""
    for i, a in enumerate(ms):
        for b in ms[i + 1:]:
            if boxes_overlap(picture_box(a), picture_box(b)):
                return False
    for s in ms:
        if s[1] != 1:
            continue
        for o in ms:
            if o is not s and abs(o[2] - s[2]) < 60 and abs(o[3] - s[3]) < 60:
                if pennant_distance((s[2], s[3]), o[2], o[3]) < (STAGE_DISC if o[1] else LEVEL_DISC) + 0.5:
                    return False
    return True


def place_of_arc(s, spans):
    for k, (s0, s1) in enumerate(spans):
        if s < s1:
            return k
    return len(spans) - 1


def write_levels(path, level_dir=None):
    """The map's level list: one marker per level file, up to the 100 of the road."""
    ms = markers()
    if level_dir:
        import os
        n = 0
        while n < LEVELS and os.path.isfile(os.path.join(level_dir, "level-%d.txt" % (n + 1))):
            n += 1
        ms = ms[:n]
    lines = ["levels {", "\ti = %d" % len(ms)]
    for level, kind, x, y, _ in ms:
        lines.append("\tlevel%d = %d, %d, %d" % (level, kind, x, y))
    lines.append("}")
    tmp = path + ".tmp"
    with open(tmp, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    import os
    os.replace(tmp, path)


# Marker pictures, as the map draws them: (width, height, handle x, handle y).
LEVEL_IMG = (26, 26, 13, 13)
STAGE_IMG = (32, 42, 10, 29)
OVER_PANEL = (190, 34)
HOVER_SCALE = 1.25


def check(game_dir=None):
    """Distances, screen edges, the panel and the hover label of every marker."""
    problems = []
    ms = markers()
    if len(ms) != LEVELS:
        problems.append("%d markers instead of %d" % (len(ms), LEVELS))
    stages = [m[0] for m in ms if m[1] == 1]
    if stages != list(STAGE_LEVELS):
        problems.append("stage markers on %s, expected %s" % (stages, list(STAGE_LEVELS)))

    def box(m, scale=1.0):
        w, h, hx, hy = STAGE_IMG if m[1] else LEVEL_IMG
        # Scaled about the handle, as the drawing layer does.
        return (m[2] - hx * scale, m[3] - hy * scale, m[2] + (w - hx) * scale, m[3] + (h - hy) * scale)

    for m in ms:
        x0, y0, x1, y1 = box(m, HOVER_SCALE)
        if x0 < 0 or y0 < 0 or x1 > W:
            problems.append("level %d: marker leaves the screen (%d..%d, %d)" % (m[0], x0, x1, y0))
        if y1 > PANEL_TOP:
            problems.append("level %d: marker reaches under the panel (bottom %d)" % (m[0], y1))
        # The bouncing arrow hangs up to 70 pixels above the reached marker.
        if m[3] - 70 - 21 < 0:
            problems.append("level %d: the arrow over it would leave the screen" % m[0])
    # The drawn discs must not touch; a stage pennant may hang over the road
    # behind it but not over another marker.
    disc = {0: LEVEL_DISC, 1: STAGE_DISC}
    min_gap = 1e9
    for i, a in enumerate(ms):
        for b in ms[i + 1:]:
            d = math.hypot(a[2] - b[2], a[3] - b[3])
            gap = d - disc[a[1]] - disc[b[1]]
            min_gap = min(min_gap, gap)
            if gap < 6:
                problems.append("levels %d and %d: markers %.1f px apart" % (a[0], b[0], d))
            if boxes_overlap(picture_box(a), picture_box(b)):
                problems.append("levels %d and %d: marker pictures overlap" % (a[0], b[0]))
    for s in ms:
        for o in ms:
            if s[1] == 1 and o is not s and pennant_distance((s[2], s[3]), o[2], o[3]) < disc[o[1]] + 0.5:
                problems.append("level %d: the pennant of %d covers it" % (o[0], s[0]))
    if game_dir:
        try:
            from PIL import ImageFont
            font = ImageFont.truetype(game_dir + "/gfx/fonts/font1.ttf", 24)
            words = open(game_dir + "/txt/en/options.txt", encoding="latin-1").read().split("\n")[22].strip()
            widest = max(font.getlength(("%s %d" % (words, m[0])).strip()) for m in ms)
            if widest > OVER_PANEL[0] - 16:
                problems.append("hover label \"%s 100\" is %d px wide, the plate only %d" % (words, widest, OVER_PANEL[0]))
        except (OSError, IndexError) as e:
            problems.append("cannot measure the hover label: %s" % e)
    return problems, min_gap


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "levels":
        write_levels(sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else None)
    elif len(sys.argv) >= 2 and sys.argv[1] == "check":
        problems, gap = check(sys.argv[2] if len(sys.argv) > 2 else None)
        for p in problems:
            print("map layout: " + p)
        print("map layout: %d markers, narrowest gap between two markers %.1f px, %d problem(s)"
              % (LEVELS, gap, len(problems)))
        sys.exit(1 if problems else 0)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
