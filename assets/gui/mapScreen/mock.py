#!/usr/bin/python3
"""A still of the map screen as the game composes it, for looking at the map's layout.

usage: mock.py GAME_DIR OUT.png [REACHED] [HOVER] [dark]

Draws the background, the bottom panel, markers 1..REACHED (default 100)
with the reached one lit, the arrow over it, and the hover label of marker
HOVER (default: the last one), as the map screen places them.
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import road  # noqa: E402


def main():
    game = sys.argv[1]
    out = sys.argv[2]
    reached = int(sys.argv[3]) if len(sys.argv) > 3 else 100
    hover = int(sys.argv[4]) if len(sys.argv) > 4 else reached
    dark = len(sys.argv) > 5 and sys.argv[5] == "dark"
    mp = os.path.join(game, "gfx/gui/mapScreen")
    img = Image.open(os.path.join(mp, "backDark.jpg" if dark else "back.jpg")).convert("RGBA")
    panel = Image.open(os.path.join(mp, "panel.png"))
    img.alpha_composite(panel, (0, 768 - panel.height))
    pics = {(k, v): Image.open(os.path.join(mp, "%s%d.png" % ("stageImg" if k else "levelImg", v))) for k in (0, 1) for v in (0, 1)}
    ms = road.markers()
    for level, kind, x, y, _ in ms[:reached]:
        pic = pics[(kind, 1 if level == reached else 0)]
        hx, hy = (10, 29) if kind else (pic.width // 2, pic.height // 2)
        if level == hover:
            pic = pic.resize((round(pic.width * 1.25), round(pic.height * 1.25)), Image.LANCZOS)
            hx, hy = round(hx * 1.25), round(hy * 1.25)
        img.alpha_composite(pic, (x - hx, y - hy))
    _, _, ax, ay, _ = ms[reached - 1]
    arrow = Image.open(os.path.join(mp, "arrow.png"))
    img.alpha_composite(arrow, (ax - arrow.width // 2, ay - 50 - 10 - arrow.height // 2))
    # The hover label, placed and written as the map screen does.
    over = Image.open(os.path.join(mp, "overPanel.png"))
    _, _, hx, hy, _ = ms[hover - 1]
    w, h = over.size
    left = max(0, hx - w / 2)
    top = max(0, hy - 40)
    if left + w > 1024:
        left = 1024 - w
    if top + h > 680:
        top = 680 - h
    img.alpha_composite(over, (int(left), int(top)))
    font = ImageFont.truetype(os.path.join(game, "gfx/fonts/font1.ttf"), 24)
    words = open(os.path.join(game, "txt/en/options.txt"), encoding="latin-1").read().split("\n")[22].strip()
    text = "%s %d" % (words, hover)
    tx = left + w / 2 - font.getlength(text) / 2
    ty = top + h / 2
    d = ImageDraw.Draw(img)
    for dx, dy in ((-1, -11), (1, -11), (-1, -9), (1, -9)):
        d.text((tx + dx, ty + dy), text, font=font, fill=(0, 0, 0))
    d.text((tx, ty - 10), text, font=font, fill=(255, 255, 255))
    # The three buttons as the screen's GUI places them.
    button = os.path.join(game, "gfx/gui/common/button.png")
    if os.path.exists(button):
        b = Image.open(button)
        small = ImageFont.truetype(os.path.join(game, "gfx/fonts/font1.ttf"), 28)
        for (bx, by), word in zip(((40, 698), (402, 698), (764, 698)), ("Menu", "Help", "Continue")):
            img.alpha_composite(b, (bx, by))
            tw = small.getlength(word)
            for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
                d.text((bx + 110 - tw / 2 + dx, by + 12 + dy), word, font=small, fill=(0, 0, 0))
            d.text((bx + 110 - tw / 2, by + 12), word, font=small, fill=(255, 255, 0))
    img.convert("RGB").save(out)


if __name__ == "__main__":
    main()
