"""Pictures of the options panel: the panel (plain, as the players' panels
share it), the rims of the volume bars, the buttons, the volume steps and
the full-screen check box; and the note pinned on the shared panel where
the continue-quest screen writes in black."""
import random

from style import (AMBER, BONE, INK, NIGHT0, TOXIC, blur_filter, button, darker, glow_filter, lighter,
                   linear_gradient, panel, svg)

W, H = 560, 590          # the panel's bottom edge meets the bottom of the screen
LEFT, TOP = 512 - W // 2, 768 - H


def panel_png():
    # Drawn taller than the picture so its bottom corners fall outside it.
    # Opaque: the players' panels open over the menu and over each other, and
    # nothing beneath may show through their text.
    defs, body = panel(W, H + 40, pid="opt", opacity=1.0)
    return svg(W, H, body, defs)


def bar_rim():
    """The rim around a volume bar, open in the middle: the game draws the
    bar first and the rim over it, with ten steps marked underneath."""
    w, h = 228, 30
    body = '<rect x="2" y="2" width="224" height="20" rx="6" fill="none" stroke="%s" stroke-width="3"/>' % INK
    body += '<rect x="2" y="2" width="224" height="20" rx="6" fill="none" stroke="%s" stroke-width="1.5"/>' % BONE
    for k in range(1, 10):
        body += '<rect x="%g" y="25" width="1.5" height="4" fill="%s" opacity="0.6"/>' % (3 + 22 * k, BONE)
    return svg(w, h, body, "")


def wide_button(look):
    def draw():
        d, b = button(190, 56, look, "w" + look)
        return svg(190, 56, b, d)
    return draw


def ok_button(look):
    def draw():
        d, b = button(160, 58, look, "ok" + look)
        return svg(160, 58, b, d)
    return draw


def step_button(sign, look):
    """A square volume step with a minus or plus carved in bone."""
    def draw():
        d, b = button(50, 50, look, "s" + look)
        bar = '<rect x="15" y="22" width="20" height="6" rx="2" fill="%s" stroke="%s" stroke-width="1.5"/>'
        glyph = bar % (BONE, INK)
        if sign == "plus":
            glyph += '<rect x="22" y="15" width="6" height="20" rx="2" fill="%s" stroke="%s" stroke-width="1.5"/>' % (BONE, INK)
            glyph += '<rect x="16" y="23" width="18" height="4" fill="%s"/>' % BONE
        return svg(50, 50, b + glyph, d)
    return draw


def check_box(ticked, over=False):
    def draw():
        d, b = button(46, 46, "over" if over else "normal", "c")
        if ticked:
            d += glow_filter("tick", 1.6, TOXIC, 0.9)
            b += ('<path d="M13,23 L20,31 L34,13" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round" '
                  'stroke-linejoin="round"/>' % INK +
                  '<path d="M13,23 L20,31 L34,13" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round" '
                  'stroke-linejoin="round" filter="url(#tick)"/>' % TOXIC)
        return svg(46, 46, b, d)
    return draw


NOTE_W, NOTE_H = 440, 180


def note():
    """A sheet of old paper pinned to the panel: black text reads on it."""
    rnd = random.Random(11)
    m = 10                       # room for the shadow
    x0, y0, x1, y1 = m, m, NOTE_W - m - 4, NOTE_H - m - 4
    pts = []
    # The edge wanders a little, as torn paper does; corners stay round.
    for k in range(24):
        pts.append((x0 + (x1 - x0) * k / 24, y0 + rnd.uniform(-1.5, 1.5)))
    for k in range(10):
        pts.append((x1 + rnd.uniform(-1.5, 1.5), y0 + (y1 - y0) * k / 10))
    for k in range(24):
        pts.append((x1 - (x1 - x0) * k / 24, y1 + rnd.uniform(-1.5, 1.5)))
    for k in range(10):
        pts.append((x0 + rnd.uniform(-1.5, 1.5), y1 - (y1 - y0) * k / 10))
    d = "M%.1f,%.1f " % pts[0] + " ".join("L%.1f,%.1f" % p for p in pts[1:]) + " Z"
    defs = (linear_gradient("paper", [(0, lighter(BONE, 0.4)), (0.55, BONE), (1, darker(BONE, 0.12))], 0, 0, 0.4, 1) +
            blur_filter("noteShadow", 4) +
            '<radialGradient id="age" cx="50%" cy="45%" r="70%">'
            '<stop offset="0.6" stop-color="#8a6a3a" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#8a6a3a" stop-opacity="0.35"/></radialGradient>')
    body = ('<path d="%s" fill="#000" opacity="0.55" filter="url(#noteShadow)" transform="translate(4 5)"/>' % d +
            '<path d="%s" fill="url(#paper)"/>' % d +
            '<path d="%s" fill="url(#age)"/>' % d +
            '<path d="%s" fill="none" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (d, INK))
    # Faint ruled lines, well under the ink of the text.
    for k in range(1, 5):
        y = y0 + (y1 - y0) * k / 5
        body += ('<path d="M%g,%g L%g,%g" stroke="#8a6a3a" stroke-width="1" opacity="0.18"/>'
                 % (x0 + 18, y, x1 - 18, y))
    # Two iron pins hold it at the top corners, lit from the top left.
    for cx in (x0 + 16, x1 - 16):
        cy = y0 + 14
        body += ('<circle cx="%g" cy="%g" r="6.5" fill="%s" stroke="%s" stroke-width="1.5"/>'
                 '<circle cx="%g" cy="%g" r="2" fill="#ffffff" opacity="0.8"/>'
                 % (cx, cy, AMBER, INK, cx - 2, cy - 2))
    return svg(NOTE_W, NOTE_H, body, defs)


PICTURES = {
    "note": note,
    "panel": panel_png,
    "barRim": bar_rim,
    "button": wide_button("normal"),
    "buttonOver": wide_button("over"),
    "buttonClick": wide_button("click"),
    "ok": ok_button("normal"),
    "okOver": ok_button("over"),
    "okClick": ok_button("click"),
    "minus": step_button("minus", "normal"),
    "minusOver": step_button("minus", "over"),
    "minusClick": step_button("minus", "click"),
    "plus": step_button("plus", "normal"),
    "plusOver": step_button("plus", "over"),
    "plusClick": step_button("plus", "click"),
    "checkOn": check_box(True),
    "checkOnOver": check_box(True, True),
    "checkOff": check_box(False),
    "checkOffOver": check_box(False, True),
}
