#!/usr/bin/python3
"""Lays the board pictures out the way the game draws a board, for review.

usage: board_preview.py GAME_DIR OUT.png

Frames first, then the slabs, then chips, then chains, on a night sky, at
1:1 on the 48-pixel grid; a second copy in greyscale checks that the chip
kinds still read without colour.
"""
import os
import sys

from PIL import Image, ImageDraw, ImageOps

# 0 hole, 1 plain, 2 marked; chips by catalogue kind (101 the bomb); * chained.
LAYOUT = [
    "0 1 1 1 1 1 0",
    "1 2 2 1 2 2 1",
    "1 2 1 1 1 2 1",
    "1 1 1 0 1 1 1",
    "1 2 1 1 1 2 1",
    "0 1 2 2 2 1 0",
]
CHIPS = [
    "0 1 2 3 4 5 0",
    "6 7 8 1 2* 3 4",
    "5 6 7 8 1 101 2",
    "3 4 5 0 6 7 8",
    "1 2* 3 4 5 6 7",
    "0 8 1 2 3 4 0",
]


def load(game, path):
    return Image.open(os.path.join(game, path)).convert("RGBA")


def place(canvas, img, cx, cy):
    canvas.alpha_composite(img, (int(cx - img.width // 2), int(cy - img.height // 2)))


def board(game):
    rows, cols = len(LAYOUT), len(LAYOUT[0].split())
    w, h = cols * 48 + 80, rows * 48 + 80
    canvas = Image.new("RGBA", (w, h))
    draw = ImageDraw.Draw(canvas)
    for y in range(h):
        t = y / h
        draw.line([(0, y), (w, y)], fill=(int(27 + 20 * t), int(22 + 14 * t), int(51 + 40 * t), 255))
    tiles = [load(game, "gfx/tiles/tile0.png"), load(game, "gfx/tiles/tile1.png")]
    frame, chain = load(game, "gfx/tiles/frame.png"), load(game, "gfx/tiles/chain.png")
    cells = [[int(v) for v in row.split()] for row in LAYOUT]
    chips = [row.split() for row in CHIPS]
    centre = lambda r, c: (40 + c * 48 + 24, 40 + r * 48 + 24)
    for r in range(rows):
        for c in range(cols):
            if cells[r][c]:
                place(canvas, frame, *centre(r, c))
    for r in range(rows):
        for c in range(cols):
            if cells[r][c]:
                place(canvas, tiles[cells[r][c] - 1], *centre(r, c))
    for r in range(rows):
        for c in range(cols):
            kind = chips[r][c].rstrip("*")
            if cells[r][c] and kind != "0":
                name = "bomb" if kind == "101" else "chip" + kind
                place(canvas, load(game, "gfx/chips/%s.png" % name), *centre(r, c))
    for r in range(rows):
        for c in range(cols):
            if cells[r][c] and chips[r][c].endswith("*"):
                place(canvas, chain, *centre(r, c))
    return canvas


def main_with(game, out):
    b = board(game)
    grey = ImageOps.grayscale(b.convert("RGB")).convert("RGBA")
    sheet = Image.new("RGBA", (b.width * 2 + 10, b.height), (10, 8, 16, 255))
    sheet.alpha_composite(b, (0, 0))
    sheet.alpha_composite(grey, (b.width + 10, 0))
    sheet.save(out)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main_with(*sys.argv[1:])


if __name__ == "__main__":
    main()
