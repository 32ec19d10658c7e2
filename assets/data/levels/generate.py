#!/usr/bin/env python3
"""Writes the quest levels level-1.txt ... level-10.txt from the maps below.

Map legend: '.' no tile, 'o' plain tile, 'X' marked tile, 'c' chained plain
tile, 'C' chained marked tile. The opening chips are drawn with a fixed seed
so that no line of three is on the board and at least one swap makes one.
Run it again after editing a map; the files are kept in the repository.
"""
import os
import random

LEVELS = [
    # 1: a plain square, one glowing band to clear.
    dict(kinds=5, goals={}, map="""
oooooo
oooooo
oooooo
XXXXXX
oooooo
oooooo"""),
    # 2: a star of marked tiles on a slightly larger board.
    dict(kinds=5, goals={}, map="""
ooooooo
oXoXoXo
ooXXXoo
XXXXXXX
ooXXXoo
oXoXoXo
ooooooo"""),
    # 3: first holes: the corners are cut away.
    dict(kinds=5, goals={}, map="""
.oXooXo.
ooXXXXoo
oXXXXXXo
oXoXXoXo
oXXooXXo
ooXXXXoo
.oXooXo."""),
    # 4: the first goal: pumpkins to collect.
    dict(kinds=6, goals={2: 18}, map="""
oooooooo
oXXooXXo
oXXooXXo
oooooooo
oooooooo
oXXooXXo
oXXooXXo
oooooooo"""),
    # 5: the first chains: on the bottom row and over the hole, where they never stop the chips falling.
    dict(kinds=6, goals={}, map="""
oooooooo
oXXXXXXo
oXoccoXo
oXo..oXo
oXo..oXo
oXooooXo
oXXXXXXo
ocXccXco"""),
    # 6: two goals, and chains along the bottom.
    dict(kinds=6, goals={3: 14, 5: 14}, map="""
oooooooo
oooooooo
ooXXXXoo
ooXooXoo
ooXooXoo
ooXXXXoo
oooooooo
cCcooCcC"""),
    # 7: a wider board split by two pillars, chained above them, and a few pumpkins to collect.
    dict(kinds=6, goals={2: 10}, map="""
ooooCoooo
oXXX.XXXo
oXoX.XoXo
oXXXoXXXo
ooooooooo
oXXXcXXXo
oXoX.XoXo
cXXX.XXXc"""),
    # 8: a big board with a frame of marked tiles, a hole in the middle and a collection goal.
    dict(kinds=6, goals={1: 24}, map="""
ooooooooo
oXXXXXXXo
oXoooooXo
oXooCooXo
oXoo.ooXo
oXoooooXo
oXoooooXo
oXXXXXXXo
cCooooocC"""),
    # 9: holes in the middle column, chained marked tiles and a long goal over five kinds.
    dict(kinds=5, goals={4: 64}, map="""
oooo.oooo
oXXo.oXXo
oXoXoXoXo
ooXXCXXoo
ooXX.XXoo
ooXXXXXoo
oXoXcXoXo
oXXo.oXXo
cCoo.ooCc"""),
    # 10: the full board: marks, chains and two goals.
    dict(kinds=6, goals={5: 48, 6: 48}, map="""
.ooooooo.
oXXXXXXXo
oXooXooXo
oXoXXXoXo
oXXXXXXXo
oXoXXXoXo
oXooXooXo
cXXXXXXXc
.cCcCcCc."""),
]

BACKGROUNDS = "BG1_city"


def has_line(chips, r, c):
    k = chips[r][c]
    if k == 0:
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


def deal(tiles, chained, kinds, rng):
    rows, cols = len(tiles), len(tiles[0])
    while True:
        chips = [[0] * cols for _ in range(rows)]
        for r in range(rows):
            for c in range(cols):
                if tiles[r][c] == 0:
                    continue
                choices = list(range(1, kinds + 1))
                rng.shuffle(choices)
                for k in choices:
                    chips[r][c] = k
                    if not has_line(chips, r, c):
                        break
        if all(not has_line(chips, r, c) for r in range(rows) for c in range(cols)) and has_move(chips, chained):
            return chips


def write_level(path, spec, seed):
    lines = [l for l in spec["map"].strip("\n").split("\n")]
    rows, cols = len(lines), len(lines[0])
    assert all(len(l) == cols for l in lines), path
    tiles = [[{".": 0, "o": 1, "c": 1, "X": 2, "C": 2}[ch] for ch in l] for l in lines]
    chained = [[1 if ch in "cC" else 0 for ch in l] for l in lines]
    chips = deal(tiles, chained, spec["kinds"], random.Random(seed))
    ids = list(range(1, spec["kinds"] + 1))
    goals = [spec["goals"].get(k, 0) for k in ids]

    def row(values):
        return ", ".join(str(v) for v in values)

    out = ["level {", "", "\tdata {"]
    out.append("\t\tsize = %d, %d" % (rows, cols))
    out.append('\t\tbackground = "%s"' % BACKGROUNDS)
    out.append("\t\ttime = 0, 0, 0")
    out.append("\t\ttilesAtStart = 0")
    out.append('\t\tavailableChips = "%s"' % " ".join(map(str, ids)))
    out.append('\t\ttoCollect = "%s"' % " ".join(map(str, goals)))
    out.append("\t}")
    out.append("")
    for name, table in (("tile", tiles), ("chips", chips)):
        out.append("\t%s {" % name)
        out += ["\t\trow%d = %s" % (i, row(r)) for i, r in enumerate(table)]
        out.append("\t}")
        out.append("")
    out.append("\tchains {")
    out.append("\t\tisChain = %d" % (1 if any(map(any, chained)) else 0))
    out += ["\t\trow%d = %s" % (i, row(r)) for i, r in enumerate(chained)]
    out.append("\t}")
    out.append("")
    out.append("}")
    out.append("")
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for n, spec in enumerate(LEVELS, start=1):
        write_level(os.path.join(here, "level-%d.txt" % n), spec, 1000 + n)
