"""The champions table's panel: it rises from the bottom edge over the main
menu (its handle is its bottom centre), with a bone-and-gold trophy sitting
on its top rim. The game writes the headings at y 320 and the rows below
them, and draws the table's lines itself."""
import style as s

W, H = 460, 530
PLATE_TOP = 44         # the plate's top edge; the trophy stands above it


def panel():
    # The plate is drawn taller than the picture so its bottom corners fall
    # below the screen's edge.
    defs, body = s.panel(W, H - PLATE_TOP + 40, radius=22, pid="champ", opacity=1.0)
    body = '<g transform="translate(0 %d)">%s</g>' % (PLATE_TOP, body)
    defs += (s.body_gradient("gold", "#f0b83a", "#fff0b0", "#a86a10") +
             s.linear_gradient("goldStem", [(0, "#ffe08a"), (1, "#b87a1a")], 0, 0, 1, 0) +
             s.shadow_filter("cs", 2.0))
    cx = W / 2
    ink = s.INK
    trophy = (
        # Handles, cup, stem, base: lit from the top left like everything.
        '<path d="M%g,18 C%g,10 %g,38 %g,42" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round"/>'
        % (cx - 22, cx - 44, cx - 40, cx - 18, ink) +
        '<path d="M%g,18 C%g,10 %g,38 %g,42" fill="none" stroke="#e0a030" stroke-width="4" stroke-linecap="round"/>'
        % (cx - 22, cx - 44, cx - 40, cx - 18) +
        '<path d="M%g,18 C%g,10 %g,38 %g,42" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round"/>'
        % (cx + 22, cx + 44, cx + 40, cx + 18, ink) +
        '<path d="M%g,18 C%g,10 %g,38 %g,42" fill="none" stroke="#e0a030" stroke-width="4" stroke-linecap="round"/>'
        % (cx + 22, cx + 44, cx + 40, cx + 18) +
        s.shape("M%g,8 H%g C%g,34 %g,48 %g,50 C%g,48 %g,34 %g,8 Z" % (cx - 26, cx + 26, cx + 26, cx + 14, cx, cx - 14, cx - 26, cx - 26),
                "url(#gold)", 2.2) +
        s.shape("M%g,50 H%g L%g,60 H%g Z" % (cx - 5, cx + 5, cx + 7, cx - 7), "url(#goldStem)", 2) +
        s.shape(s.rounded_rect(cx - 24, 58, 48, 12, 4), "url(#goldStem)", 2.2) +
        # A little bone-white skull emblem on the cup.
        '<circle cx="%g" cy="24" r="8" fill="%s" stroke="%s" stroke-width="1.5"/>' % (cx, s.BONE, ink) +
        '<rect x="%g" y="28" width="8" height="6" rx="2" fill="%s" stroke="%s" stroke-width="1.5"/>' % (cx - 4, s.BONE, ink) +
        '<circle cx="%g" cy="23" r="2.2" fill="%s"/><circle cx="%g" cy="23" r="2.2" fill="%s"/>' % (cx - 3.4, ink, cx + 3.4, ink) +
        s.highlight(cx - 15, 18, 3, 8, -15, 0.7))
    stars = ""
    for x, y, r in ((cx - 64, 26, 5), (cx + 62, 18, 4)):
        stars += ('<path d="M%g,%g L%g,%g L%g,%g L%g,%g Z" fill="#fff4c0"/>'
                  % (x, y - r * 2, x + r * 0.5, y, x, y + r * 2, x - r * 0.5, y) +
                  '<path d="M%g,%g L%g,%g L%g,%g L%g,%g Z" fill="#fff4c0"/>'
                  % (x - r * 2, y, x, y - r * 0.5, x + r * 2, y, x, y + r * 0.5))
    return s.svg(W, H, body + '<g filter="url(#cs)">%s</g>' % trophy + stars, defs)


PICTURES = {"panel": panel}
