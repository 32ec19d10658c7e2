#!/usr/bin/python3
"""Shows every story slide the way the story screen shows it: the picture,
the paragraph wrapped and outlined as the game does it, the panel and the
"continue" button, written to one PNG per slide at 1:1.

usage: story_preview.py GAME_DIR OUT_DIR [STORY ...]

It also checks what a player would notice: a story file naming a missing
picture or text line, a picture of the wrong size or too heavy, a paragraph
running past four lines or below the top band.
"""
import os
import re
import sys

from PIL import Image, ImageDraw, ImageFont

TEXT_AT = (62, 20)
TEXT_WIDTH = 900
MAX_LINES = 4
BUTTON_CENTRE = (894, 730)  # the "continue" button of storyScreen.gui
MAX_BYTES = 250 * 1024


def read_story(path):
    """The few keys of a story file: end, slide count and (img, spec, txt) per slide."""
    text = open(path, encoding="latin-1").read()
    end = re.search(r'atEnd = "([^"]*)"', text)
    count = re.search(r"\bi = (\d+)", text)
    parts = []
    for k in range(1, int(count.group(1)) + 1 if count else 1):
        block = re.search(r"part%d \{(.*?)\}" % k, text, re.S)
        if not block:
            parts.append(None)
            continue
        b = block.group(1)
        img = re.search(r'img = "([^"]*)"', b)
        spec = re.search(r"spec = (\d+)", b)
        txt = re.search(r"txt = (\d+)", b)
        parts.append((img.group(1) if img else "", int(spec.group(1)) if spec else 0, int(txt.group(1)) if txt else 0))
    return (end.group(1) if end else ""), parts


def wrap(text, font, width):
    words = text.split(" ")
    lines, cur = [], words[0]
    for w in words[1:]:
        if font.getlength(cur + " " + w) > width:
            lines.append(cur)
            cur = w
        else:
            cur += " " + w
    lines.append(cur)
    return lines


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    game, out = sys.argv[1], sys.argv[2]
    only = set(int(a) for a in sys.argv[3:])
    os.makedirs(out, exist_ok=True)
    font = ImageFont.truetype(os.path.join(game, "gfx/fonts/font1.ttf"), 32)
    step = 32  # the font's line height at 32 px (ascender 880 + descender 120 of 1000)
    table = open(os.path.join(game, "txt/en/story.txt"), encoding="latin-1").read().split("\n")
    panel_path = os.path.join(game, "gfx/gui/storyScreen/panel.png")
    if os.path.exists(panel_path):
        panel = Image.open(panel_path).convert("RGBA")
    else:
        print("no story panel in %s: slides shown without it" % game)
        panel = Image.new("RGBA", (1024, 1))
    button = Image.open(os.path.join(game, "gfx/gui/common/button.png")).convert("RGBA")
    problems = 0
    for n in range(1, 13):
        if only and n not in only:
            continue
        path = os.path.join(game, "data/story%d.txt" % n)
        if not os.path.exists(path):
            print("story %d: no file" % n)
            problems += 1
            continue
        end, parts = read_story(path)
        if end not in ("MAPA", "MAIN_GAME", "CREDITS"):
            print("story %d: unknown end %r" % (n, end))
            problems += 1
        for k, part in enumerate(parts, 1):
            if part is None:
                print("story %d slide %d: missing" % (n, k))
                problems += 1
                continue
            img, spec, line = part
            pic_path = os.path.join(game, img)
            if not os.path.exists(pic_path):
                print("story %d slide %d: no picture %s" % (n, k, img))
                problems += 1
                continue
            size = os.path.getsize(pic_path)
            pic = Image.open(pic_path).convert("RGBA")
            if pic.size != (1024, 768):
                print("story %d slide %d: %s is %dx%d" % (n, k, img, pic.width, pic.height))
                problems += 1
            if size > MAX_BYTES:
                print("story %d slide %d: %s weighs %d KB" % (n, k, img, size // 1024))
                problems += 1
            if not 1 <= line <= len(table) or not table[line - 1]:
                print("story %d slide %d: no text line %d" % (n, k, line))
                problems += 1
                continue
            lines = wrap(table[line - 1], font, TEXT_WIDTH)
            if len(lines) > MAX_LINES:
                print("story %d slide %d: %d lines of text" % (n, k, len(lines)))
                problems += 1
            pic.alpha_composite(panel, (0, 768 - panel.height))
            pic.alpha_composite(button, (BUTTON_CENTRE[0] - button.width // 2, BUTTON_CENTRE[1] - button.height // 2))
            draw = ImageDraw.Draw(pic)
            for i, text in enumerate(lines):
                y = TEXT_AT[1] + i * step
                for dx, dy in ((-1, -1), (-1, 1), (1, -1), (1, 1)):
                    draw.text((TEXT_AT[0] + dx, y + dy), text, font=font, fill=(0, 0, 0, 255))
                draw.text((TEXT_AT[0], y), text, font=font, fill=(0, 255, 60, 255))
            pic.convert("RGB").save(os.path.join(out, "story%d_%d.png" % (n, k)))
            print("story %d slide %d: %s, %d KB, %d lines" % (n, k, img, size // 1024, len(lines)))
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
