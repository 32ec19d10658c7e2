"""Pictures of the options panel: the panel (plain, as the players' panels
share it), the rims of the volume bars, the buttons, the volume steps and
the full-screen check box."""
from style import AMBER, BONE, INK, NIGHT0, TOXIC, button, darker, glow_filter, linear_gradient, panel, svg

W, H = 560, 590          # the panel's bottom edge meets the bottom of the screen
LEFT, TOP = 512 - W // 2, 768 - H


def panel_png():
    # Drawn taller than the picture so its bottom corners fall outside it.
    defs, body = panel(W, H + 40, pid="opt")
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


PICTURES = {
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
