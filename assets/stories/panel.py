"""The story screen's bottom panel: a wooden beam across the foot of the
slide with a stone plate set into its right end, where the "continue" button
sits (the shared 220 x 60 button, placed at (784, 700) by the story
screen's GUI file, so centred at (894, 730) on the screen).

It is drawn at (0, 768 - 84), over the slide, so it stays narrow and lets
the picture show above its gently arched top edge.
"""
import style as s

W, H = 1024, 84
BUTTON_CENTRE = (894, 46)  # in the panel, that is (894, 730) on the screen
PLATE = (240, 74)


def panel():
    top = 14  # the beam's top edge at the ends; it rises a little towards the plate
    defs = (s.linear_gradient("wood", [(0, s.lighter(s.WOOD, 0.18)), (0.45, s.WOOD), (1, s.WOOD_DARK)]) +
            s.linear_gradient("trim", [(0, "#ffffff"), (0.5, s.BONE), (1, s.darker(s.BONE, 0.35))], 0, 0, 1, 0) +
            s.linear_gradient("stone", [(0, "#120f22"), (0.35, s.PANEL_TEXT_BACK), (1, s.NIGHT1)]) +
            s.linear_gradient("shade", [(0, "#000000", 0.0), (1, "#000000", 0.45)]) +
            '<pattern id="grain" width="120" height="9" patternUnits="userSpaceOnUse">'
            '<path d="M0,3 C30,1.5 70,4.5 120,3" stroke="%s" stroke-width="1.3" fill="none" opacity="0.55"/>'
            '<path d="M0,7 C40,8 80,5.5 120,7" stroke="%s" stroke-width="0.9" fill="none" opacity="0.3"/>'
            '</pattern>' % (s.WOOD_DARK, s.lighter(s.WOOD, 0.3)) +
            s.blur_filter("soft", 3.0) + s.blur_filter("fall", 5.0))
    px, py = BUTTON_CENTRE[0] - PLATE[0] / 2, BUTTON_CENTRE[1] - PLATE[1] / 2 + 2
    # The beam: flat along the left, swelling up into a rounded shoulder that
    # holds the plate on the right.
    sx = px - 60
    beam = ("M0,%g H%g C%g,%g %g,%g %g,%g H%g V%d H0 Z" %
            (top, sx, sx + 30, top, sx + 34, 2, sx + 70, 2, W, H))
    body = ''
    # A soft shadow the beam casts up onto the slide, so it sits in front of it.
    body += '<path d="%s" fill="#000" opacity="0.55" filter="url(#fall)" transform="translate(0,-3)"/>' % beam
    body += '<path d="%s" fill="url(#wood)"/>' % beam
    body += '<path d="%s" fill="url(#grain)"/>' % beam
    # Planks: joints across the beam, each with a pair of nails.
    for jx in (180, 420, 640):
        body += '<path d="M%d,%d V%d" stroke="%s" stroke-width="2.5" opacity="0.8"/>' % (jx, top + 4, H, s.INK)
        for ny in (top + 16, H - 16):
            body += ('<circle cx="%d" cy="%d" r="3.2" fill="%s" stroke="%s" stroke-width="1"/>'
                     '<circle cx="%g" cy="%g" r="1" fill="#ffffff" opacity="0.8"/>' % (jx - 9, ny, s.BONE, s.INK, jx - 10, ny - 1))
    body += '<path d="%s" fill="url(#shade)"/>' % beam
    # Bone trim along the top edge, with a dark line above it.
    edge = "M0,%g H%g C%g,%g %g,%g %g,%g H%d" % (top + 3, sx, sx + 30, top + 3, sx + 34, 5, sx + 70, 5, W)
    body += '<path d="%s" fill="none" stroke="%s" stroke-width="7"/>' % (edge, s.INK)
    body += '<path d="%s" fill="none" stroke="url(#trim)" stroke-width="3"/>' % edge
    # Moss creeping over the left end of the beam.
    for mx, my, r in ((8, top + 6, 9), (22, top + 3, 7), (36, top + 6, 6), (48, top + 4, 4), (14, top + 14, 6)):
        body += '<circle cx="%d" cy="%d" r="%d" fill="#2f5a2a" stroke="%s" stroke-width="1.2"/>' % (mx, my, r, s.INK)
        body += '<circle cx="%g" cy="%g" r="%g" fill="#5f9a3a"/>' % (mx - r * 0.3, my - r * 0.35, r * 0.4)
    # The stone plate for the button, set into the beam.
    plate = s.rounded_rect(px, py, PLATE[0], PLATE[1] - 4, 16)
    body += '<path d="%s" fill="url(#stone)" stroke="%s" stroke-width="2"/>' % (plate, s.INK)
    body += ('<clipPath id="plateClip"><path d="%s"/></clipPath>'
             '<g clip-path="url(#plateClip)"><path d="%s" fill="none" stroke="#000" stroke-width="8" opacity="0.6" '
             'filter="url(#soft)" transform="translate(3 3)"/></g>' % (plate, plate))
    body += '<path d="%s" fill="none" stroke="url(#trim)" stroke-width="2" opacity="0.9"/>' % s.rounded_rect(
        px - 3, py - 3, PLATE[0] + 6, PLATE[1] + 2, 18)
    # Rivets at the plate's ends.
    for rx in (px - 16,):
        body += ('<circle cx="%g" cy="%g" r="4.5" fill="%s" stroke="%s" stroke-width="1.2"/>'
                 '<circle cx="%g" cy="%g" r="1.5" fill="#ffffff" opacity="0.85"/>' % (rx, py + PLATE[1] / 2, s.BONE, s.INK,
                                                                                    rx - 1.3, py + PLATE[1] / 2 - 1.3))
    body += '<path d="M0,%d H%d" stroke="%s" stroke-width="3"/>' % (H - 1, W, s.INK)
    return s.svg(W, H, body, defs)


PICTURES = {"panel": panel}
