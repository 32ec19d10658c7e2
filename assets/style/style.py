"""Marrowstone's shared look: palette, outline, light, gradients, panels and buttons.

Every picture script draws with these pieces so the whole game reads as one
hand. Coordinates are SVG user units; the outline weight is given at the
48-pixel scale of a board cell and scales with the picture.
"""

# Palette. Night tones for skies and panels, warm accents, magic green and
# bone white for UI trim; INK is the outline colour of every shape.
NIGHT0 = "#1b1633"
NIGHT1 = "#2a2350"
NIGHT2 = "#3d3170"
AMBER = "#ffb347"
PUMPKIN = "#ff7a1a"
TOXIC = "#59ff3c"
BONE = "#f3ead7"
INK = "#140f24"
WOOD_DARK = "#2b1d1a"
WOOD = "#4a3129"
STONE_DARK = "#1e1a2c"
STONE = "#35304a"
PANEL_TEXT_BACK = "#171329"

# Outline: 2 px on a 48-pixel cell; bigger pictures scale it.
OUTLINE_AT_48 = 2.0


def outline(size=48.0):
    """Outline weight for a shape that spans `size` pixels."""
    return OUTLINE_AT_48 * size / 48.0


# Light comes from the top left: gradients run from there, highlights sit
# there and shadows fall to the bottom right.
LIGHT_FOCUS = (0.32, 0.28)  # focal point of body gradients, in bounding-box units
SHADOW_OFFSET = (1.0, 2.0)  # at the 48-pixel scale
SHADOW_BLUR = 1.6
SHADOW_OPACITY = 0.55


def hex_rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def rgb_hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(c)))) for c in rgb)


def mix(a, b, t):
    """Colour between a (t = 0) and b (t = 1)."""
    ca, cb = hex_rgb(a), hex_rgb(b)
    return rgb_hex([ca[i] + (cb[i] - ca[i]) * t for i in range(3)])


def lighter(colour, t):
    return mix(colour, "#ffffff", t)


def darker(colour, t):
    return mix(colour, "#000000", t)


def svg(width, height, body, defs="", view=None):
    """A complete SVG document of the given pixel size."""
    view = view or (0, 0, width, height)
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%d" height="%d" viewBox="%g %g %g %g">\n<defs>%s</defs>\n%s\n</svg>\n'
            % (width, height, view[0], view[1], view[2], view[3], defs, body))


def body_gradient(gid, base, light=None, dark=None):
    """Radial volume gradient lit from the top left: light, base, dark rim."""
    light = light or lighter(base, 0.45)
    dark = dark or darker(base, 0.45)
    fx, fy = LIGHT_FOCUS
    return ('<radialGradient id="%s" cx="%g" cy="%g" fx="%g" fy="%g" r="0.85">'
            '<stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></radialGradient>' % (gid, fx + 0.08, fy + 0.08, fx, fy, light, base, dark))


def linear_gradient(gid, stops, x1=0, y1=0, x2=0, y2=1):
    """Linear gradient; stops are (offset, colour) or (offset, colour, opacity)."""
    s = "".join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % (st[0], st[1], st[2] if len(st) > 2 else 1)
                for st in stops)
    return '<linearGradient id="%s" x1="%g" y1="%g" x2="%g" y2="%g">%s</linearGradient>' % (gid, x1, y1, x2, y2, s)


def radial_glow(gid, colour, inner=1.0, outer=0.0):
    return ('<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="%s" stop-opacity="%g"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="%g"/></radialGradient>' % (gid, colour, inner, colour, outer))


def shadow_filter(fid="shadow", scale=1.0):
    """Soft drop shadow cast to the bottom right, for anything lying on the board."""
    dx, dy = SHADOW_OFFSET
    return ('<filter id="%s" x="-20%%" y="-20%%" width="140%%" height="140%%">'
            '<feGaussianBlur in="SourceAlpha" stdDeviation="%g"/>'
            '<feOffset dx="%g" dy="%g" result="b"/>'
            '<feComponentTransfer><feFuncA type="linear" slope="%g"/></feComponentTransfer>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
            % (fid, SHADOW_BLUR * scale, dx * scale, dy * scale, SHADOW_OPACITY))


def glow_filter(fid="glow", radius=2.0, colour="#ffffff", opacity=0.8):
    """An outer glow in one colour around the shape (magic, lit buttons)."""
    return ('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
            '<feGaussianBlur in="SourceAlpha" stdDeviation="%g" result="b"/>'
            '<feFlood flood-color="%s" flood-opacity="%g"/><feComposite in2="b" operator="in" result="g"/>'
            '<feMerge><feMergeNode in="g"/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
            % (fid, radius, colour, opacity))


def blur_filter(fid, radius):
    return ('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
            '<feGaussianBlur stdDeviation="%g"/></filter>' % (fid, radius))


def shape(d, fill, width=OUTLINE_AT_48, stroke=INK, extra=""):
    """A path with the house outline (round joins, so corners never spike)."""
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round" %s/>'
            % (d, fill, stroke, width, extra))


def highlight(cx, cy, rx, ry, rotate=-35, opacity=0.75):
    """The one crisp highlight of a shape, on its top-left side."""
    return ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" opacity="%g" transform="rotate(%g %g %g)"/>'
            % (cx, cy, rx, ry, opacity, rotate, cx, cy))


def rounded_rect(x, y, w, h, r):
    """Path data of a rounded rectangle."""
    return ("M%g,%g H%g A%g,%g 0 0 1 %g,%g V%g A%g,%g 0 0 1 %g,%g H%g A%g,%g 0 0 1 %g,%g V%g A%g,%g 0 0 1 %g,%g Z"
            % (x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h, x + r, r, r, x, y + h - r,
               y + r, r, r, x + r, y))


# Panels: dark wood-and-stone plates with bone-white trim. The inside stays
# dark and low in contrast so the game's green, yellow and cyan texts with
# black outlines read on it.
def panel(width, height, radius=18, trim=3.0, pid="panel", opacity=0.94):
    """SVG (defs, body) of a panel filling width x height: a wooden rim, a bone trim, a stone face."""
    band = max(9.0, min(16.0, min(width, height) * 0.035))  # the wooden rim
    x, y, w, h = 1.5, 1.5, width - 3, height - 3
    inner = band + trim / 2
    ix, iy, iw, ih = x + inner, y + inner, w - 2 * inner, h - 2 * inner
    ir = max(3.0, radius - inner * 0.7)
    defs = (linear_gradient(pid + "Wood", [(0, lighter(WOOD, 0.15)), (0.5, WOOD), (1, WOOD_DARK)], 0, 0, 0.3, 1) +
            linear_gradient(pid + "Stone", [(0, NIGHT1), (0.6, PANEL_TEXT_BACK), (1, "#120f22")]) +
            linear_gradient(pid + "Trim", [(0, "#ffffff"), (0.4, BONE), (1, darker(BONE, 0.35))], 0, 0, 1, 1) +
            '<pattern id="%sGrain" width="90" height="7" patternUnits="userSpaceOnUse">'
            '<path d="M0,2 C20,0.5 45,3.5 90,2" stroke="%s" stroke-width="1.2" fill="none" opacity="0.5"/>'
            '<path d="M0,5.5 C30,6.5 60,4 90,5.5" stroke="%s" stroke-width="0.8" fill="none" opacity="0.3"/>'
            '</pattern>' % (pid, WOOD_DARK, lighter(WOOD, 0.25)) +
            # Grainy stone: grey noise kept inside the shape it is drawn on.
            '<filter id="%sNoise" x="0" y="0" width="100%%" height="100%%">'
            '<feTurbulence type="fractalNoise" baseFrequency="0.03" numOctaves="4" seed="5" result="n"/>'
            '<feColorMatrix in="n" type="matrix" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 -1.2 0 0.62"/>'
            '<feComposite in2="SourceAlpha" operator="in"/></filter>' % pid +
            '<clipPath id="%sFace"><path d="%s"/></clipPath>' % (pid, rounded_rect(ix, iy, iw, ih, ir)) +
            blur_filter(pid + "Soft", 4.0))
    rivets = ""
    # Rivets sit on the wooden rim at 45 degrees in each rounded corner.
    k = (radius - band / 2) * 0.7071
    for cx, cy in ((x + radius - k, y + radius - k), (x + w - radius + k, y + radius - k),
                   (x + radius - k, y + h - radius + k), (x + w - radius + k, y + h - radius + k)):
        rivets += ('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="1"/>'
                   '<circle cx="%g" cy="%g" r="%g" fill="#ffffff" opacity="0.85"/>'
                   % (cx, cy, band * 0.24, BONE, INK, cx - band * 0.07, cy - band * 0.07, band * 0.08))
    body = ('<g opacity="%g">' % opacity +
            '<path d="%s" fill="url(#%sWood)"/>' % (rounded_rect(x, y, w, h, radius), pid) +
            '<path d="%s" fill="url(#%sGrain)"/>' % (rounded_rect(x, y, w, h, radius), pid) +
            '<path d="%s" fill="url(#%sStone)"/>' % (rounded_rect(ix, iy, iw, ih, ir), pid) +
            '<path d="%s" fill="#000" opacity="0.14" filter="url(#%sNoise)"/>' % (rounded_rect(ix, iy, iw, ih, ir), pid) +
            # The face is set into the rim: shade along its top and left edges.
            '<g clip-path="url(#%sFace)"><path d="%s" fill="none" stroke="#000" stroke-width="8" opacity="0.55" '
            'filter="url(#%sSoft)" transform="translate(3 3)"/></g>' % (pid, rounded_rect(ix, iy, iw, ih, ir), pid) +
            '</g>' +
            # Light catches the top-left edge of the wooden rim.
            '<path d="%s" fill="none" stroke="%s" stroke-width="1.2" opacity="0.45"/>'
            % (rounded_rect(x + 1.5, y + 1.5, w - 3, h - 3, radius - 1.5), lighter(WOOD, 0.5)) +
            '<path d="%s" fill="none" stroke="%s" stroke-width="%g"/>' % (rounded_rect(ix, iy, iw, ih, ir), INK, trim + 2) +
            '<path d="%s" fill="none" stroke="url(#%sTrim)" stroke-width="%g"/>' % (rounded_rect(ix, iy, iw, ih, ir), pid, trim) +
            '<path d="%s" fill="none" stroke="%s" stroke-width="2"/>' % (rounded_rect(x, y, w, h, radius), INK) +
            rivets)
    return defs, body


# Buttons: three looks blended by the game. Over is brighter with a soft
# glow; click is pressed a little smaller and darker.
BUTTON_LOOKS = ("normal", "over", "click")
BUTTON_FACE = NIGHT2
BUTTON_GLOW = AMBER


def button(width, height, look="normal", bid="button", face=BUTTON_FACE):
    """SVG (defs, body) of a pill button filling width x height in one look."""
    if look not in BUTTON_LOOKS:
        raise ValueError("unknown button look " + look)
    margin = 6.0  # room for the glow of the over look
    x, y, w, h = margin, margin, width - 2 * margin, height - 2 * margin
    if look == "over":
        face = lighter(face, 0.22)
    elif look == "click":
        face = darker(face, 0.25)
        shrink = 2.0
        x, y, w, h = x + shrink, y + shrink + 1, w - 2 * shrink, h - 2 * shrink
    r = min(h / 2, 18)
    defs = (linear_gradient(bid + "Face", [(0, lighter(face, 0.35)), (0.5, face), (1, darker(face, 0.35))]) +
            linear_gradient(bid + "Rim", [(0, "#ffffff"), (0.5, BONE), (1, darker(BONE, 0.4))], 0, 0, 1, 1) +
            linear_gradient(bid + "Shine", [(0, "#ffffff", 0.55), (1, "#ffffff", 0.0)]) +
            blur_filter(bid + "Blur", 3.0))
    body = ""
    if look == "over":
        body += '<path d="%s" fill="%s" opacity="0.55" filter="url(#%sBlur)"/>' % (
            rounded_rect(x - 2, y - 2, w + 4, h + 4, r + 2), BUTTON_GLOW, bid)
    if look != "click":
        body += '<path d="%s" fill="%s" opacity="0.5" transform="translate(1.5,2.5)"/>' % (rounded_rect(x, y, w, h, r), INK)
    body += '<path d="%s" fill="url(#%sRim)" stroke="%s" stroke-width="2"/>' % (rounded_rect(x, y, w, h, r), bid, INK)
    body += '<path d="%s" fill="url(#%sFace)" stroke="%s" stroke-width="1"/>' % (
        rounded_rect(x + 3.5, y + 3.5, w - 7, h - 7, max(2, r - 3.5)), bid, darker(face, 0.5))
    if look != "click":
        body += '<path d="%s" fill="url(#%sShine)"/>' % (rounded_rect(x + 7, y + 5, w - 14, (h - 10) * 0.45, max(2, r - 6)), bid)
    return defs, body
