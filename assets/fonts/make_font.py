#!/usr/bin/python3
"""Builds the game font from Debian's Cherry Bomb and writes its licence.

usage: make_font.py SOURCE.otf COPYRIGHT OUT.ttf OUT_LICENCE.txt

Cherry Bomb ships with cubic (CFF) outlines; the game asks for a TrueType
file, so the outlines are converted to quadratic TrueType curves (well
within a hundredth of an em, invisible at any size the game uses). The
licence text comes from Debian's copyright file of the package.
"""
import os
import sys

from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable

MAX_ERROR = 1.0  # font units (the em is 1000)


def to_truetype(font):
    glyph_order = font.getGlyphOrder()
    glyph_set = font.getGlyphSet()
    glyf = newTable("glyf")
    glyf.glyphOrder = glyph_order
    glyf.glyphs = {}
    for name in glyph_order:
        pen = TTGlyphPen(glyph_set)
        glyph_set[name].draw(Cu2QuPen(pen, MAX_ERROR, reverse_direction=True))
        glyf[name] = pen.glyph()
    font["glyf"] = glyf
    font["loca"] = newTable("loca")
    del font["CFF "]
    if "VORG" in font:
        del font["VORG"]
    font["head"].glyphDataFormat = 0
    font["head"].indexToLocFormat = 0
    maxp = newTable("maxp")
    maxp.tableVersion = 0x00010000
    for field in ("maxZones", "maxTwilightPoints", "maxStorage", "maxFunctionDefs", "maxInstructionDefs",
                  "maxStackElements", "maxSizeOfInstructions", "maxComponentElements"):
        setattr(maxp, field, 0)
    maxp.maxZones = 1
    font["maxp"] = maxp
    font["post"].formatType = 2.0
    font["post"].extraNames = []
    font["post"].mapping = {}
    font["post"].glyphOrder = glyph_order
    font.sfntVersion = "\x00\x01\x00\x00"


def licence_text(copyright_path):
    """The copyright holders and the OFL block of a Debian copyright file, as plain text."""
    holders, licence = [], []
    section = None
    for line in open(copyright_path, encoding="utf-8").read().splitlines():
        if not line.startswith(" "):
            section = None
            if line.startswith("Copyright:") and not holders:
                section = holders
                line = " " + line[len("Copyright:"):]
            elif line.startswith("License: OFL") and not licence:
                section = licence
                continue
        if section is not None:
            section.append("" if line.strip() == "." else line[1:])
    header = ["Copyright (c) " + " ".join(h.strip() for h in holders), ""] if holders else []
    return "\n".join(header + licence).rstrip() + "\n"


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    source, copyright_path, out_font, out_licence = sys.argv[1:]
    font = TTFont(source)
    if "CFF " in font:
        to_truetype(font)
    os.makedirs(os.path.dirname(os.path.abspath(out_font)), exist_ok=True)
    tmp = out_font + ".tmp"
    font.save(tmp)
    os.replace(tmp, out_font)
    with open(out_licence, "w", encoding="utf-8") as f:
        f.write(licence_text(copyright_path))


if __name__ == "__main__":
    main()
