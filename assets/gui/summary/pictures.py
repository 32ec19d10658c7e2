"""Pictures of the level summary: the results panel and its OK button."""
from style import BONE, INK, TOXIC, AMBER, button, darker, linear_gradient, panel, radial_glow, svg

W, H = 600, 490  # the panel's bottom edge meets the bottom of the screen
TOP = 768 - H    # screen y of the panel's top edge when it is fully up


def panel_png():
    # Drawn taller than the picture so the bottom corners fall outside it:
    # the panel seems to rise out of the screen's edge.
    defs, body = panel(W, H + 40, pid="sum", opacity=1.0)
    defs += radial_glow("sumHalo", AMBER, 0.16, 0.0) + linear_gradient(
        "sumRule", [(0, BONE, 0.0), (0.5, BONE, 0.5), (1, BONE, 0.0)], 0, 0, 0, 1)
    # A warm halo behind the title and a rule between labels and values.
    body += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="url(#sumHalo)"/>' % (W / 2, 34, W / 2 - 40, 40)
    rule_x = 542 - (512 - W / 2)
    body += '<rect x="%g" y="%g" width="2" height="%g" fill="url(#sumRule)"/>' % (rule_x - 1, 360 - TOP - 4, 180)
    for k in range(4):
        y = 360 - TOP + 40 * k + (6 if k == 3 else 2)
        body += '<rect x="%g" y="%g" width="%g" height="%g" rx="10" fill="#000000" opacity="%g"/>' % (
            50, y, W - 100, 36 if k < 3 else 46, 0.16 if k % 2 == 0 else 0.08)
    # Two bone studs with a green spark, either side of the title.
    for x in (70, W - 70):
        body += ('<circle cx="%g" cy="34" r="5" fill="%s" stroke="%s" stroke-width="1.5"/>'
                 '<circle cx="%g" cy="34" r="2" fill="%s"/>' % (x, BONE, INK, x, TOXIC))
    return svg(W, H, body, defs)


def ok_button(look):
    def draw():
        d, b = button(160, 58, look, "ok" + look)
        return svg(160, 58, b, d)
    return draw


PICTURES = {
    "panel": panel_png,
    "ok": ok_button("normal"),
    "okOver": ok_button("over"),
    "okClick": ok_button("click"),
}
