#!/usr/bin/python3
"""A still of a tip as the tutorial screen shows it, for looking at a tip's layout.

usage: mock.py GAME_DIR TIP OUT.png [BACKGROUND]

Reads "data/tips.txt" and "txt/en/tutorial.txt" from GAME_DIR and draws the
panel, the yellow title, the green texts wrapped as the game wraps them,
the tip's pictures and the three buttons over a level background.
"""
import os
import re
import sys

from PIL import Image, ImageDraw, ImageFont


def entries(text):
    """key path -> list of values, read the simple way the tips file is written."""
    out, stack = {}, []
    for line in text.split("\n"):
        line = line.strip()
        if line.endswith("{"):
            stack.append(line[:-1].strip())
        elif line == "}":
            stack.pop()
        elif "=" in line:
            key, value = [p.strip() for p in line.split("=", 1)]
            out["::".join(stack + [key]).lower()] = [v.strip().strip('"') for v in value.split(", ")]
    return out


def wrap(font, text, width):
    words = text.split(" ")
    lines, cur = [], words[0]
    for w in words[1:]:
        if font.getlength(cur + " " + w) > width:
            lines.append(cur)
            cur = w
        else:
            cur += " " + w
    return lines + [cur]


def main():
    game, tip, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    back = sys.argv[4] if len(sys.argv) > 4 else os.path.join(game, "gfx/backgrounds/BG1_city.png")
    img = Image.open(back).convert("RGBA")
    panel = Image.open(os.path.join(game, "gfx/gui/tutorial/panel.png"))
    img.alpha_composite(panel, (512 - panel.width // 2, 410 - panel.height // 2))
    tips = entries(open(os.path.join(game, "data/tips.txt"), encoding="latin-1").read())
    lines = open(os.path.join(game, "txt/en/tutorial.txt"), encoding="latin-1").read().split("\n")
    ttf = os.path.join(game, "gfx/fonts/font1.ttf")
    fonts = {48: ImageFont.truetype(ttf, 48), 32: ImageFont.truetype(ttf, 32), 20: ImageFont.truetype(ttf, 20)}
    d = ImageDraw.Draw(img)

    def outlined(x, y, text, font, colour):
        for dx, dy in ((-1, -1), (-1, 1), (1, -1), (1, 1)):
            d.text((x + dx, y + dy), text, font=font, fill=(0, 0, 0))
        d.text((x, y), text, font=font, fill=colour)

    key = "tips::tip%d::" % tip
    title = lines[int(tips[key + "title"][0]) - 1]
    outlined(512 - int(fonts[48].getlength(title)) // 2, 150, title, fonts[48], (255, 255, 0))
    for k in range(1, int(tips[key + "texts"][0]) + 1):
        line, x, y, width = [int(v) for v in tips[key + "txt%d" % k]]
        font = fonts[20] if int(tips.get(key + "txtfont%d" % k, ["0"])[0]) else fonts[32]
        step = sum(font.getmetrics())
        for i, text in enumerate(wrap(font, lines[line - 1], width)):
            outlined(x, y + i * step, text, font, (0, 255, 60))
    for k in range(1, int(tips[key + "images"][0]) + 1):
        path, x, y = tips[key + "img%d" % k]
        img.alpha_composite(Image.open(os.path.join(game, path)).convert("RGBA"), (int(x), int(y)))
    button = os.path.join(game, "gfx/gui/common/button.png")
    b = Image.open(button)
    for (bx, by), word in zip(((170, 612), (402, 612), (634, 612)), ("Previous", "OK", "Next")):
        img.alpha_composite(b, (bx, by))
        small = ImageFont.truetype(ttf, 28)
        outlined(bx + 110 - int(small.getlength(word)) // 2, by + 12, word, small, (255, 255, 0))
    img.convert("RGB").save(out)


if __name__ == "__main__":
    main()
