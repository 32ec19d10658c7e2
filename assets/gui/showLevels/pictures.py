"""The level browser's panel: it rises over the map with the level's caption and a miniature of its board.

The game hangs the panel by (width / 2, height + 200) and draws it at
(512, 768 + ...), so when it is up its bottom edge lies at y = 568 and it is
centred on x = 512. The caption is written at y = 130, the miniature (up to
240 x 240 pixels) is placed round (512, 324) and the BACK and PLAY buttons
(220 x 60) stand at (282, 484) and (522, 484).
"""
import style as s

W, H = 560, 470
LEFT, TOP = 512 - W // 2, 568 - H   # screen position of the raised panel
# The game centres cell (0, 0) of the miniature half a board left of and
# above (512, 324), so the board itself is centred half a cell (12 pixels)
# up and left of that point.
BOARD = (512 - 12 - LEFT, 324 - 12 - TOP)
WELL = (280, 270)
BUTTONS = ((282, 484), (522, 484))


def panel_png():
    defs, body = s.panel(W, H, radius=22, pid="sl", opacity=1.0)
    defs += (s.radial_glow("slHalo", s.AMBER, 0.14, 0.0) +
             s.linear_gradient("slWell", [(0, "#0c0a18"), (1, "#1a1630")]) +
             s.linear_gradient("slRule", [(0, s.BONE, 0.0), (0.5, s.BONE, 0.55), (1, s.BONE, 0.0)], 0, 0, 1, 0))
    # A soft warm halo behind the caption and a rule under it.
    body += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="url(#slHalo)"/>' % (W / 2, 130 - TOP + 16, W / 2 - 60, 42)
    body += '<rect x="%g" y="%g" width="%g" height="1.5" fill="url(#slRule)"/>' % (70, 130 - TOP + 50, W - 140)
    # The sunken well the board's miniature lies in, with rune studs at its corners.
    wx, wy = BOARD[0] - WELL[0] / 2, BOARD[1] - WELL[1] / 2
    body += '<path d="%s" fill="url(#slWell)" opacity="0.8"/>' % s.rounded_rect(wx, wy, WELL[0], WELL[1], 14)
    body += '<path d="%s" fill="none" stroke="#000" stroke-width="3" opacity="0.5" transform="translate(1.5 2)"/>' % s.rounded_rect(wx, wy, WELL[0], WELL[1], 14)
    body += '<path d="%s" fill="none" stroke="%s" stroke-width="1.2" opacity="0.45"/>' % (s.rounded_rect(wx - 3, wy - 3, WELL[0] + 6, WELL[1] + 6, 16), s.BONE)
    for cx, cy in ((wx - 14, wy + 16), (wx + WELL[0] + 14, wy + 16), (wx - 14, wy + WELL[1] - 16), (wx + WELL[0] + 14, wy + WELL[1] - 16)):
        body += ('<circle cx="%g" cy="%g" r="5" fill="%s" stroke="%s" stroke-width="1.5"/>'
                 '<circle cx="%g" cy="%g" r="2" fill="%s"/>' % (cx, cy, s.BONE, s.INK, cx, cy, s.TOXIC))
    # Recessed plates behind the two buttons.
    for bx, by in BUTTONS:
        x, y = bx - LEFT - 5, by - TOP - 4
        body += '<path d="%s" fill="#000000" opacity="0.32"/>' % s.rounded_rect(x, y, 230, 68, 22)
        body += '<path d="%s" fill="none" stroke="%s" stroke-width="1" opacity="0.3"/>' % (s.rounded_rect(x + 0.5, y + 1.5, 229, 67, 22), s.BONE)
    return s.svg(W, H, body, defs)


PICTURES = {"panel": panel_png}
