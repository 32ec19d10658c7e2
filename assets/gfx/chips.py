"""The chips: eight ordinary kinds and the bomb, each 48 x 48 with its centre in the middle.

Every kind has its own silhouette and its own hue, so the board still
reads in greyscale. Bodies span about 42 pixels and cast a soft shadow to
the bottom right.
"""
import math

import style as s

SIZE = 48
W = s.OUTLINE_AT_48


def _chip(body, defs=""):
    return s.svg(SIZE, SIZE, '<g filter="url(#shadow)">%s</g>' % body, s.shadow_filter() + defs)


def _sparkle(cx, cy, r, opacity=0.95):
    """A small four-pointed glint for hard, shiny surfaces."""
    q = r * 0.22
    d = "M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" % (
        cx, cy - r, cx + q, cy - q, cx + r, cy, cx + q, cy + q, cx, cy + r, cx - q, cy + q, cx - r, cy, cx - q, cy - q,
        cx, cy - r)
    return '<path d="%s" fill="#ffffff" opacity="%g"/>' % (d, opacity)


def ruby():
    heart = ("M24,43 C17.5,37.5 4,29.5 4,17 C4,10 9,5.5 14.8,5.5 C19,5.5 22.6,8.2 24,11.8 "
             "C25.4,8.2 29,5.5 33.2,5.5 C39,5.5 44,10 44,17 C44,29.5 30.5,37.5 24,43 Z")
    cx, cy, k = 24.0, 19.5, 0.48
    outer = [(24, 11.8), (14.8, 5.5), (4, 17), (11, 32), (24, 43), (37, 32), (44, 17), (33.2, 5.5)]
    inner = [(cx + (x - cx) * k, cy + (y - cy) * k) for x, y in outer]
    facets = ""
    # Facets between the rim and the table, shaded by how they face the light.
    for i in range(len(outer)):
        a, b = outer[i], outer[(i + 1) % len(outer)]
        c, d = inner[(i + 1) % len(inner)], inner[i]
        mx, my = (a[0] + b[0]) / 2 - cx, (a[1] + b[1]) / 2 - cy
        n = math.hypot(mx, my) or 1
        lit = (-mx * 0.7 - my * 0.7) / n
        colour = s.lighter("#e0203a", 0.35 * lit) if lit > 0 else s.darker("#e0203a", -0.35 * lit)
        facets += '<path d="M%g,%g L%g,%g L%g,%g L%g,%g Z" fill="%s" opacity="0.85"/>' % (
            a[0], a[1], b[0], b[1], c[0], c[1], d[0], d[1], colour)
    table = "M" + " L".join("%g,%g" % p for p in inner) + " Z"
    defs = s.body_gradient("rubyBody", "#e0203a", "#ff7d8c", "#7a0718") + (
        '<clipPath id="heartClip"><path d="%s"/></clipPath>' % heart)
    body = ('<path d="%s" fill="url(#rubyBody)"/>' % heart +
            '<g clip-path="url(#heartClip)">%s</g>' % facets +
            '<path d="%s" fill="#ff5a6c" stroke="#ffb0b8" stroke-width="0.8" stroke-linejoin="round"/>' % table +
            '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (heart, s.INK, W) +
            s.highlight(14, 12, 5, 2.6, -40, 0.7) + _sparkle(30.5, 16, 4.5))
    return _chip(body, defs)


def pumpkin():
    defs = (s.body_gradient("pumpkinSide", "#f06a10", "#ffb060", "#8a3200") +
            s.body_gradient("pumpkinMid", "#ff8a24", "#ffc58a", "#a34100") +
            s.linear_gradient("stem", [(0, "#8fb04a"), (1, "#3f5a1c")], 0, 0, 1, 0) +
            s.radial_glow("faceGlow", "#ffe27a", 1.0, 0.6))
    body = (
        # Stem and a curl of vine behind the top of the pumpkin.
        s.shape("M22,16 C21.5,12 21,9 19,6.5 C21,4.5 24.5,5 25.5,6.8 C26.6,9.5 26.6,13 26.6,16 Z", "url(#stem)") +
        s.shape("M26,9 C29,5.5 34,6 35,9", "none", 1.6, "#3f5a1c") +
        s.shape("M33.5,16 C42,16 45,23 45,29 C45,37 39.5,43 32,43 C27,43 24.5,40 24.5,29 C24.5,20 27,16 33.5,16 Z",
                "url(#pumpkinSide)") +
        s.shape("M14.5,16 C6,16 3,23 3,29 C3,37 8.5,43 16,43 C21,43 23.5,40 23.5,29 C23.5,20 21,16 14.5,16 Z",
                "url(#pumpkinSide)") +
        s.shape("M24,14.5 C31,14.5 33,22 33,29 C33,37 30,43.5 24,43.5 C18,43.5 15,37 15,29 C15,22 17,14.5 24,14.5 Z",
                "url(#pumpkinMid)") +
        # The carved face glows from inside.
        s.shape("M15.5,27.5 L20.5,22.5 L22,28.5 Z", "url(#faceGlow)", 1.4, "#5a1e00") +
        s.shape("M32.5,27.5 L27.5,22.5 L26,28.5 Z", "url(#faceGlow)", 1.4, "#5a1e00") +
        s.shape("M14,32 C18,35 21,36 24,36 C27,36 30,35 34,32 C33,38 29,40.5 24,40.5 C19,40.5 15,38 14,32 Z "
                "M19.5,35.3 L21,38 L22.5,35.8 M25.5,35.8 L27,38 L28.5,35.3", "url(#faceGlow)", 1.4, "#5a1e00") +
        s.highlight(10, 22, 2.2, 4.5, 25, 0.55) + s.highlight(20.5, 18.5, 2.6, 1.4, -25, 0.7))
    return _chip(body, defs)


def star():
    cx, cy, ro, ri = 24.0, 25.5, 22.0, 11.5
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        r = ro if i % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    outline_d = "M" + " L".join("%g,%g" % p for p in pts) + " Z"
    base = "#ffd81a"
    facets = ""
    # Each spoke is split along its ridge into a lit and a shaded half.
    for i in range(10):
        a, b = pts[i], pts[(i + 1) % 10]
        mx, my = (a[0] + b[0]) / 2 - cx, (a[1] + b[1]) / 2 - cy
        n = math.hypot(mx, my)
        lit = (-mx * 0.6 - my * 0.8) / n
        colour = s.lighter(base, 0.55 * lit) if lit > 0 else s.darker(base, 0.4 * -lit)
        facets += '<path d="M%g,%g L%g,%g L%g,%g Z" fill="%s"/>' % (cx, cy, a[0], a[1], b[0], b[1], colour)
    body = (facets +
            '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (outline_d, s.INK, W + 0.4) +
            s.highlight(17.5, 17.5, 2.6, 1.5, -40, 0.8) + _sparkle(31, 13.5, 3.5, 0.9))
    return _chip(body)


def slime():
    drop = ("M24,3.5 C26,9 41.5,20.5 41.5,30.5 C41.5,38.5 34,44.5 24,44.5 C14,44.5 6.5,38.5 6.5,30.5 "
            "C6.5,20.5 22,9 24,3.5 Z")
    defs = s.body_gradient("slimeBody", "#3ee21e", "#b8ff9e", "#11700a")
    body = (s.shape(drop, "url(#slimeBody)", W) +
            # A darker pool of goo at the bottom and bubbles rising inside.
            '<path d="M10,35 C14,39 20,37 24,39.5 C29,42 35,38 38.5,35.5 C37,40.5 31,43 24,43 C17,43 11.5,40 10,35 Z" '
            'fill="#1c8f10" opacity="0.6"/>' +
            '<circle cx="30" cy="31" r="3.2" fill="#b8ff9e" opacity="0.55" stroke="#1c8f10" stroke-width="0.8"/>'
            '<circle cx="22" cy="36" r="2" fill="#b8ff9e" opacity="0.55" stroke="#1c8f10" stroke-width="0.7"/>'
            '<circle cx="33" cy="23.5" r="1.5" fill="#b8ff9e" opacity="0.6"/>' +
            s.highlight(15.5, 24, 2.6, 6.2, 28, 0.8) + '<circle cx="17" cy="33" r="1.4" fill="#ffffff" opacity="0.8"/>')
    return _chip(body, defs)


def moon():
    # The crescent is the big disc minus an offset disc; its outline follows
    # the outer arc one way and the cut arc back.
    c1, r1 = (24.0, 24.5), 20.0
    c2, r2 = (33.0, 17.0), 15.5
    dx, dy = c2[0] - c1[0], c2[1] - c1[1]
    d = math.hypot(dx, dy)
    a = (r1 * r1 - r2 * r2 + d * d) / (2 * d)
    h = math.sqrt(r1 * r1 - a * a)
    px, py = c1[0] + a * dx / d, c1[1] + a * dy / d
    p1 = (px + h * dy / d, py - h * dx / d)
    p2 = (px - h * dy / d, py + h * dx / d)
    crescent = "M%g,%g A%g,%g 0 1 0 %g,%g A%g,%g 0 0 1 %g,%g Z" % (p1[0], p1[1], r1, r1, p2[0], p2[1], r2, r2, p1[0], p1[1])
    defs = s.body_gradient("moonBody", "#2f7cf0", "#9cc8ff", "#10328a") + (
        '<clipPath id="moonClip"><path d="%s"/></clipPath>' % crescent)
    craters = "".join(
        '<circle cx="%g" cy="%g" r="%g" fill="#1d52b8" opacity="0.75"/><path d="M%g,%g A%g,%g 0 0 1 %g,%g" '
        'stroke="#b9d7ff" stroke-width="0.9" fill="none" opacity="0.8"/>' % (x, y, r, x + r * 0.7, y + r * 0.7, r, r,
                                                                             x - r * 0.7, y + r * 0.7)
        for x, y, r in ((13, 30, 3.2), (21, 38, 2.2), (10.5, 20, 1.6), (26, 41, 1.2)))
    body = ('<path d="%s" fill="url(#moonBody)"/>' % crescent +
            '<g clip-path="url(#moonClip)">%s</g>' % craters +
            '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (crescent, s.INK, W) +
            s.highlight(11.5, 12.5, 2.0, 4.6, 40, 0.8) + _sparkle(38, 33, 3.2, 0.85))
    return _chip(body, defs)


def potion():
    flask = ("M20,17 L20,10.5 L28,10.5 L28,17 C36,19.5 40,25 40,31 C40,39.5 33,45 24,45 C15,45 8,39.5 8,31 "
             "C8,25 12,19.5 20,17 Z")
    liquid = "M9.6,28.5 C14,26 18,30.5 24,28.5 C30,26.5 34,30 38.4,28.5 C39.5,31 40,34 38,38 C35,43 30,44 24,44 C18,44 13,43 10,38 C8,34 8.5,31 9.6,28.5 Z"
    defs = (s.body_gradient("potionLiquid", "#a038f0", "#e0a8ff", "#4a0a7a") +
            s.linear_gradient("glass", [(0, "#d8c8ff", 0.55), (1, "#6a4ca0", 0.45)], 0, 0, 1, 1) +
            s.linear_gradient("cork", [(0, "#d9a46a"), (1, "#7a4a22")]) +
            '<clipPath id="flaskClip"><path d="%s"/></clipPath>' % flask)
    body = (s.shape(flask, "url(#glass)", W) +
            '<g clip-path="url(#flaskClip)"><path d="%s" fill="url(#potionLiquid)"/>' % liquid +
            '<circle cx="28" cy="35" r="2.4" fill="#f0d0ff" opacity="0.7"/><circle cx="20" cy="39" r="1.6" '
            'fill="#f0d0ff" opacity="0.7"/><circle cx="31" cy="31" r="1.2" fill="#f0d0ff" opacity="0.8"/></g>' +
            s.shape(flask, "none", W) +
            s.shape("M18,5.5 C18,3.5 30,3.5 30,5.5 L29.3,11.5 C29.3,12.8 18.7,12.8 18.7,11.5 Z", "url(#cork)", W) +
            '<path d="M21,6.5 L21.5,10.5" stroke="#ffe0b8" stroke-width="1.2" stroke-linecap="round" opacity="0.8"/>' +
            s.highlight(13.5, 27, 1.9, 5, 25, 0.75) + s.highlight(21.6, 14.5, 0.7, 1.8, 0, 0.6))
    # A little wider than drawn, so the flask fills the cell like the other kinds.
    return _chip('<g transform="translate(24 0) scale(1.12 1) translate(-24 0)">%s</g>' % body, defs)


def skull():
    head = ("M24,4 C35,4 43,11.5 43,21.5 C43,27.5 40,31 36,33 L35.5,38.5 C35.5,42 31.5,44 24,44 "
            "C16.5,44 12.5,42 12.5,38.5 L12,33 C8,31 5,27.5 5,21.5 C5,11.5 13,4 24,4 Z")
    defs = s.body_gradient("bone", "#eadfc6", "#fffaf0", "#a8977a")
    body = (s.shape(head, "url(#bone)", W) +
            # Eye sockets, nose and teeth in the same ink as the outline.
            s.shape("M12,22 C12,17.5 16,16 19,16.5 C22,17 22.5,20.5 21.5,23.5 C20.5,27 16.5,28 14.5,27 C12.8,26.2 12,24.5 12,22 Z",
                    "#2a2030", 1.2) +
            s.shape("M36,22 C36,17.5 32,16 29,16.5 C26,17 25.5,20.5 26.5,23.5 C27.5,27 31.5,28 33.5,27 C35.2,26.2 36,24.5 36,22 Z",
                    "#2a2030", 1.2) +
            '<circle cx="17.2" cy="21.5" r="1.5" fill="%s"/><circle cx="30.8" cy="21.5" r="1.5" fill="%s"/>' % (
                s.TOXIC, s.TOXIC) +
            s.shape("M24,27.5 L26.2,31.5 C25,32.5 23,32.5 21.8,31.5 Z", "#2a2030", 1) +
            '<path d="M16,36.5 C20,38 28,38 32,36.5" stroke="%s" stroke-width="1.4" fill="none" stroke-linecap="round"/>' % s.INK +
            "".join('<path d="M%g,%g L%g,%g" stroke="%s" stroke-width="1.2" stroke-linecap="round"/>' % (
                x, 35.2 if abs(x - 24) < 6 else 34.5, x, 40.8, s.INK) for x in (19, 22.3, 25.7, 29)) +
            s.highlight(14.5, 10.5, 4.6, 2.2, -30, 0.75))
    return _chip(body, defs)


def eye_gem():
    gem = "M3.5,24 C10,12.5 17,8 24,8 C31,8 38,12.5 44.5,24 C38,35.5 31,40 24,40 C17,40 10,35.5 3.5,24 Z"
    defs = (s.body_gradient("gemBody", "#14b8a8", "#8cf5e6", "#055a54") +
            s.body_gradient("iris", "#3dffe0", "#d8fff8", "#0a8a78") +
            '<clipPath id="gemClip"><path d="%s"/></clipPath>' % gem)
    # A band of facets around the eye, lit from the top left.
    facets = ('<path d="M3.5,24 C10,12.5 17,8 24,8 L24,13 C18,13 12.5,17 9,24 Z" fill="#7af0e0" opacity="0.55"/>'
              '<path d="M44.5,24 C38,12.5 31,8 24,8 L24,13 C30,13 35.5,17 39,24 Z" fill="#3fd6c4" opacity="0.35"/>'
              '<path d="M3.5,24 C10,35.5 17,40 24,40 L24,35 C18,35 12.5,31 9,24 Z" fill="#04463f" opacity="0.35"/>'
              '<path d="M44.5,24 C38,35.5 31,40 24,40 L24,35 C30,35 35.5,31 39,24 Z" fill="#04463f" opacity="0.55"/>')
    body = (s.shape(gem, "url(#gemBody)", W) +
            '<g clip-path="url(#gemClip)">%s</g>' % facets +
            '<path d="M9,24 C12.5,17 18,13 24,13 C30,13 35.5,17 39,24 C35.5,31 30,35 24,35 C18,35 12.5,31 9,24 Z" '
            'fill="none" stroke="#0a6b62" stroke-width="0.9"/>' +
            s.shape("M24,14 A10,10 0 1 1 23.99,14 Z", "url(#iris)", 1.5) +
            s.shape("M24,16.5 C26.2,19.5 26.2,28.5 24,31.5 C21.8,28.5 21.8,19.5 24,16.5 Z", "#0c1420", 0.8) +
            '<circle cx="20.5" cy="20" r="2.2" fill="#ffffff" opacity="0.9"/>' +
            s.highlight(12, 16.5, 3.6, 1.4, -30, 0.7))
    return _chip(body, defs)


def bomb():
    defs = (s.body_gradient("bombBody", "#2c2a3a", "#8a88a0", "#050508") +
            s.linear_gradient("cap", [(0, "#c8c8d4"), (1, "#4a4a58")], 0, 0, 1, 1) +
            s.radial_glow("sparkGlow", "#ffd34a", 0.95, 0.0) +
            s.glow_filter("sparkBlur", 1.2, "#ff8a1a", 0.9))
    spark = "".join('<path d="M40,8 L%g,%g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>' % (
        40 + r * math.cos(math.radians(a)), 8 + r * math.sin(math.radians(a)), c, w)
        for a, r, c, w in ((-90, 6, "#ffe680", 1.6), (-20, 6.5, "#ffe680", 1.6), (50, 5, "#ffb347", 1.4),
                           (140, 5.5, "#ffb347", 1.4), (200, 6, "#ffe680", 1.6), (-140, 4.5, "#ff7a1a", 1.2),
                           (100, 4, "#ff7a1a", 1.2), (15, 4, "#ff7a1a", 1.2)))
    body = ('<circle cx="21.5" cy="28.5" r="16.5" fill="url(#bombBody)" stroke="%s" stroke-width="%g"/>' % (s.INK, W) +
            # The fuse cap, turned toward the top right, and the fuse itself.
            s.shape("M27.5,10.5 L35,18 L31.5,21.5 L24,14 Z", "url(#cap)", W) +
            '<path d="M31.5,14 C33.5,11 35,8.5 38.5,8.5" stroke="%s" stroke-width="3.6" fill="none" '
            'stroke-linecap="round"/>' % s.INK +
            '<path d="M31.5,14 C33.5,11 35,8.5 38.5,8.5" stroke="#c8a878" stroke-width="1.8" fill="none" '
            'stroke-linecap="round" stroke-dasharray="1.6 1"/>' +
            '<circle cx="40" cy="8" r="7" fill="url(#sparkGlow)"/>' +
            '<g filter="url(#sparkBlur)">%s<circle cx="40" cy="8" r="2" fill="#ffffff"/></g>' % spark +
            # A cool rim light keeps the black body apart from dark boards.
            '<path d="M33,36 C29.5,41 24,43 18,42.3" stroke="#8aa0d8" stroke-width="1.6" fill="none" '
            'stroke-linecap="round" opacity="0.8"/>' +
            s.highlight(14, 21, 4.5, 2.6, -40, 0.55) + '<circle cx="12.5" cy="25" r="1.2" fill="#ffffff" opacity="0.6"/>')
    return _chip(body, defs)


PICTURES = {
    "chip1": ruby,
    "chip2": pumpkin,
    "chip3": star,
    "chip4": slime,
    "chip5": moon,
    "chip6": potion,
    "chip7": skull,
    "chip8": eye_gem,
    "bomb": bomb,
}
