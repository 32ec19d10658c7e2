"""Big lettered words in the game font: gradient fill, thick ink outline, glow, tilt.

Captions, logos and titles use this so every big word in the game looks
hand-lettered the same way. Everything is drawn at twice the size and
scaled down, which keeps the edges crisp after the tilt.
"""
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

import style as s

SUPER = 2  # supersampling factor


class Words:
    """One line of lettering: text, size, two fill colours (top, bottom), glow colour, tilt and centre."""

    def __init__(self, text, size, top, bottom, glow, centre, tilt=0.0, outline=None, shine=0.35):
        self.text = text
        self.size = size
        self.top = top
        self.bottom = bottom
        self.glow = glow
        self.centre = centre
        self.tilt = tilt
        self.outline = outline if outline is not None else max(3, size / 11.0)
        self.shine = shine


def _rgba(colour, alpha=255):
    r, g, b = s.hex_rgb(colour)
    return (r, g, b, alpha)


def _layer(words, font_path):
    """The lettered line on its own transparent layer, untilted, at the supersampled size."""
    k = SUPER
    font = ImageFont.truetype(font_path, int(round(words.size * k)))
    stroke = int(round(words.outline * k))
    glow = int(round(words.size * 0.16 * k))
    left, top, right, bottom = font.getbbox(words.text, stroke_width=stroke)
    pad = glow * 3 + stroke
    w, h = right - left + 2 * pad, bottom - top + 2 * pad
    origin = (pad - left, pad - top)

    fill_mask = Image.new("L", (w, h))
    ImageDraw.Draw(fill_mask).text(origin, words.text, font=font, fill=255)
    outline_mask = Image.new("L", (w, h))
    ImageDraw.Draw(outline_mask).text(origin, words.text, font=font, fill=255, stroke_width=stroke, stroke_fill=255)

    # Fill: a vertical gradient over the letters' own height with a shine on
    # the upper part, lit from the top like everything else.
    ink_top, ink_bottom = fill_mask.getbbox()[1], fill_mask.getbbox()[3]
    gradient = Image.new("RGBA", (1, h))
    t_rgb, b_rgb = s.hex_rgb(words.top), s.hex_rgb(words.bottom)
    for y in range(h):
        t = min(1.0, max(0.0, (y - ink_top) / max(1, ink_bottom - ink_top)))
        c = [t_rgb[i] + (b_rgb[i] - t_rgb[i]) * t for i in range(3)]
        if t < 0.45:
            c = [v + (255 - v) * words.shine * (1 - t / 0.45) for v in c]
        gradient.putpixel((0, y), tuple(int(v) for v in c) + (255,))
    fill = gradient.resize((w, h))

    layer = Image.new("RGBA", (w, h))
    # A soft coloured glow, then a dark drop shadow to the bottom right.
    halo = outline_mask.filter(ImageFilter.MaxFilter(5)).filter(ImageFilter.GaussianBlur(glow))
    glow_img = Image.new("RGBA", (w, h), _rgba(words.glow))
    glow_img.putalpha(halo.point(lambda v: int(v * 0.85)))
    layer.alpha_composite(glow_img)
    shadow_mask = ImageChops.offset(outline_mask, int(words.size * 0.05 * k), int(words.size * 0.07 * k))
    shadow = Image.new("RGBA", (w, h), _rgba(s.INK))
    shadow.putalpha(shadow_mask.filter(ImageFilter.GaussianBlur(k * 1.5)).point(lambda v: int(v * 0.8)))
    layer.alpha_composite(shadow)
    ink = Image.new("RGBA", (w, h), _rgba(s.INK))
    ink.putalpha(outline_mask)
    layer.alpha_composite(ink)
    fill.putalpha(fill_mask)
    layer.alpha_composite(fill)
    return layer


def letter(width, height, lines, font_path, extra=None):
    """A picture of width x height with each Words line centred on its point and tilted.

    extra, if given, is called with the supersampled canvas to add ornaments
    (sparkles, stars) before the downscale.
    """
    k = SUPER
    canvas = Image.new("RGBA", (width * k, height * k))
    if extra:
        extra(canvas, k)
    for words in lines:
        layer = _layer(words, font_path)
        if words.tilt:
            layer = layer.rotate(words.tilt, resample=Image.BICUBIC, expand=True)
        cx, cy = words.centre
        canvas.alpha_composite(layer, (int(cx * k - layer.width / 2), int(cy * k - layer.height / 2)))
    return canvas.resize((width, height), Image.LANCZOS)


def sparkle(canvas, cx, cy, r, colour="#ffffff", k=SUPER):
    """A four-pointed twinkle with a soft halo, for ornaments around words."""
    r *= k
    halo = Image.new("L", canvas.size)
    ImageDraw.Draw(halo).ellipse((cx * k - r * 0.8, cy * k - r * 0.8, cx * k + r * 0.8, cy * k + r * 0.8), fill=150)
    halo = halo.filter(ImageFilter.GaussianBlur(r * 0.35))
    glow = Image.new("RGBA", canvas.size, _rgba(colour))
    glow.putalpha(halo)
    canvas.alpha_composite(glow)
    q = r * 0.18
    pts = []
    for i in range(8):
        a = math.radians(-90 + i * 45)
        rr = r if i % 2 == 0 else q
        pts.append((cx * k + rr * math.cos(a), cy * k + rr * math.sin(a)))
    star = Image.new("RGBA", canvas.size)
    ImageDraw.Draw(star).polygon(pts, fill=(255, 255, 255, 255))
    canvas.alpha_composite(star)
