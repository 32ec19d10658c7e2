"""Shared GUI pieces for the screens: buttons in their three looks, a dark panel and a label plate.

A screen's GUI file names them from its own folder (for example
"../../common/button.png"); they follow the house style of assets/style.
"""
import style as s

BUTTON = (220, 60)
SQUARE = (60, 60)


def _button(size, look):
    def draw():
        defs, body = s.button(size[0], size[1], look, "b" + look)
        return s.svg(size[0], size[1], body, defs)
    return draw


def panel():
    defs, body = s.panel(480, 320, radius=22, pid="common")
    return s.svg(480, 320, body, defs)


def label():
    """A small plate behind a hover text: dark, translucent, with the bone trim."""
    w, h = 260, 48
    defs = s.linear_gradient("plate", [(0, s.NIGHT1, 0.92), (1, s.PANEL_TEXT_BACK, 0.92)])
    body = ('<path d="%s" fill="url(#plate)" stroke="%s" stroke-width="2"/>' % (s.rounded_rect(1.5, 1.5, w - 3, h - 3, 12), s.INK) +
            '<path d="%s" fill="none" stroke="%s" stroke-width="1.5" opacity="0.8"/>' % (
                s.rounded_rect(4.5, 4.5, w - 9, h - 9, 9), s.BONE))
    return s.svg(w, h, body, defs)


PICTURES = {
    "button": _button(BUTTON, "normal"),
    "buttonOver": _button(BUTTON, "over"),
    "buttonClick": _button(BUTTON, "click"),
    "square": _button(SQUARE, "normal"),
    "squareOver": _button(SQUARE, "over"),
    "squareClick": _button(SQUARE, "click"),
    "panel": panel,
    "label": label,
}
