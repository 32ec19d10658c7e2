"""The main menu: the painted city at dusk, the hero and three zombies from the
cast, the top and bottom panels and the menu's buttons.

The figures stand with their feet on their handle, which is where the game
anchors and sways them: the hero at (122, 384), zombie0 at (146, 328),
zombie1 at (165, 373) and zombie2 at (179, 371). Each picture leaves the
figure whole inside it, arms and glow included.
"""
import os
import random
import sys

import cast
import style as s

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "backgrounds"))
import backgrounds as bg  # noqa: E402

W, H = 1024, 768
PANEL_UP_H = 156
PANEL_DOWN_H = 92
MENU_BUTTON = (200, 60)
EXIT_BUTTON = (140, 56)

# Picture size, handle, cast pose, expression and scale of the four figures.
FIGURES = {
    "hero": ((244, 396), (122, 384), "hero", "stand", "proud", 1.78, 1),
    "zombie0": ((292, 340), (146, 328), "zombie0", "stand", "happy", 1.5, -1),
    "zombie1": ((330, 385), (165, 373), "zombie1", "wave", "happy", 1.85, -1),
    "zombie2": ((358, 383), (179, 371), "zombie2", "stand", "happy", 1.75, -1),
}


def _figure(name):
    def draw():
        (w, h), foot, who, pose, expr, scale, facing = FIGURES[name]
        defs, body = cast.figure(who, pose, expr, foot[0], foot[1], scale, facing, uid=name, glow=0.55)
        return s.svg(w, h, body, defs)
    return draw


def back():
    """The quest's start: the city at dusk, the road out of town, the moon rising
    over the hills where the journey goes. The middle stays calm and darker
    for the logo and the credits' green lines."""
    r = random.Random(71)
    # Dusk: night above, a warm band along the horizon.
    body = ('<defs>%s</defs><rect width="%d" height="%d" fill="url(#dusk)"/>'
            % (s.linear_gradient("dusk", [(0, "#100b26"), (0.32, "#2c1f52"), (0.55, "#5a3270"), (0.72, "#b0566a"),
                                          (0.86, "#e0845a")]), W, H))
    body += bg.stars(r, 90, 300)
    body += bg.moon(846, 150, 62, "#fff3d6", "#e6c8ff")
    # Far away on the right, the hill with the creepy house where the road
    # will lead, black against the moonlit sky, and pines along its flank.
    c = "#2a1c44"
    body += '<g filter="url(#far)"><path d="M470,560 Q640,350 830,330 Q960,322 1044,370 V560 Z" fill="%s"/>' % c
    hx, hy = 780, 336
    body += ('<path d="M%d,%d V%d L%d,%d L%d,%d V%d L%d,%d L%d,%d L%d,%d V%d L%d,%d L%d,%d V%d Z" fill="%s"/>'
             % (hx, hy, hy - 44, hx + 14, hy - 60, hx + 28, hy - 44, hy - 40, hx + 52, hy - 64, hx + 84, hy - 64,
                hx + 104, hy - 44, hy - 56, hx + 116, hy - 84, hx + 128, hy - 56, hy, c))
    body += '<path d="M%d,%d L%d,%d L%d,%d Z" fill="%s"/>' % (hx + 8, hy - 56, hx + 14, hy - 78, hx + 20, hy - 56, c)
    for wx, wy in ((hx + 8, hy - 34), (hx + 60, hy - 40), (hx + 112, hy - 44), (hx + 80, hy - 22)):
        body += '<rect x="%d" y="%d" width="7" height="9" fill="%s" opacity="0.9"/>' % (wx, wy, s.AMBER)
    for x in range(560, 780, 22):
        t = (x - 470) / 360.0
        body += bg.pine(x + r.uniform(-5, 5), 560 - 200 * t + 10 + r.uniform(-4, 4), r.uniform(40, 64), "#22173a")
    body += '</g>'
    body += bg.fog(480, "#d07a7a", 0.22)
    # The city: a far skyline in haze, a near one with lit windows.
    body += '<g filter="url(#far)">' + bg.skyline(r, 560, 60, 170, "#3a2a58", 0.14) + '</g>'
    body += bg.fog(540, "#b86a7a", 0.22)
    body += bg.skyline(r, 640, 70, 190, "#1c1432", 0.28, (70, 130))
    # The street: pavement, kerb, a lamp on each side and a signpost
    # pointing out of town.
    body += '<rect x="0" y="628" width="%d" height="150" fill="#17112a"/>' % W
    body += '<rect x="0" y="624" width="%d" height="8" fill="#2c2244"/>' % W
    for k in range(0, W, 52):
        body += '<rect x="%d" y="650" width="48" height="2" fill="#2a2046" opacity="0.8"/>' % (k + (k // 52 % 2) * 20)
        body += '<rect x="%d" y="690" width="48" height="2" fill="#2a2046" opacity="0.8"/>' % (k + 10)
    for lx in (36, 606):
        body += '<rect x="%d" y="430" width="7" height="200" fill="#0d0a18"/>' % lx
        body += '<path d="M%d,430 h-10 l5,-16 h17 l5,16 z" fill="#0d0a18"/>' % (lx + 5)
        body += '<circle cx="%d" cy="424" r="70" fill="%s" opacity="0.35" filter="url(#glow)"/>' % (lx + 3, "#ffd98a")
        body += '<rect x="%d" y="416" width="11" height="12" fill="#ffe6a8"/>' % (lx - 2)
        body += '<ellipse cx="%d" cy="640" rx="70" ry="10" fill="%s" opacity="0.25" filter="url(#soft)"/>' % (lx + 3, "#ffd98a")
    # The signpost: "out of town" is told by the arrow alone.
    body += '<rect x="360" y="540" width="8" height="92" fill="#0d0a18"/>'
    body += '<path d="M330,548 h64 l12,10 l-12,10 h-64 z" fill="#2a1c1c" stroke="#0d0a18" stroke-width="3"/>'
    body += '<path d="M338,575 h56 l10,8 l-10,8 h-56 z" fill="#2a1c1c" stroke="#0d0a18" stroke-width="3"/>'
    # A pool of lantern light on the pavement where the hero stands, and a
    # low fence with a pumpkin on the zombies' side.
    body += '<ellipse cx="250" cy="700" rx="120" ry="26" fill="%s" opacity="0.22" filter="url(#soft)"/>' % s.AMBER
    for k in range(14):
        x = 690 + k * 24
        body += '<path d="M%d,628 v-40 l5,-8 l5,8 v40 z" fill="#0d0a18"/>' % x
    body += '<rect x="686" y="596" width="340" height="5" fill="#0d0a18"/><rect x="686" y="614" width="340" height="5" fill="#0d0a18"/>'
    for px, py in ((662, 628), (130, 630)):
        body += '<ellipse cx="%d" cy="%d" rx="22" ry="17" fill="%s" stroke="#0d0a18" stroke-width="3"/>' % (px, py - 14, s.darker(s.PUMPKIN, 0.25))
        body += '<path d="M%d,%d l5,-6 l5,6 z M%d,%d l5,-6 l5,6 z M%d,%d q10,6 20,0 q-10,3 -20,0 z" fill="#ffd060"/>' % (
            px - 11, py - 14, px + 2, py - 14, px - 10, py - 6)
        body += '<circle cx="%d" cy="%d" r="26" fill="%s" opacity="0.3" filter="url(#soft)"/>' % (px, py - 12, s.AMBER)
        body += '<rect x="%d" y="%d" width="4" height="7" fill="#2a4a1a"/>' % (px - 1, py - 36)
    body += bg.fog(700, s.NIGHT2, 0.35)
    # Calm the middle column a little for the logo and the credits.
    body += ('<defs><linearGradient id="column" x1="0" y1="0" x2="1" y2="0">'
             '<stop offset="0" stop-color="#07050f" stop-opacity="0"/><stop offset="0.3" stop-color="#07050f" stop-opacity="0.34"/>'
             '<stop offset="0.7" stop-color="#07050f" stop-opacity="0.34"/><stop offset="1" stop-color="#07050f" stop-opacity="0"/>'
             '</linearGradient></defs><rect x="232" y="0" width="560" height="%d" fill="url(#column)"/>' % H)
    return s.svg(W, H, body + '<rect width="%d" height="%d" fill="url(#vignette)"/>' % (W, H) +
                 '<rect width="%d" height="%d" filter="url(#grain)" opacity="0.07" fill="%s"/>' % (W, H, s.BONE),
                 bg.defs_common())


def _rivets(y, band=9.0):
    """Bone rivets along a bar's visible rim, lit from the top left."""
    out = ""
    for x in range(48, W, 116):
        out += ('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="1"/>'
                '<circle cx="%g" cy="%g" r="%g" fill="#ffffff" opacity="0.85"/>'
                % (x, y, band * 0.26, s.BONE, s.INK, x - band * 0.08, y - band * 0.08, band * 0.09))
    return out


PANEL_UP_BAR = 96        # the bar itself; the hero's lantern hangs below it
RIM_DEPTH = 420          # how far the bars' plates reach beyond the picture


def panel_up():
    """The top bar: only its bottom edge shows a rim; the player's name is
    written on its face in cyan. A lantern like the hero's hangs from its
    left end."""
    w, h = W, PANEL_UP_H
    # Drawn much taller than the bar (and wider than the screen) so that
    # only its bottom rim shows, as thick as the other panels' rims.
    defs, body = s.panel(w + 60, PANEL_UP_BAR + RIM_DEPTH, radius=22, pid="up")
    body = '<g transform="translate(-30 %d)">%s</g>' % (-RIM_DEPTH, body)
    body += _rivets(PANEL_UP_BAR - 9.5, 16)
    d, lamp = cast.prop("lantern", 70, PANEL_UP_BAR + 10, 1.05, uid="ul", glow=0.6)
    defs += d
    chain = "M70,%d V%d" % (PANEL_UP_BAR - 3, PANEL_UP_BAR + 11)
    body += ('<path d="%s" stroke="%s" stroke-width="4.5"/><path d="%s" stroke="#8a7a6a" stroke-width="2" '
             'stroke-dasharray="3 1.5"/>' % (chain, s.INK, chain))
    body += lamp
    return s.svg(w, h, body, defs)


def panel_down():
    w, h = W, PANEL_DOWN_H
    defs, body = s.panel(w + 60, h + RIM_DEPTH, radius=22, pid="down")
    body = '<g transform="translate(-30 0)">%s</g>' % body
    body += _rivets(9.5, 16)
    return s.svg(w, h, body, defs)


def _button(size, look, bid):
    def draw():
        d, b = s.button(size[0], size[1], look, bid + look)
        return s.svg(size[0], size[1], b, d)
    return draw


PICTURES = {
    "back": back,
    "hero": _figure("hero"),
    "zombie0": _figure("zombie0"),
    "zombie1": _figure("zombie1"),
    "zombie2": _figure("zombie2"),
    "panelUp": panel_up,
    "panelDown": panel_down,
    "button": _button(MENU_BUTTON, "normal", "m"),
    "buttonOver": _button(MENU_BUTTON, "over", "m"),
    "buttonClick": _button(MENU_BUTTON, "click", "m"),
    "exit": _button(EXIT_BUTTON, "normal", "x"),
    "exitOver": _button(EXIT_BUTTON, "over", "x"),
    "exitClick": _button(EXIT_BUTTON, "click", "x"),
}
