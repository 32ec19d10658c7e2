"""The board: stone slabs (plain and marked), the frame under them and the chain over a chip.

Tiles are 48 x 48 on the 48-pixel grid, drawn edge to edge. The frame is
drawn under every tile and is larger, so the frames of neighbouring tiles
melt into one rim around the board's shape. All are centred on their cell.
"""
import math

import style as s

SIZE = 48
FRAME = 60  # 6 pixels of rim beyond the cell on each side
RIM = "#a89a80"  # muted bone, the trim colour of panels


def _stone_texture(fid, seed, base_freq=0.09, opacity=0.35):
    """A grainy stone surface, as an SVG filter that paints noise in greys."""
    return ('<filter id="%s" x="0" y="0" width="100%%" height="100%%">'
            '<feTurbulence type="fractalNoise" baseFrequency="%g" numOctaves="3" seed="%d" result="n"/>'
            '<feColorMatrix in="n" type="matrix" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 -1.4 0 %g"/>'
            '<feComposite in2="SourceAlpha" operator="in"/></filter>' % (fid, base_freq, seed, 0.7 * opacity))


def _slab(pid, top, bottom, edge_light, edge_dark, centre_opacity, seed):
    """(defs, body) of one slab: bevelled, grainy, a little see-through in the middle."""
    defs = (s.linear_gradient(pid + "Face", [(0, top), (1, bottom)], 0, 0, 1, 1) +
            s.linear_gradient(pid + "Bevel", [(0, edge_light), (0.5, edge_light, 0.0), (0.5, edge_dark, 0.0),
                                               (1, edge_dark)], 0, 0, 1, 1) +
            '<radialGradient id="%sSee" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#000" stop-opacity="%g"/>'
            '<stop offset="0.75" stop-color="#000" stop-opacity="%g"/><stop offset="1" stop-color="#000" '
            'stop-opacity="0"/></radialGradient>' % (pid, 1 - centre_opacity, (1 - centre_opacity) * 0.5) +
            '<mask id="%sMask"><rect width="48" height="48" fill="#fff"/><rect x="4" y="4" width="40" height="40" '
            'fill="url(#%sSee)"/></mask>' % (pid, pid) +
            _stone_texture(pid + "Grain", seed))
    outer = s.rounded_rect(0, 0, 48, 48, 2.5)
    inner = s.rounded_rect(3.5, 3.5, 41, 41, 3)
    body = ('<g mask="url(#%sMask)">' % pid +
            '<path d="%s" fill="url(#%sFace)"/>' % (outer, pid) +
            '<path d="%s" fill="#000" filter="url(#%sGrain)"/>' % (outer, pid) +
            # The bevel: a lit top-left edge and a shaded bottom-right edge.
            '<path d="%s %s" fill="url(#%sBevel)" fill-rule="evenodd"/>' % (outer, inner, pid) +
            '<path d="%s" fill="none" stroke="%s" stroke-width="1" opacity="0.9"/>' % (outer, s.INK) +
            '</g>')
    return defs, body


def tile0():
    defs, body = _slab("plain", "#3a3452", "#1f1b30", "#6a6290", "#0c0a16", 0.8, 7)
    return s.svg(SIZE, SIZE, body, defs)


def _rune(cx, cy, k, rot):
    """A small glowing rune: a stroke-drawn glyph of lines and an arc."""
    d = ("M%g,%g L%g,%g M%g,%g L%g,%g L%g,%g M%g,%g A%g,%g 0 0 1 %g,%g" % (
        cx, cy - 4 * k, cx, cy + 4 * k, cx - 3 * k, cy - 1.5 * k, cx, cy - 4 * k, cx + 3 * k, cy - 1.5 * k,
        cx - 2.5 * k, cy + 2 * k, 2.5 * k, 2.5 * k, cx + 2.5 * k, cy + 2 * k))
    return ('<path d="%s" transform="rotate(%g %g %g)" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
            % (d, rot, cx, cy))


def tile1():
    defs, body = _slab("marked", "#1a5446", "#0a2624", "#6ae0a0", "#031812", 0.85, 11)
    defs += s.blur_filter("runeGlow", 1.4) + s.radial_glow("markedCore", s.TOXIC, 0.22, 0.0)
    ring = s.rounded_rect(4.5, 4.5, 39, 39, 4)
    runes = "".join(_rune(x, y, 0.9, r) for x, y, r in ((9.5, 9.5, -45), (38.5, 9.5, 45), (9.5, 38.5, -135),
                                                          (38.5, 38.5, 135)))
    circle = "".join('<path d="M%g,%g L%g,%g"/>' % (24 + 14 * math.cos(math.radians(a)), 24 + 14 * math.sin(math.radians(a)),
                                                       24 + 17 * math.cos(math.radians(a)), 24 + 17 * math.sin(math.radians(a)))
                     for a in range(0, 360, 30))
    body += (
        # A glowing moss-green core and a rune circle, under where the chip lies.
        '<circle cx="24" cy="24" r="20" fill="url(#markedCore)"/>' +
        '<g stroke="%s" stroke-width="1.2" fill="none" opacity="0.55">' % s.TOXIC +
        '<circle cx="24" cy="24" r="15.5"/>%s</g>' % circle +
        # The glowing edge and the corner runes stay visible around any chip.
        '<g filter="url(#runeGlow)" stroke="%s" stroke-width="2.2" fill="none">' % s.TOXIC +
        '<path d="%s"/>%s</g>' % (ring, runes) +
        '<g stroke="#d8ffc8" stroke-width="1" fill="none"><path d="%s" opacity="0.8"/>%s</g>' % (ring, runes))
    return s.svg(SIZE, SIZE, body, defs)


def frame():
    # One flat colour only: frames overlap in every order, and only a single
    # colour melts into a seamless rim whatever is drawn last. The tiles'
    # own ink edges give the rim its inner line.
    body = '<path d="%s" fill="%s"/>' % (s.rounded_rect(0, 0, FRAME, FRAME, 9), RIM)
    return s.svg(FRAME, FRAME, body)


def _chain_line(x0, y0, x1, y1, count):
    """Iron links from (x0, y0) to (x1, y1): rings seen face-on alternate with links seen edge-on."""
    angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
    out = ""
    for i in range(count):
        t = (i + 0.5) / count
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        if i % 2 == 0:
            out += ('<g transform="translate(%g %g) rotate(%g)">'
                    '<ellipse rx="5.6" ry="3.6" fill="none" stroke="%s" stroke-width="3.6"/>'
                    '<ellipse rx="5.6" ry="3.6" fill="none" stroke="url(#iron)" stroke-width="2"/>'
                    '<path d="M-4,-2.6 A5.6,3.6 0 0 1 2,-3.4" stroke="#c8c8dc" stroke-width="0.9" fill="none"/></g>'
                    % (x, y, angle, s.INK))
        else:
            out += ('<g transform="translate(%g %g) rotate(%g)">'
                    '<rect x="-5.4" y="-1.9" width="10.8" height="3.8" rx="1.9" fill="url(#iron)" stroke="%s" '
                    'stroke-width="1.1"/><path d="M-3.6,-0.8 H3.2" stroke="#c8c8dc" stroke-width="0.8"/></g>'
                    % (x, y, angle, s.INK))
    return out


def chain():
    defs = s.linear_gradient("iron", [(0, "#8a8aa0"), (0.5, "#4a4a5e"), (1, "#22222e")], 0, 0, 1, 1)
    body = ('<g filter="url(#shadow)">' + _chain_line(1, 1, 47, 47, 7) + _chain_line(47, 1, 1, 47, 7) + '</g>')
    return s.svg(SIZE, SIZE, body, defs + s.shadow_filter())


PICTURES = {
    "tile0": tile0,
    "tile1": tile1,
    "frame": frame,
    "chain": chain,
}
