"""The tutorial's panel: the tips slide up on it over the screen that called them.

The game draws it centred at (512, 410) when it is up: 780 x 590 covers
x 122..902 and y 115..705. The title is written centred at y = 150, the tip's
texts and pictures lie between y = 200 and 600, and the PREV, OK and NEXT
buttons (220 x 60) stand at (170, 612), (402, 612) and (634, 612).
"""
import style as s

W, H = 780, 590
LEFT, TOP = 512 - W // 2, 410 - H // 2
BUTTONS = ((170, 612), (402, 612), (634, 612))


def panel_png():
    defs, body = s.panel(W, H, radius=24, pid="tu", opacity=1.0)
    defs += (s.radial_glow("tuHalo", s.AMBER, 0.15, 0.0) +
             s.linear_gradient("tuRule", [(0, s.BONE, 0.0), (0.5, s.BONE, 0.55), (1, s.BONE, 0.0)], 0, 0, 1, 0))
    # A warm halo behind the yellow title and a rule under it.
    body += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="url(#tuHalo)"/>' % (W / 2, 150 - TOP + 24, W / 2 - 90, 46)
    body += '<rect x="%g" y="%g" width="%g" height="1.5" fill="url(#tuRule)"/>' % (90, 150 - TOP + 62, W - 180)
    for x in (70, W - 70):
        body += ('<circle cx="%g" cy="%g" r="5" fill="%s" stroke="%s" stroke-width="1.5"/>'
                 '<circle cx="%g" cy="%g" r="2" fill="%s"/>' % (x, 150 - TOP + 28, s.BONE, s.INK, x, 150 - TOP + 28, s.TOXIC))
    # Recessed plates behind the three buttons.
    for bx, by in BUTTONS:
        x, y = bx - LEFT - 5, by - TOP - 4
        body += '<path d="%s" fill="#000000" opacity="0.32"/>' % s.rounded_rect(x, y, 230, 68, 22)
        body += '<path d="%s" fill="none" stroke="%s" stroke-width="1" opacity="0.3"/>' % (s.rounded_rect(x + 0.5, y + 1.5, 229, 67, 22), s.BONE)
    return s.svg(W, H, body, defs)


PICTURES = {"panel": panel_png}
