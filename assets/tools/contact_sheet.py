#!/usr/bin/python3
"""Renders every picture of a resource folder at 1:1 onto PNG sheets for review.

usage: contact_sheet.py GAME_DIR OUT_DIR

Each picture sits on a dark checkerboard (so see-through parts show) with
its path and size under it. Pictures are packed in rows onto sheets of at
most 1600 x 1200; anything wider gets a sheet of its own width. The board
pictures, when present, are also laid out as a board (board.png).
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

sys.dont_write_bytecode = True
import board_preview  # noqa: E402

SHEET_W, SHEET_H = 1600, 1200
GAP, LABEL_H = 12, 30
BACK = (14, 12, 22, 255)
CHECK = ((44, 42, 54), (58, 56, 70))


def label_font():
    for path in ("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"):
        if os.path.exists(path):
            return ImageFont.truetype(path, 11)
    return ImageFont.load_default()


def pictures(game):
    found = []
    for root, _, files in os.walk(game):
        for name in files:
            if name.lower().endswith((".png", ".jpg", ".jpeg")):
                path = os.path.join(root, name)
                found.append(os.path.relpath(path, game))
    return sorted(found)


def checker(w, h):
    img = Image.new("RGBA", (w, h), CHECK[0] + (255,))
    draw = ImageDraw.Draw(img)
    for y in range(0, h, 8):
        for x in range((y // 8) % 2 * 8, w, 16):
            draw.rectangle((x, y, x + 7, y + 7), fill=CHECK[1] + (255,))
    return img


def cell_width(path, img, font):
    return max(img.width, int(font.getlength(path)) + 4)


def layout(items, font):
    """Shelf packing: (sheet, x, y) for each (path, image) in order."""
    placed, sheet, x, y, shelf = [], 0, GAP, GAP, 0
    for path, img in items:
        w, h = cell_width(path, img, font), img.height + LABEL_H
        if x + w + GAP > max(SHEET_W, w + 2 * GAP) and x > GAP:
            x, y, shelf = GAP, y + shelf + GAP, 0
        if y + h + GAP > SHEET_H and y > GAP:
            sheet, x, y, shelf = sheet + 1, GAP, GAP, 0
        placed.append((sheet, x, y))
        x += w + GAP
        shelf = max(shelf, h)
    return placed


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    game, out = sys.argv[1:]
    os.makedirs(out, exist_ok=True)
    font = label_font()
    items, broken = [], []
    for path in pictures(game):
        try:
            img = Image.open(os.path.join(game, path))
            img.load()
            items.append((path, img.convert("RGBA")))
        except OSError as e:
            broken.append("%s: %s" % (path, e))
    placed = layout(items, font)
    sheets = {}
    for (path, img), (n, x, y) in zip(items, placed):
        size = sheets.setdefault(n, [0, 0])
        size[0] = max(size[0], x + cell_width(path, img, font) + GAP)
        size[1] = max(size[1], y + img.height + LABEL_H + GAP)
    canvases = {n: Image.new("RGBA", (max(w, SHEET_W), h), BACK) for n, (w, h) in sheets.items()}
    for (path, img), (n, x, y) in zip(items, placed):
        canvas = canvases[n]
        canvas.alpha_composite(checker(img.width, img.height), (x, y))
        canvas.alpha_composite(img, (x, y))
        draw = ImageDraw.Draw(canvas)
        draw.text((x, y + img.height + 3), path, font=font, fill=(243, 234, 215, 255))
        draw.text((x, y + img.height + 16), "%d x %d" % (img.width, img.height), font=font, fill=(255, 179, 71, 255))
    written = []
    for n, canvas in sorted(canvases.items()):
        name = os.path.join(out, "sheet%02d.png" % (n + 1))
        canvas.save(name)
        written.append(name)
    try:
        board = os.path.join(out, "board.png")
        board_preview.main_with(game, board)
        written.append(board)
    except (OSError, KeyError):
        pass
    for name in written:
        print(name)
    print("%d pictures on %d sheets" % (len(items), len(canvases)))
    for line in broken:
        print("cannot read " + line)
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
