"""Pictures of the game screen: the top bar plaques, the power-up buttons on
their ledge, the tooltip, the hint arrow, the padlock and the explosive."""
import math

from style import (AMBER, BONE, INK, NIGHT0, NIGHT1, NIGHT2, PUMPKIN, STONE, STONE_DARK, TOXIC, WOOD, WOOD_DARK,
                   blur_filter, body_gradient, button, darker, glow_filter, highlight, lighter, linear_gradient,
                   panel, radial_glow, rounded_rect, shadow_filter, shape, svg)

PLAQUE_H = 64


def plaque(width, height, pid, left=0.0):
    """A small dark plaque of the top bar, starting `left` pixels in."""
    defs = (linear_gradient(pid + "Face", [(0, NIGHT1, 0.92), (1, NIGHT0, 0.92)]) +
            linear_gradient(pid + "Trim", [(0, "#ffffff"), (0.5, BONE), (1, darker(BONE, 0.4))], 0, 0, 1, 1) +
            shadow_filter(pid + "Shadow", 2.0))
    x, y, w, h = left + 2, 2, width - left - 6, height - 8
    body = ('<g filter="url(#%sShadow)">' % pid +
            '<path d="%s" fill="url(#%sFace)" stroke="%s" stroke-width="2"/>' % (rounded_rect(x, y, w, h, 14), pid, INK) +
            '</g>' +
            '<path d="%s" fill="none" stroke="url(#%sTrim)" stroke-width="2"/>' % (
                rounded_rect(x + 3, y + 3, w - 6, h - 6, 11), pid) +
            '<path d="%s" fill="none" stroke="%s" stroke-width="1" opacity="0.6"/>' % (
                rounded_rect(x + 6, y + 6, w - 12, h - 12, 8), INK))
    return defs, body


def tile_icon(cx, cy, s):
    """A glowing marked slab: what the tile counter counts."""
    half = s / 2
    defs = (linear_gradient("slab", [(0, lighter(STONE, 0.25)), (1, STONE_DARK)], 0, 0, 1, 1) +
            radial_glow("rune", TOXIC, 0.9, 0.0) + glow_filter("runeGlow", 1.6, TOXIC, 0.9))
    body = ('<path d="%s" fill="url(#slab)" stroke="%s" stroke-width="2"/>' % (
        rounded_rect(cx - half, cy - half, s, s, 6), INK) +
        '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="url(#rune)" opacity="0.55"/>' % (cx, cy, half * 0.95, half * 0.95) +
        '<g filter="url(#runeGlow)" fill="none" stroke="%s" stroke-width="2.4" stroke-linecap="round">' % lighter(TOXIC, 0.3) +
        '<path d="M%g,%g L%g,%g L%g,%g L%g,%g Z M%g,%g L%g,%g M%g,%g L%g,%g"/>' % (
            cx, cy - half * 0.6, cx + half * 0.38, cy, cx, cy + half * 0.6, cx - half * 0.38, cy,
            cx - half * 0.38, cy + half * 0.6, cx, cy + half * 0.6, cx + half * 0.38, cy - half * 0.6, cx, cy - half * 0.6) +
        '</g>' + highlight(cx - half * 0.55, cy - half * 0.6, half * 0.28, half * 0.1, -20, 0.5))
    return defs, body


def clock_icon(cx, cy, r):
    """A pocket watch with a moon on its face."""
    defs = body_gradient("watchRim", AMBER) + linear_gradient("watchFace", [(0, lighter(BONE, 0.4)), (1, darker(BONE, 0.12))])
    body = ('<rect x="%g" y="%g" width="%g" height="%g" rx="2" fill="url(#watchRim)" stroke="%s" stroke-width="2"/>' % (
        cx - 4, cy - r - 7, 8, 8, INK) +
        '<circle cx="%g" cy="%g" r="%g" fill="url(#watchRim)" stroke="%s" stroke-width="2"/>' % (cx, cy, r, INK) +
        '<circle cx="%g" cy="%g" r="%g" fill="url(#watchFace)" stroke="%s" stroke-width="1.5"/>' % (cx, cy, r - 4, INK) +
        "".join('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>' % (
            cx + (r - 6) * math.cos(a), cy + (r - 6) * math.sin(a), cx + (r - 8.5) * math.cos(a),
            cy + (r - 8.5) * math.sin(a), NIGHT1) for a in [k * math.pi / 6 for k in range(12)]) +
        '<path d="M%g,%g L%g,%g M%g,%g L%g,%g" stroke="%s" stroke-width="2.4" stroke-linecap="round"/>' % (
            cx, cy, cx, cy - (r - 9), cx, cy, cx + (r - 10) * 0.8, cy + 3, INK) +
        '<circle cx="%g" cy="%g" r="2" fill="%s"/>' % (cx, cy, PUMPKIN) +
        highlight(cx - r * 0.45, cy - r * 0.5, r * 0.3, r * 0.12, -40, 0.8))
    return defs, body


def coins_icon(cx, cy, r):
    """A little stack of gold coins with a skull stamp."""
    defs = body_gradient("coin", "#f2c230", "#fff3a8", "#a86a0a") + linear_gradient(
        "coinEdge", [(0, "#d99a1c"), (1, "#8a5208")])
    body = ""
    for k in range(3, 0, -1):
        y = cy + 9 - k * 6
        body += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="url(#coinEdge)" stroke="%s" stroke-width="2"/>' % (
            cx + 2, y + 14, r + 2, r * 0.42, INK)
    body += '<circle cx="%g" cy="%g" r="%g" fill="url(#coin)" stroke="%s" stroke-width="2"/>' % (cx + 5, cy - 2, r, INK)
    body += '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="1.2" opacity="0.7"/>' % (
        cx + 5, cy - 2, r - 3.5, "#a86a0a")
    # Skull stamp.
    sx, sy = cx + 5, cy - 3
    body += ('<path d="M%g,%g a6,6 0 1 1 12,0 v3 h-3 v3 h-6 v-3 h-3 z" fill="%s" opacity="0.85"/>' % (
        sx - 6, sy, "#a86a0a") +
        '<circle cx="%g" cy="%g" r="1.6" fill="#fff3a8"/><circle cx="%g" cy="%g" r="1.6" fill="#fff3a8"/>' % (
            sx - 2.4, sy + 0.3, sx + 2.4, sy + 0.3))
    body += highlight(cx + 5 - r * 0.45, cy - 2 - r * 0.5, r * 0.32, r * 0.12, -40, 0.85)
    return defs, body


def tiles_png():
    d1, b1 = plaque(116, PLAQUE_H, "tp")
    d2, b2 = tile_icon(30, 28, 34)
    return svg(116, PLAQUE_H, b1 + b2, d1 + d2)


def time_png():
    d1, b1 = plaque(142, PLAQUE_H, "tm")
    d2, b2 = clock_icon(24, 31, 17)
    return svg(142, PLAQUE_H, b1 + b2, d1 + d2)


def cash_png():
    # The plaque starts a little in so that it meets the goal plaque cleanly.
    d1, b1 = plaque(196, PLAQUE_H, "cs", left=14)
    d2, b2 = coins_icon(37, 28, 15)
    return svg(196, PLAQUE_H, b1 + b2, d1 + d2)


def counter_png():
    """The goal plaque: a dark shelf with a soft well behind each chip."""
    w, h = 362, 104
    defs = (linear_gradient("cFace", [(0, NIGHT1, 0.9), (1, NIGHT0, 0.94)]) +
            linear_gradient("cTrim", [(0, "#ffffff"), (0.5, BONE), (1, darker(BONE, 0.4))], 0, 0, 1, 1) +
            shadow_filter("cShadow", 2.0) + radial_glow("well", "#000000", 0.45, 0.0))
    body = ('<g filter="url(#cShadow)"><path d="%s" fill="url(#cFace)" stroke="%s" stroke-width="2"/></g>' % (
        rounded_rect(2, 2, w - 6, h - 8, 20), INK) +
        '<path d="%s" fill="none" stroke="url(#cTrim)" stroke-width="2.5"/>' % rounded_rect(5.5, 5.5, w - 13, h - 15, 17) +
        '<path d="%s" fill="none" stroke="%s" stroke-width="1" opacity="0.6"/>' % (rounded_rect(9, 9, w - 20, h - 22, 13), INK) +
        '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="url(#well)"/>' % (w / 2, 36, w / 2 - 20, 26))
    # Little bone studs on the rim, one per side.
    for x in (16, w - 20):
        body += '<circle cx="%g" cy="%g" r="3" fill="%s" stroke="%s" stroke-width="1"/>' % (x, h / 2 - 3, BONE, INK)
    return svg(w, h, body, defs)


def popupmini_png():
    """Tooltip plate over a power-up button, with a tip pointing down."""
    w, h = 320, 78
    defs = (linear_gradient("tFace", [(0, NIGHT2), (1, NIGHT0)]) + shadow_filter("tShadow", 2.0) +
            linear_gradient("tTrim", [(0, "#ffffff"), (0.5, BONE), (1, darker(BONE, 0.4))], 0, 0, 1, 1))
    x, y, bw, bh = 3, 3, w - 8, h - 16
    tip = "M%g,%g L%g,%g L%g,%g" % (w / 2 - 12, y + bh - 1, w / 2, h - 4, w / 2 + 12, y + bh - 1)
    outline = rounded_rect(x, y, bw, bh, 16)
    body = ('<g filter="url(#tShadow)"><path d="%s %s Z" fill="url(#tFace)" stroke="%s" stroke-width="2"/></g>' % (
        outline, tip, INK) +
        '<path d="%s" fill="none" stroke="url(#tTrim)" stroke-width="2"/>' % rounded_rect(x + 3, y + 3, bw - 6, bh - 6, 13) +
        '<path d="%s" fill="%s" stroke="none"/>' % (tip + " Z", NIGHT0))
    return svg(w, h, body, defs)


def arrow_png():
    """Hint arrow pointing right (the game turns it), bone white on a green glow."""
    w, h = 44, 30
    defs = glow_filter("aGlow", 2.2, TOXIC, 0.9) + linear_gradient("aFill", [(0, "#ffffff"), (1, darker(BONE, 0.15))])
    d = "M6,11 H24 V5 L39,15 L24,25 V19 H6 Z"
    body = '<g filter="url(#aGlow)">%s</g>' % shape(d, "url(#aFill)", 2.2) + highlight(14, 13, 6, 1.6, 0, 0.9)
    return svg(w, h, body, defs)


def down_png():
    """The ledge along the bottom edge that the power-up buttons stand behind."""
    w, h = 1024, 34
    defs = (linear_gradient("lWood", [(0, lighter(WOOD, 0.15)), (0.6, WOOD), (1, WOOD_DARK)]) +
            linear_gradient("lTrim", [(0, "#ffffff"), (1, darker(BONE, 0.3))]) +
            '<pattern id="lGrain" width="90" height="10" patternUnits="userSpaceOnUse">'
            '<path d="M0,4 C22,2 48,7 90,4" stroke="%s" stroke-width="1" fill="none" opacity="0.4"/>'
            '<path d="M0,8 C30,9.5 60,6.5 90,8" stroke="%s" stroke-width="0.8" fill="none" opacity="0.3"/>'
            '</pattern>' % (WOOD_DARK, lighter(WOOD, 0.25)) +
            linear_gradient("lShade", [(0, "#000000", 0.0), (1, "#000000", 0.5)]))
    body = ('<rect x="0" y="6" width="%d" height="%d" fill="url(#lWood)"/>' % (w, h - 6) +
            '<rect x="0" y="6" width="%d" height="%d" fill="url(#lGrain)"/>' % (w, h - 6) +
            '<rect x="0" y="0" width="%d" height="8" fill="url(#lShade)" transform="translate(0,-2)"/>' % w +
            '<rect x="0" y="5" width="%d" height="4" fill="url(#lTrim)" stroke="%s" stroke-width="1"/>' % (w, INK) +
            '<rect x="0" y="%d" width="%d" height="2" fill="%s" opacity="0.6"/>' % (h - 2, w, INK))
    for x in range(40, w, 120):
        body += ('<circle cx="%d" cy="21" r="3.2" fill="%s" stroke="%s" stroke-width="1"/>'
                 '<circle cx="%g" cy="20.1" r="1.1" fill="#ffffff" opacity="0.8"/>' % (x, BONE, INK, x - 0.9))
    return svg(w, h, body, defs)


def lock_png():
    """Padlock hung on a locked power-up."""
    w, h = 48, 58
    defs = (body_gradient("lockBody", "#7a6a8f", "#c9bddb", "#2c2438") + shadow_filter("lockShadow", 1.5) +
            linear_gradient("shackle", [(0, "#d9d2e4"), (1, "#5d5370")], 0, 0, 1, 0))
    body = ('<g filter="url(#lockShadow)">' +
            '<path d="M14,27 V17 A10,10 0 0 1 34,17 V27" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round"/>' % INK +
            '<path d="M14,27 V17 A10,10 0 0 1 34,17 V27" fill="none" stroke="url(#shackle)" stroke-width="5" stroke-linecap="round"/>' +
            shape(rounded_rect(6, 24, 36, 29, 7), "url(#lockBody)", 2.2) +
            '<circle cx="24" cy="35" r="4.2" fill="%s"/>' % AMBER +
            '<path d="M22,37 L21,45 H27 L26,37 Z" fill="%s"/>' % AMBER +
            '<circle cx="24" cy="35" r="2" fill="%s"/>' % INK +
            '</g>' + highlight(14, 29, 5, 1.8, -10, 0.8))
    return svg(w, h, body, defs)


def explosive_png():
    """A bundle of three dynamite sticks with a sparking fuse, thrown by power-ups."""
    w, h = 44, 48
    defs = (linear_gradient("stick", [(0, "#ff6b5a"), (0.5, "#d42a1f"), (1, "#7a0f0c")], 0, 0, 1, 0) +
            glow_filter("spark", 2.0, AMBER, 1.0) + shadow_filter("dynShadow", 1.2))
    body = '<g filter="url(#dynShadow)">'
    for x in (9, 17, 25):
        body += shape(rounded_rect(x, 16, 10, 28, 4), "url(#stick)", 1.8)
    body += ('<rect x="7.5" y="26" width="29" height="6" fill="%s" stroke="%s" stroke-width="1.5"/>' % (WOOD, INK) +
             '</g>' +
             '<path d="M22,16 C22,9 28,8 31,5" fill="none" stroke="%s" stroke-width="2.4" stroke-linecap="round"/>' % INK +
             '<path d="M22,16 C22,9 28,8 31,5" fill="none" stroke="%s" stroke-width="1.1" stroke-linecap="round"/>' % BONE +
             '<g filter="url(#spark)"><path d="M33,4 l2,-3 l0.5,3.5 l3,-1 l-2,3 l3,1.5 l-3.5,0.6 l0.8,3 l-2.6,-2 l-1.6,2.6 l-0.2,-3.2 z" '
             'fill="#fff4b0" stroke="%s" stroke-width="0.8"/></g>' % PUMPKIN +
             highlight(12, 22, 1.4, 4, 0, 0.7) + highlight(20, 22, 1.4, 4, 0, 0.7) + highlight(28, 22, 1.4, 4, 0, 0.7))
    return svg(w, h, body, defs)


# Power-up buttons: a round stone badge on a short post; the ledge hides the
# bottom of the post.
PU_W, PU_H = 108, 116


def badge(face, emblem, emblem_defs, pid):
    cx, cy, r = PU_W / 2, 44, 40
    defs = (body_gradient(pid + "Face", face) + linear_gradient(
        pid + "Rim", [(0, "#ffffff"), (0.5, BONE), (1, darker(BONE, 0.45))], 0, 0, 1, 1) +
        linear_gradient(pid + "Post", [(0, lighter(WOOD, 0.2)), (1, WOOD_DARK)], 0, 0, 1, 0) +
        shadow_filter(pid + "Shadow", 2.0) + emblem_defs)
    body = ('<g filter="url(#%sShadow)">' % pid +
            shape(rounded_rect(cx - 15, cy + 20, 30, PU_H - cy - 20, 4), "url(#%sPost)" % pid, 2) +
            '<circle cx="%g" cy="%g" r="%g" fill="url(#%sRim)" stroke="%s" stroke-width="2.4"/>' % (cx, cy, r, pid, INK) +
            '</g>' +
            '<circle cx="%g" cy="%g" r="%g" fill="url(#%sFace)" stroke="%s" stroke-width="1.6"/>' % (cx, cy, r - 5, pid, INK) +
            emblem +
            highlight(cx - 18, cy - 22, 10, 3.5, -35, 0.55))
    return svg(PU_W, PU_H, body, defs)


def powerup0_png():
    """Row blast: a bolt running across the badge between two arrow heads."""
    cx, cy = PU_W / 2, 44
    emblem = ('<g filter="url(#bolt0)">' +
              shape("M%g,%g L%g,%g L%g,%g L%g,%g L%g,%g L%g,%g L%g,%g Z" % (
                  cx - 25, cy + 2, cx - 7, cy - 8, cx - 4, cy - 2, cx + 14, cy - 10, cx + 26, cy - 1, cx + 5, cy + 8,
                  cx + 2, cy + 2), "#fff07a", 2.2) +
              shape("M%g,%g l-7,-6 v12 z" % (cx - 25, cy + 1), BONE, 1.6) +
              shape("M%g,%g l7,-6 v12 z" % (cx + 26, cy - 1), BONE, 1.6) + '</g>')
    return badge("#2f6fb8", emblem, glow_filter("bolt0", 2.5, "#9fe8ff", 0.9), "p0")


def powerup1_png():
    """Clear a kind: a magic swirl that swallows three small gems."""
    cx, cy = PU_W / 2, 44
    spiral = "M%g,%g" % (cx, cy)
    for k in range(1, 60):
        a = k * 0.22
        rr = 1.2 + k * 0.44
        spiral += " L%.2f,%.2f" % (cx + rr * math.cos(a), cy + rr * math.sin(a))
    emblem = ('<g filter="url(#swirl1)"><path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
              '<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/></g>' % (
                  spiral, INK, spiral, TOXIC))
    for (gx, gy, s) in ((cx - 20, cy - 18, 7), (cx + 21, cy - 12, 6), (cx + 8, cy + 22, 5)):
        emblem += shape("M%g,%g l%g,%g l%g,%g l%g,%g z" % (gx, gy - s, s, s, -s, s, -s, -s), "#ff4d6d", 1.4)
    return badge("#5b2c8f", emblem, glow_filter("swirl1", 2.2, TOXIC, 0.8), "p1")


def small_bomb(x, y, r, fid):
    return ('<circle cx="%g" cy="%g" r="%g" fill="url(#%s)" stroke="%s" stroke-width="1.8"/>' % (x, y, r, fid, INK) +
            '<rect x="%g" y="%g" width="%g" height="%g" rx="1" fill="%s" stroke="%s" stroke-width="1.2"/>' % (
                x + r * 0.35, y - r - 3, r * 0.6, 4, STONE, INK) +
            '<path d="M%g,%g q3,-5 7,-4" fill="none" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>' % (
                x + r * 0.65, y - r - 3, BONE) +
            '<circle cx="%g" cy="%g" r="2.2" fill="#fff4b0" filter="url(#fuse)"/>' % (x + r * 0.65 + 7, y - r - 7) +
            highlight(x - r * 0.4, y - r * 0.45, r * 0.3, r * 0.13, -40, 0.8))


def powerup2_png():
    """Ten bombs: a cluster of three little bombs."""
    cx, cy = PU_W / 2, 44
    defs = body_gradient("bombBody", "#2d2a3a", "#7b7596", "#07060c") + glow_filter("fuse", 1.6, AMBER, 1.0)
    emblem = small_bomb(cx - 14, cy + 9, 11, "bombBody") + small_bomb(cx + 13, cy + 11, 10, "bombBody") + small_bomb(
        cx, cy - 8, 12, "bombBody")
    return badge("#b8561c", emblem, defs, "p2")


def powerup3_png():
    """Big bomb: one large bomb with a skull."""
    cx, cy = PU_W / 2, 44
    defs = body_gradient("bigBomb", "#2d2a3a", "#8a84a6", "#07060c") + glow_filter("fuse", 2.0, AMBER, 1.0)
    r = 20
    emblem = (small_bomb(cx - 2, cy + 4, r, "bigBomb") +
              '<path d="M%g,%g a6.5,6.5 0 1 1 13,0 v3 h-3 v3 h-7 v-3 h-3 z" fill="%s"/>' % (cx - 8.5, cy + 3, BONE) +
              '<circle cx="%g" cy="%g" r="1.9" fill="%s"/><circle cx="%g" cy="%g" r="1.9" fill="%s"/>' % (
                  cx - 4.6, cy + 3.4, INK, cx + 0.6, cy + 3.4, INK))
    return badge("#9c1f2e", emblem, defs, "p3")


def menu_button(look):
    def draw():
        d, b = button(132, 52, look, "menu" + look)
        return svg(132, 52, b, d)
    return draw


PICTURES = {
    "counter": counter_png,
    "cash": cash_png,
    "time": time_png,
    "tiles": tiles_png,
    "popupmini": popupmini_png,
    "arrow": arrow_png,
    "down": down_png,
    "lock": lock_png,
    "explosive": explosive_png,
    "powerUp0": powerup0_png,
    "powerUp1": powerup1_png,
    "powerUp2": powerup2_png,
    "powerUp3": powerup3_png,
    "menu": menu_button("normal"),
    "menuOver": menu_button("over"),
    "menuClick": menu_button("click"),
}
