#!/usr/bin/env python3
"""Writes the quest levels level-1.txt ... level-100.txt from the maps in maps/.

Each file in maps/ holds one stage of the quest. A level starts with a line

    level N kinds K [goals KIND:COUNT,KIND:COUNT...]

followed by its map, one line per board row, up to the next blank line.
Lines starting with '#' are the designers' notes.

Map legend: '.' no tile, 'o' plain tile, 'X' marked tile, 'c' chained plain
tile, 'C' chained marked tile, 'b' plain tile with a bomb lying on it, 'B'
marked tile with a bomb. Chip kinds 1..K may appear; a goal asks for COUNT
chips of KIND. The opening chips are drawn with a fixed seed per level so
that no line of three is on the board and at least one swap makes one.

Inside a stage the levels are numbered by the bot's median moves
(marrowstone-tool quest-report), so that each stage rises from an easy
first level after its story to its hardest last one.

The files are written exactly as the game saves a level, so loading and
saving one gives back the same bytes. Run this again after editing a map;
the files are kept in the repository. `--check` only verifies the maps:
board size, no two levels with the same layout, every level present.
"""
import os
import random
import re
import sys
import zlib

# The board must fit between the top panel and the power-up buttons.
MAX_ROWS = 10
MAX_COLS = 14

BOMB = 101

# Where each stage's story leaves the player, and its first level.
STAGES = [
    (1, "BG1_city"),
    (11, "BG2_bar"),
    (21, "BG9_thriftstore"),
    (31, "BG5_suburbnight"),
    (41, "BG4_forestnight"),
    (50, "BG4b_forestday"),
    (61, "BG6_swamp"),
    (73, "BG3_creepyhouse"),
    (78, "BG7_tribalvillagenight"),
    (86, "BG8_villagenight"),
]

TILE = {".": 0, "o": 1, "c": 1, "b": 1, "X": 2, "C": 2, "B": 2}


def background(n):
    name = STAGES[0][1]
    for start, bg in STAGES:
        if n >= start:
            name = bg
    return name


def read_maps(folder):
    """All levels of all stage files: {number: dict(kinds, goals, map, source)}."""
    levels = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".txt"):
            continue
        path = os.path.join(folder, name)
        current = None
        with open(path) as f:
            for lineno, raw in enumerate(f, start=1):
                line = raw.rstrip("\n").rstrip()
                where = "%s:%d" % (name, lineno)
                if line.startswith("#"):
                    continue
                if not line:
                    current = None
                    continue
                m = re.fullmatch(r"level (\d+) kinds (\d+)(?: goals ((?:\d+:\d+,?)+))?", line)
                if m:
                    n = int(m.group(1))
                    if n in levels:
                        sys.exit("%s: level %d is defined twice" % (where, n))
                    goals = {}
                    if m.group(3):
                        for part in m.group(3).strip(",").split(","):
                            k, count = part.split(":")
                            goals[int(k)] = int(count)
                    current = dict(kinds=int(m.group(2)), goals=goals, map=[], source=where)
                    levels[n] = current
                    continue
                if current is None or any(ch not in TILE for ch in line):
                    sys.exit("%s: expected a level line or a map row: %r" % (where, line))
                current["map"].append(line)
    return levels


def in_line(rows, r, c):
    """Whether (r, c) lies in a straight run of three or more tiles."""
    def run(dr, dc):
        n, rr, cc = 0, r + dr, c + dc
        while 0 <= rr < len(rows) and 0 <= cc < len(rows[0]) and TILE[rows[rr][cc]] != 0:
            n, rr, cc = n + 1, rr + dr, cc + dc
        return n

    return run(0, 1) + run(0, -1) >= 2 or run(1, 0) + run(-1, 0) >= 2


def check(levels):
    problems = []
    layouts = {}
    for n, spec in sorted(levels.items()):
        rows = spec["map"]
        where = "level %d (%s)" % (n, spec["source"])
        if not rows or any(len(r) != len(rows[0]) for r in rows):
            problems.append("%s: rows of different lengths" % where)
            continue
        if len(rows) > MAX_ROWS or len(rows[0]) > MAX_COLS:
            problems.append("%s: %dx%d does not fit the screen" % (where, len(rows), len(rows[0])))
        if not 3 <= spec["kinds"] <= 8:
            problems.append("%s: %d chip kinds" % (where, spec["kinds"]))
        for k in spec["goals"]:
            if not 1 <= k <= spec["kinds"]:
                problems.append("%s: a goal for kind %d, which does not appear" % (where, k))
        # A marked tile out of every line of three can never be matched.
        for r, line in enumerate(rows):
            for c, ch in enumerate(line):
                if TILE[ch] == 2 and not in_line(rows, r, c):
                    problems.append("%s: the marked tile at row %d, column %d lies in no line of three" % (where, r, c))
        layout = tuple("".join(str(TILE[ch]) for ch in r) for r in rows)
        if layout in layouts:
            problems.append("%s: same tile layout as level %d" % (where, layouts[layout]))
        layouts.setdefault(layout, n)
    missing = [n for n in range(1, max(levels) + 1) if n not in levels]
    if missing:
        problems.append("levels missing: %s" % ", ".join(map(str, missing)))
    return problems


def has_line(chips, r, c):
    k = chips[r][c]
    if k == 0 or k == BOMB:
        return False
    rows, cols = len(chips), len(chips[0])

    def run(dr, dc):
        n, rr, cc = 0, r + dr, c + dc
        while 0 <= rr < rows and 0 <= cc < cols and chips[rr][cc] == k:
            n, rr, cc = n + 1, rr + dr, cc + dc
        return n

    return run(0, 1) + run(0, -1) >= 2 or run(1, 0) + run(-1, 0) >= 2


def has_move(chips, chained):
    rows, cols = len(chips), len(chips[0])
    for r in range(rows):
        for c in range(cols):
            for dr, dc in ((0, 1), (1, 0)):
                r2, c2 = r + dr, c + dc
                if r2 >= rows or c2 >= cols or not chips[r][c] or not chips[r2][c2]:
                    continue
                if chained[r][c] or chained[r2][c2]:
                    continue
                chips[r][c], chips[r2][c2] = chips[r2][c2], chips[r][c]
                ok = has_line(chips, r, c) or has_line(chips, r2, c2)
                chips[r][c], chips[r2][c2] = chips[r2][c2], chips[r][c]
                if ok:
                    return True
    return False


def deal(tiles, chained, bombs, kinds, rng):
    rows, cols = len(tiles), len(tiles[0])
    while True:
        chips = [[0] * cols for _ in range(rows)]
        for r in range(rows):
            for c in range(cols):
                if tiles[r][c] == 0:
                    continue
                if bombs[r][c]:
                    chips[r][c] = BOMB
                    continue
                choices = list(range(1, kinds + 1))
                rng.shuffle(choices)
                for k in choices:
                    chips[r][c] = k
                    if not has_line(chips, r, c):
                        break
        if all(not has_line(chips, r, c) for r in range(rows) for c in range(cols)) and has_move(chips, chained):
            return chips


def level_text(n, spec):
    lines = spec["map"]
    rows, cols = len(lines), len(lines[0])
    tiles = [[TILE[ch] for ch in l] for l in lines]
    chained = [[1 if ch in "cC" else 0 for ch in l] for l in lines]
    bombs = [[1 if ch in "bB" else 0 for ch in l] for l in lines]
    # The opening chips depend on the map alone, so that moving a level to
    # another place in the quest keeps its board.
    seed = 1000 + n if n <= 10 else zlib.crc32("\n".join(lines).encode())
    chips = deal(tiles, chained, bombs, spec["kinds"], random.Random(seed))
    ids = list(range(1, spec["kinds"] + 1))
    goals = [spec["goals"].get(k, 0) for k in ids]
    marked = sum(1 for row in tiles for t in row if t > 1)

    def row(values):
        return ", ".join(str(v) for v in values)

    out = ["level {", "", "\tdata {"]
    out.append("\t\tsize = %d, %d" % (rows, cols))
    out.append('\t\tbackground = "%s"' % background(n))
    out.append("\t\ttime = 0, 0, 0")
    out.append("\t\ttilesAtStart = %d" % marked)
    out.append('\t\tavailableChips = "%s"' % " ".join(map(str, ids)))
    out.append('\t\ttoCollect = "%s"' % " ".join(map(str, goals)))
    out.append("\t}")
    out.append("")
    for name, table in (("tile", tiles), ("chips", chips), ("chains", chained)):
        out.append("\t%s {" % name)
        if name == "chains":
            out.append("\t\tisChain = 1")
        out += ["\t\trow%d = %s" % (i, row(r)) for i, r in enumerate(table)]
        out.append("\t}")
        out.append("")
    out.append("}")
    out.append("")
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    levels = read_maps(os.path.join(here, "maps"))
    problems = check(levels)
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        sys.exit(1)
    if "--check" in sys.argv[1:]:
        sys.exit(0)
    for n, spec in sorted(levels.items()):
        with open(os.path.join(here, "level-%d.txt" % n), "w", newline="\n") as f:
            f.write(level_text(n, spec))
