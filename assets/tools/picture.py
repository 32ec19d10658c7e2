#!/usr/bin/python3
"""Draws one picture of a picture script into a PNG.

usage: picture.py SCRIPT NAME OUT.png [GAME_DIR]

A picture script is a Python file with a dict PICTURES mapping names to
functions. A function returns either SVG text (rendered by rsvg-convert at
the size the SVG states) or a PIL image; an OUT name ending in .jpg is
written as JPEG. It may take one argument, the game
folder being built, to reach pictures or the font built before it.
"""
import importlib.util
import inspect
import os
import subprocess
import sys

# Keep the source tree free of bytecode caches.
sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "style"))
# The cast's character sheets, for every picture that shows a character.
sys.path.insert(0, os.path.join(HERE, "..", "cast"))
sys.path.insert(0, HERE)


JPEG_QUALITY = 88


def load(script):
    sys.path.insert(0, os.path.dirname(os.path.abspath(script)))
    spec = importlib.util.spec_from_file_location("picture_script", script)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def render_svg(svg, out):
    # rsvg-convert reads the SVG from stdin; its size comes from the SVG.
    result = subprocess.run(["rsvg-convert", "-f", "png", "-o", out], input=svg.encode("utf-8"),
                            stderr=subprocess.PIPE)
    if result.returncode != 0:
        sys.exit("rsvg-convert failed for %s: %s" % (out, result.stderr.decode(errors="replace")))


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    script, name, out = sys.argv[1:4]
    game_dir = sys.argv[4] if len(sys.argv) > 4 else None
    module = load(script)
    if name not in module.PICTURES:
        sys.exit("%s has no picture named %s" % (script, name))
    draw = module.PICTURES[name]
    picture = draw(game_dir) if len(inspect.signature(draw).parameters) else draw()
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    # Write beside the target and rename, so an interrupted build never
    # leaves a half-written picture that looks up to date.
    tmp = out + ".tmp.png"
    if isinstance(picture, str):
        render_svg(picture, tmp)
    else:
        picture.save(tmp, "PNG", optimize=False)
    if out.lower().endswith((".jpg", ".jpeg")):
        # Full-screen paintings ship as JPEG: a tenth of the PNG's size.
        from PIL import Image
        painted = Image.open(tmp).convert("RGB")
        os.remove(tmp)
        tmp = out + ".tmp.jpg"
        painted.save(tmp, "JPEG", quality=JPEG_QUALITY, optimize=True, progressive=False, subsampling=0)
    os.replace(tmp, out)


if __name__ == "__main__":
    main()
