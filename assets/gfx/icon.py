"""The window icon, 64 x 64: the bone-white skull chip on a night-blue badge under the moon."""
import style as s

import chips


def icon():
    skull = chips.skull()
    # Reuse the skull chip's drawing inside the badge, scaled from its 48-pixel cell.
    inner = skull[skull.index("<defs>"):skull.rindex("</svg>")]
    defs = (s.linear_gradient("badge", [(0, s.NIGHT2), (1, s.NIGHT0)]) +
            s.radial_glow("moonGlow", s.AMBER, 0.55, 0.0))
    body = ('<path d="%s" fill="url(#badge)" stroke="%s" stroke-width="2"/>' % (s.rounded_rect(1, 1, 62, 62, 12), s.INK) +
            '<path d="%s" fill="none" stroke="%s" stroke-width="2" opacity="0.9"/>' % (s.rounded_rect(3.5, 3.5, 57, 57, 10),
                                                                                        s.BONE) +
            '<circle cx="47" cy="15" r="13" fill="url(#moonGlow)"/><circle cx="47" cy="15" r="7.5" fill="#ffe3a8" stroke="#140f24" stroke-width="1.2"/>' +
            '<g transform="translate(5 11) scale(1.0)">%s</g>' % inner)
    return s.svg(64, 64, body, defs)


PICTURES = {"icon": icon}
