"""The ten backgrounds of the quest's places, 1024 x 768.

Each is built from layered silhouettes: a sky, a moon or lights, a far and a
near layer, fog, and a brush-like grain. The middle of the screen, where the
board lies, is kept calm and darker so the chips read on it.
"""
import math
import random

from style import AMBER, BONE, NIGHT0, NIGHT1, NIGHT2, PUMPKIN, TOXIC, darker, lighter, linear_gradient, mix, svg

W, H = 1024, 768


def rng(seed):
    return random.Random(seed)


def defs_common():
    return (
        '<filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="2.2"/></filter>'
        '<filter id="fog" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="28"/></filter>'
        '<filter id="glow" x="-100%" y="-100%" width="300%" height="300%"><feGaussianBlur stdDeviation="14"/></filter>'
        '<filter id="far" x="-5%" y="-5%" width="110%" height="110%"><feGaussianBlur stdDeviation="1.4"/></filter>'
        # Brush grain: low-frequency noise laid over everything at low opacity.
        '<filter id="grain" x="0" y="0" width="100%" height="100%">'
        '<feTurbulence type="fractalNoise" baseFrequency="0.012 0.03" numOctaves="3" seed="7"/>'
        '<feColorMatrix type="matrix" values="0 0 0 0 0.5  0 0 0 0 0.5  0 0 0 0 0.6  0 0 0 0.9 -0.3"/></filter>'
        '<radialGradient id="calm" cx="0.5" cy="0.52" r="0.62">' +
        "".join('<stop offset="%g" stop-color="#07050f" stop-opacity="%g"/>' % (o, a) for o, a in (
            (0, 0.58), (0.35, 0.54), (0.55, 0.44), (0.7, 0.3), (0.82, 0.16), (0.92, 0.06), (1, 0))) +
        '</radialGradient>'
        '<radialGradient id="vignette" cx="0.5" cy="0.5" r="0.75">'
        '<stop offset="0.6" stop-color="#000000" stop-opacity="0"/>'
        '<stop offset="1" stop-color="#000000" stop-opacity="0.6"/></radialGradient>')


def sky(top, mid, bottom):
    return ('<defs>%s</defs><rect width="%d" height="%d" fill="url(#sky)"/>' % (
        linear_gradient("sky", [(0, top), (0.55, mid), (1, bottom)]), W, H))


def stars(r, n, ymax=420, colour=BONE):
    out = ""
    for _ in range(n):
        x, y = r.uniform(0, W), r.uniform(0, ymax)
        s = r.choice((0.7, 0.9, 1.1, 1.5))
        out += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="%.2f"/>' % (x, y, s, colour, r.uniform(0.3, 0.9))
    return out


def moon(x, y, rad, colour="#f6efd2", halo=AMBER):
    return ('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="0.35" filter="url(#glow)"/>' % (x, y, rad * 2.2, halo) +
            '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x, y, rad, colour) +
            '<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="0.25"/>' % (x - rad * 0.3, y + rad * 0.2, rad * 0.22,
                                                                           darker(colour, 0.3)) +
            '<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="0.2"/>' % (x + rad * 0.35, y - rad * 0.3, rad * 0.14,
                                                                          darker(colour, 0.3)))


def fog(y, colour, opacity=0.35, height=60):
    return '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s" opacity="%g" filter="url(#fog)"/>' % (
        W / 2, y, W * 0.7, height, colour, opacity)


def hills(r, base, amp, colour, step=64, extra=""):
    pts = []
    phase = r.uniform(0, 6)
    for x in range(-step, W + 2 * step, step):
        y = base - amp * (0.6 * math.sin(x / 180.0 + phase) + 0.4 * math.sin(x / 67.0 + phase * 2)) - r.uniform(0, amp * 0.2)
        pts.append((x, y))
    d = "M%d,%d " % (-step, H) + " ".join("L%.1f,%.1f" % p for p in pts) + " L%d,%d Z" % (W + 2 * step, H)
    return '<path d="%s" fill="%s" %s/>' % (d, colour, extra)


def windows(r, x, y, w, h, lit, colour=AMBER, cell=(14, 18)):
    out = ""
    cw, ch = cell
    for wy in range(int(y + 10), int(y + h - 12), ch):
        for wx in range(int(x + 8), int(x + w - 10), cw):
            if r.random() < lit:
                out += '<rect x="%d" y="%d" width="6" height="8" fill="%s" opacity="%.2f"/>' % (wx, wy, colour,
                                                                                             r.uniform(0.55, 1.0))
    return out


def skyline(r, base, hmin, hmax, colour, lit, width=(50, 110)):
    out = ""
    x = -20
    while x < W + 20:
        w = r.randint(*width)
        h = r.randint(hmin, hmax)
        out += '<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (x, base - h, w, h + 400, colour)
        if r.random() < 0.3:  # a water tank or antenna on the roof
            out += '<rect x="%d" y="%d" width="3" height="%d" fill="%s"/>' % (x + w // 2, base - h - 30, 30, colour)
        out += windows(r, x, base - h, w, h, lit)
        x += w + r.randint(-8, 6)
    return out


def house(x, base, w, h, colour, roof=1.0, window=AMBER, r=None, lit=0.7):
    roof_h = h * 0.55 * roof
    out = '<path d="M%g,%g V%g L%g,%g L%g,%g V%g Z" fill="%s"/>' % (
        x, base + 200, base - h, x + w / 2, base - h - roof_h, x + w, base - h, base + 200, colour)
    out += '<rect x="%g" y="%g" width="10" height="%g" fill="%s"/>' % (x + w * 0.72, base - h - roof_h * 0.8, roof_h * 0.5,
                                                                      colour)
    rr = r or random.Random(int(x))
    for k in range(2):
        if rr.random() < lit:
            wx = x + w * (0.22 + 0.38 * k)
            out += ('<rect x="%g" y="%g" width="%g" height="%g" fill="%s" opacity="0.9"/>' % (
                wx, base - h * 0.65, w * 0.16, h * 0.26, window) +
                '<rect x="%g" y="%g" width="%g" height="%g" fill="%s" opacity="0.35" filter="url(#soft)"/>' % (
                    wx - 6, base - h * 0.65 - 6, w * 0.16 + 12, h * 0.26 + 12, window))
    return out


def pine(x, base, h, colour):
    w = h * 0.42
    d = "M%g,%g " % (x, base - h)
    for k in range(4):
        t = (k + 1) / 4.0
        d += "L%g,%g L%g,%g " % (x + w * t * 0.9, base - h + h * t * 0.92, x + w * t * 0.35, base - h + h * t * 0.85)
    d += "L%g,%g " % (x + 4, base)
    d += "L%g,%g " % (x - 4, base)
    for k in range(3, -1, -1):
        t = (k + 1) / 4.0
        d += "L%g,%g L%g,%g " % (x - w * t * 0.35, base - h + h * t * 0.85, x - w * t * 0.9, base - h + h * t * 0.92)
    return '<path d="%sZ" fill="%s"/>' % (d, colour)


def dead_tree(r, x, base, h, colour):
    out = '<path d="M%g,%g L%g,%g L%g,%g Z" fill="%s"/>' % (x - 9, base, x, base - h, x + 9, base, colour)
    for k in range(5):
        y = base - h * r.uniform(0.35, 0.9)
        side = 1 if k % 2 else -1
        length = h * r.uniform(0.18, 0.35)
        out += '<path d="M%g,%g q%g,%g %g,%g" stroke="%s" stroke-width="%g" fill="none" stroke-linecap="round"/>' % (
            x, y, side * length * 0.5, -length * 0.1, side * length, -length * 0.5, colour, r.uniform(2, 5))
    return out


def finish(body, light_colour):
    """Calm board area, fog light, vignette and grain over a scene."""
    return (body +
            '<rect width="%d" height="%d" fill="url(#calm)"/>' % (W, H) +
            '<rect width="%d" height="%d" fill="url(#vignette)"/>' % (W, H) +
            '<rect width="%d" height="%d" filter="url(#grain)" opacity="0.07" fill="%s"/>' % (W, H, light_colour))


def scene(body, light=BONE):
    return svg(W, H, finish(body, light), defs_common())


def city():
    r = rng(1)
    body = sky("#140f2e", "#4a2f6b", "#e0774a")
    body += '<circle cx="820" cy="520" r="120" fill="%s" opacity="0.5" filter="url(#glow)"/>' % PUMPKIN
    body += stars(r, 60, 260)
    body += '<g filter="url(#far)">' + skyline(r, 600, 120, 300, "#3a2a55", 0.12) + '</g>'
    body += fog(560, "#c86a6a", 0.25)
    body += skyline(r, 680, 80, 240, "#1a1230", 0.25, (70, 140))
    body += fog(700, NIGHT2, 0.4)
    return scene(body)


def bar():
    r = rng(2)
    body = sky("#1c0f12", "#3a1d1a", "#1a0d0c")
    # Plank wall and two shelves of bottles, lit by hanging lamps.
    for x in range(0, W, 64):
        body += '<rect x="%d" y="0" width="62" height="%d" fill="%s"/>' % (x, H, mix("#3b2119", "#2a1711", r.random()))
    for shelf_y in (210, 330):
        body += '<rect x="0" y="%d" width="%d" height="12" fill="#1a0c08"/>' % (shelf_y, W)
        x = 10
        while x < W:
            h = r.randint(40, 80)
            colour = r.choice(("#2f5d3a", "#6b2a1f", "#7a5a1a", "#2a3f6b", "#4d2a5a"))
            body += '<rect x="%d" y="%d" width="18" height="%d" rx="4" fill="%s" opacity="0.9"/>' % (x, shelf_y - h, h,
                                                                                                  colour)
            body += '<rect x="%d" y="%d" width="8" height="16" fill="%s"/>' % (x + 5, shelf_y - h - 14, colour)
            body += '<rect x="%d" y="%d" width="3" height="%d" fill="#ffffff" opacity="0.25"/>' % (x + 4, shelf_y - h + 6,
                                                                                                 h - 12)
            x += r.randint(24, 46)
    for lx in (150, 512, 874):
        body += '<line x1="%d" y1="0" x2="%d" y2="90" stroke="#0d0706" stroke-width="3"/>' % (lx, lx)
        body += '<circle cx="%d" cy="110" r="120" fill="%s" opacity="0.3" filter="url(#glow)"/>' % (lx, AMBER)
        body += '<path d="M%d,90 h-26 l-14,28 h80 l-14,-28 z" fill="#2a1510"/>' % (lx + 13)
        body += '<ellipse cx="%d" cy="120" rx="30" ry="6" fill="%s"/>' % (lx, AMBER)
    # The counter in front.
    body += '<rect x="0" y="600" width="%d" height="200" fill="#170a06"/>' % W
    body += '<rect x="0" y="596" width="%d" height="12" fill="#4a2618"/>' % W
    body += fog(640, "#000000", 0.5)
    return scene(body, "#f0c080")


def thrift_store():
    r = rng(3)
    body = sky("#17142a", "#251d38", "#15101f")
    # Wallpaper stripes, an arched window with moonlight, shelves of odds and
    # ends, and racks of old coats in front.
    for x in range(0, W, 48):
        body += '<rect x="%d" y="0" width="22" height="%d" fill="#2a2140" opacity="0.5"/>' % (x, H)
    wx, wy, ww, wh = 432, 70, 160, 230
    body += '<circle cx="512" cy="170" r="200" fill="#9fc8ff" opacity="0.16" filter="url(#glow)"/>'
    body += '<path d="M%d,%d V%d A%d,%d 0 0 1 %d,%d V%d Z" fill="#3b4f86" stroke="#0c0914" stroke-width="10"/>' % (
        wx, wy + wh, wy + ww / 2, ww / 2, ww / 2, wx + ww, wy + ww / 2, wy + wh)
    body += moon(540, 150, 26, "#eef3ff", "#9fc8ff")
    body += '<path d="M512,%d V%d M%d,%d H%d" stroke="#0c0914" stroke-width="6"/>' % (wy + 10, wy + wh, wx, wy + 140, wx + ww)
    for shelf_y, x0, x1 in ((200, 40, 380), (300, 40, 380), (200, 644, 984), (300, 644, 984)):
        body += '<rect x="%d" y="%d" width="%d" height="10" fill="#0e0a16"/>' % (x0, shelf_y, x1 - x0)
        x = x0 + 8
        while x < x1 - 30:
            kind = r.randint(0, 3)
            colour = r.choice(("#5a3a6a", "#3a5a6a", "#6a4a2a", "#4a5a3a", "#6a2a3a"))
            if kind == 0:  # a vase
                body += '<path d="M%d,%d q-12,-20 0,-40 h10 q12,20 0,40 z" fill="%s"/>' % (x + 6, shelf_y, colour)
                x += 34
            elif kind == 1:  # books
                for b in range(r.randint(3, 6)):
                    h = r.randint(28, 44)
                    body += '<rect x="%d" y="%d" width="8" height="%d" fill="%s"/>' % (
                        x, shelf_y - h, h, mix(colour, "#000000", r.random() * 0.4))
                    x += 9
                x += 10
            elif kind == 2:  # a lamp with a fringed shade
                body += '<rect x="%d" y="%d" width="4" height="30" fill="#0e0a16"/>' % (x + 14, shelf_y - 30)
                body += '<path d="M%d,%d h24 l8,-24 h-40 z" fill="%s"/>' % (x + 4, shelf_y - 30, colour)
                x += 44
            else:  # a gramophone horn
                body += '<rect x="%d" y="%d" width="26" height="14" fill="#2a1a10"/>' % (x, shelf_y - 14)
                body += '<path d="M%d,%d l6,-16 q12,-14 24,-8 l-10,10 z" fill="#8a6a2a"/>' % (x + 10, shelf_y - 14)
                x += 40
    body += '<rect x="0" y="470" width="%d" height="300" fill="#100c19"/>' % W
    for rack_x, rack_w in ((30, 380), (614, 380)):
        body += '<rect x="%d" y="380" width="%d" height="6" rx="3" fill="#7a6a8a"/>' % (rack_x, rack_w)
        body += '<rect x="%d" y="380" width="6" height="300" fill="#4a405a"/><rect x="%d" y="380" width="6" height="300" fill="#4a405a"/>' % (
            rack_x, rack_x + rack_w - 6)
        x = rack_x + 20
        while x < rack_x + rack_w - 40:
            colour = r.choice(("#5a3560", "#2f4f66", "#6a3f2a", "#4a2f4a", "#35502f", "#6a5a2a"))
            length = r.randint(170, 230)
            body += '<path d="M%d,383 q0,-8 6,-8" stroke="#9a8aaa" stroke-width="2" fill="none"/>' % x
            body += ('<path d="M%d,392 q-16,0 -22,12 l-6,%d h56 l-6,-%d q-6,-12 -22,-12 z" fill="%s" stroke="#0c0914" '
                     'stroke-width="2"/>' % (x, length, length, colour))
            body += '<path d="M%d,392 v%d" stroke="#000000" stroke-width="1.5" opacity="0.4"/>' % (x, length - 20)
            x += r.randint(30, 42)
    body += fog(680, NIGHT1, 0.5)
    return scene(body)


def suburb_night():
    r = rng(4)
    body = sky("#0b0c24", "#1d2150", "#3a3570")
    body += stars(r, 140, 380)
    body += moon(190, 140, 46)
    body += hills(r, 520, 30, "#1c1d3e", extra='filter="url(#far)"')
    x = -30
    while x < W:
        w = r.randint(120, 170)
        body += house(x, 600, w, r.randint(90, 130), "#0f0f22", r.uniform(0.8, 1.2), AMBER, r, 0.6)
        x += w + r.randint(20, 60)
    body += '<rect x="0" y="600" width="%d" height="170" fill="#0a0a18"/>' % W
    for lx in (110, 470, 860):
        body += '<rect x="%d" y="430" width="5" height="170" fill="#0a0a18"/>' % lx
        body += '<circle cx="%d" cy="430" r="60" fill="%s" opacity="0.35" filter="url(#glow)"/>' % (lx + 2, "#ffe08a")
        body += '<circle cx="%d" cy="430" r="7" fill="#ffe9a8"/>' % (lx + 2)
    body += fog(620, "#4a4a8a", 0.3)
    return scene(body)


def forest(day):
    r = rng(5 if not day else 6)
    if day:
        body = sky("#6aa6c8", "#a9d1c2", "#e6d9a6")
        far, mid, near = "#6d8f86", "#3f6258", "#1e3a33"
        body += '<circle cx="840" cy="120" r="70" fill="#fff6c8" opacity="0.9" filter="url(#soft)"/>'
        body += '<circle cx="840" cy="120" r="160" fill="#fff6c8" opacity="0.35" filter="url(#glow)"/>'
    else:
        body = sky("#070b1c", "#142445", "#21385a")
        far, mid, near = "#1b2e48", "#112036", "#080f1c"
        body += stars(r, 120, 360)
        body += moon(780, 130, 52, "#e9f1ff", "#9fd8ff")
    body += hills(r, 470, 40, far, extra='filter="url(#far)"')
    for x in range(-20, W + 40, 34):
        body += pine(x + r.uniform(-8, 8), 520 + r.uniform(-10, 10), r.uniform(120, 190), far)
    body += '<rect x="0" y="515" width="%d" height="260" fill="%s"/>' % (W, far)
    body += fog(520, "#ffffff" if day else "#5a7aa8", 0.3 if day else 0.25)
    for x in range(-30, W + 40, 58):
        body += pine(x + r.uniform(-12, 12), 640 + r.uniform(-10, 10), r.uniform(200, 300), mid)
    body += '<rect x="0" y="600" width="%d" height="170" fill="%s"/>' % (W, mid)
    body += fog(700, darker(mid, 0.3), 0.5)
    for x in (-10, 1034):
        body += pine(x, 790, r.uniform(380, 420), near)
    body += '<rect x="0" y="700" width="%d" height="80" fill="%s"/>' % (W, near)
    return scene(body, "#ffffff" if day else BONE)


def swamp():
    r = rng(7)
    body = sky("#0a140f", "#1b3327", "#2f4a30")
    body += stars(r, 50, 250, "#d8ffd0")
    body += moon(300, 150, 40, "#eaffd8", TOXIC)
    body += hills(r, 500, 25, "#16291f", extra='filter="url(#far)"')
    for x in range(0, W, 90):
        body += dead_tree(r, x + r.uniform(-20, 20), 540, r.uniform(110, 180), "#15261c")
    # Still water with the moon's reflection.
    body += '<rect x="0" y="560" width="%d" height="220" fill="#0b1a14"/>' % W
    body += '<ellipse cx="300" cy="600" rx="60" ry="16" fill="%s" opacity="0.12" filter="url(#soft)"/>' % TOXIC
    for k in range(12):
        y = 575 + k * 16
        body += '<rect x="%d" y="%d" width="%d" height="2" fill="#9fd8a0" opacity="0.08"/>' % (r.randint(0, 600), y,
                                                                                            r.randint(200, 500))
    for x in (30, 980):
        body += dead_tree(r, x, 780, 420, "#07100b")
    for _ in range(14):
        fx, fy = r.uniform(40, W - 40), r.uniform(420, 720)
        body += '<circle cx="%.0f" cy="%.0f" r="3" fill="%s" opacity="0.8"/>' % (fx, fy, TOXIC)
        body += '<circle cx="%.0f" cy="%.0f" r="14" fill="%s" opacity="0.25" filter="url(#soft)"/>' % (fx, fy, TOXIC)
    body += fog(560, "#6aa07a", 0.35, 80)
    return scene(body, "#d8ffd0")


def creepy_house():
    r = rng(8)
    body = sky("#0c0818", "#291a40", "#4a2a4a")
    body += stars(r, 90, 300)
    body += moon(512, 170, 110, "#f4e6c8", "#c9a0ff")
    body += hills(r, 560, 60, "#140d22")
    # The mansion on the hill: towers, gables and a few lit windows.
    c = "#0b0714"
    body += '<path d="M330,540 V330 L370,290 L410,330 V360 L470,300 L560,300 L620,360 V320 L660,250 L700,320 V540 Z" fill="%s"/>' % c
    body += '<path d="M640,250 L660,180 L680,250 Z" fill="%s"/>' % c
    body += '<path d="M355,295 L370,240 L385,295 Z" fill="%s"/>' % c
    for wx, wy in ((360, 380), (500, 360), (540, 420), (650, 340), (440, 450)):
        body += '<rect x="%d" y="%d" width="18" height="26" fill="%s" opacity="0.9"/>' % (wx, wy, AMBER)
        body += '<rect x="%d" y="%d" width="30" height="38" fill="%s" opacity="0.35" filter="url(#soft)"/>' % (wx - 6, wy - 6,
                                                                                                        AMBER)
    body += fog(560, "#8a6aa8", 0.3, 70)
    body += hills(r, 680, 30, "#07040d")
    for x in (60, 960):
        body += dead_tree(r, x, 780, 460, "#050309")
    for _ in range(5):  # bats
        bx, by = r.uniform(150, 880), r.uniform(60, 200)
        body += '<path d="M%.0f,%.0f q8,-8 14,0 q6,-8 14,0 q-7,2 -14,8 q-7,-6 -14,-8 z" fill="#07040d"/>' % (bx, by)
    return scene(body)


def tribal_village():
    r = rng(9)
    body = sky("#120a14", "#3a1a24", "#6a2e1e")
    body += stars(r, 80, 280)
    body += moon(850, 140, 44, "#ffe0b0", PUMPKIN)
    body += hills(r, 480, 50, "#2a1418", extra='filter="url(#far)"')
    for x in range(-10, W + 60, 40):  # jungle edge
        body += '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#1c0e12"/>' % (x, 500 + r.randint(-20, 10), r.randint(30, 50),
                                                                              r.randint(50, 90))
    for hx in (40, 250, 690, 880):
        w = r.randint(140, 180)
        body += '<path d="M%d,630 V560 L%d,470 L%d,560 V630 Z" fill="#120709"/>' % (hx, hx + w / 2, hx + w)
        body += '<path d="M%d,470 l-6,-24 l12,0 z" fill="#120709"/>' % (hx + w / 2)
        body += '<path d="M%d,630 v-44 a14,14 0 0 1 28,0 v44 z" fill="%s" opacity="0.75"/>' % (hx + w / 2 - 14, PUMPKIN)
    for tx in (200, 500, 820):
        body += '<rect x="%d" y="540" width="6" height="100" fill="#120709"/>' % tx
        body += '<circle cx="%d" cy="530" r="70" fill="%s" opacity="0.4" filter="url(#glow)"/>' % (tx + 3, PUMPKIN)
        body += '<path d="M%d,540 q-10,-16 3,-32 q2,14 10,10 q4,12 -13,22 z" fill="%s"/>' % (tx + 3, AMBER)
    body += '<rect x="0" y="630" width="%d" height="140" fill="#0d0507"/>' % W
    body += fog(600, "#a04a2a", 0.25)
    return scene(body, "#ffd0a0")


def village_night():
    r = rng(10)
    body = sky("#080a1e", "#17204a", "#2a3a6a")
    body += stars(r, 160, 400)
    body += moon(512, 150, 70, "#fff8e0", "#a0c0ff")
    body += hills(r, 500, 40, "#141a38", extra='filter="url(#far)"')
    # A church steeple and a ring of cottages with warm windows.
    c = "#0b0e22"
    body += '<path d="M470,520 V380 L512,250 L554,380 V520 Z" fill="%s"/>' % c
    body += '<rect x="509" y="220" width="6" height="36" fill="%s"/><rect x="500" y="230" width="24" height="5" fill="%s"/>' % (c, c)
    body += '<circle cx="512" cy="330" r="10" fill="%s" opacity="0.8"/>' % AMBER
    x = -20
    while x < W:
        w = r.randint(110, 150)
        if not 420 < x + w / 2 < 600:
            body += house(x, 580, w, r.randint(80, 110), c, r.uniform(0.9, 1.3), AMBER, r, 0.75)
        x += w + r.randint(10, 40)
    body += '<rect x="0" y="580" width="%d" height="200" fill="#070918"/>' % W
    body += fog(600, "#6a7ab8", 0.3)
    return scene(body)


PICTURES = {
    "BG1_city": city,
    "BG2_bar": bar,
    "BG9_thriftstore": thrift_store,
    "BG5_suburbnight": suburb_night,
    "BG4_forestnight": lambda: forest(False),
    "BG4b_forestday": lambda: forest(True),
    "BG6_swamp": swamp,
    "BG3_creepyhouse": creepy_house,
    "BG7_tribalvillagenight": tribal_village,
    "BG8_villagenight": village_night,
}
