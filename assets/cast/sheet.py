"""A review sheet of the cast: every character in every pose, with labels.

Not part of the game folder; render it to look at the cast:
    /usr/bin/python3 assets/tools/picture.py assets/cast/sheet.py sheet /tmp/cast.png
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cast  # noqa: E402
import style as s  # noqa: E402

CELL_W, CELL_H = 190, 270


def sheet():
    cols = len(cast.POSE_NAMES)
    rows = len(cast.WHO)
    w, h = 120 + cols * CELL_W, 40 + rows * CELL_H
    defs, body = [], ['<rect width="%d" height="%d" fill="%s"/>' % (w, h, s.NIGHT1)]
    for c, pose in enumerate(cast.POSE_NAMES):
        body.append('<text x="%d" y="26" font-family="sans-serif" font-size="18" fill="%s" text-anchor="middle">%s</text>'
                    % (120 + c * CELL_W + CELL_W // 2, s.BONE, pose))
    for r, who in enumerate(cast.WHO):
        y0 = 40 + r * CELL_H
        body.append('<rect x="0" y="%d" width="%d" height="%d" fill="%s" opacity="0.5"/>' % (
            y0 + CELL_H - 30, w, 30, s.NIGHT0))
        body.append('<text x="10" y="%d" font-family="sans-serif" font-size="16" fill="%s">%s</text>' % (
            y0 + CELL_H // 2, s.BONE, who))
        for c, pose in enumerate(cast.POSE_NAMES):
            d, b = cast.figure(who, pose, x=120 + c * CELL_W + CELL_W // 2, y=y0 + CELL_H - 16,
                               facing=1 if (r + c) % 3 else -1)
            defs.append(d)
            body.append(b)
    return s.svg(w, h, "".join(body), "".join(defs))


def expressions():
    """The hero's and a zombie's faces in every expression, close up."""
    n = len(cast.EXPRESSIONS)
    w, h = 40 + n * 150, 2 * 300
    defs, body = [], ['<rect width="%d" height="%d" fill="%s"/>' % (w, h, s.NIGHT1)]
    for r, who in enumerate(("hero", "zombie1")):
        for c, e in enumerate(cast.EXPRESSIONS):
            d, b = cast.figure(who, "stand", e, x=95 + c * 150, y=r * 300 + 290, scale=1.2,
                               item=False)
            defs.append(d)
            body.append(b)
            body.append('<text x="%d" y="%d" font-family="sans-serif" font-size="16" fill="%s" text-anchor="middle">%s</text>'
                        % (95 + c * 150, r * 300 + 20, s.BONE, e))
    return s.svg(w, h, "".join(body), "".join(defs))


PICTURES = {"sheet": sheet, "expressions": expressions}
