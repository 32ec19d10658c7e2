#!/usr/bin/python3
"""Writes the desktop icons of the game: the window icon's badge as SVG and
as PNG at the sizes desktops look for.

usage: make_icons.py OUT_DIR NAME

Writes OUT_DIR/scalable/NAME.svg and OUT_DIR/<n>x<n>/NAME.png for each size.
"""
import os
import subprocess
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "style"))
sys.path.insert(0, os.path.join(HERE, "..", "gfx"))

import icon  # noqa: E402

SIZES = (16, 32, 48, 64, 128, 256)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    out_dir, name = sys.argv[1:3]
    svg = icon.icon()
    os.makedirs(os.path.join(out_dir, "scalable"), exist_ok=True)
    with open(os.path.join(out_dir, "scalable", name + ".svg"), "w", encoding="utf-8") as f:
        f.write(svg)
    for n in SIZES:
        folder = os.path.join(out_dir, "%dx%d" % (n, n))
        os.makedirs(folder, exist_ok=True)
        out = os.path.join(folder, name + ".png")
        result = subprocess.run(["rsvg-convert", "-w", str(n), "-h", str(n), "-f", "png", "-o", out],
                                input=svg.encode("utf-8"), stderr=subprocess.PIPE)
        if result.returncode != 0:
            sys.exit("rsvg-convert failed for %s: %s" % (out, result.stderr.decode(errors="replace")))


if __name__ == "__main__":
    main()
