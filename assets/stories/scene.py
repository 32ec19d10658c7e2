"""Pieces every story slide is built from: the place behind, framed wide or
close, the characters and props in front, the dark band that carries the
narration at the top, and the finishing light.

A slide is 1024 x 768. The story screen writes the paragraph in green with a
black outline from (62, 20), up to four lines of 32 pixels, and lays its
panel over the bottom 84 pixels: the top band is kept dark and quiet, and
nothing that matters sits under the panel.
"""
import io
import os
import subprocess
import sys

from PIL import Image, ImageFilter
import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "backgrounds"))
sys.path.insert(0, os.path.join(HERE, "..", "style"))

import backgrounds as bg  # noqa: E402
import style as s  # noqa: E402

W, H = 1024, 768
TEXT_BAND = 170  # the narration's lines end above this
PANEL_TOP = 684  # the story panel covers everything below

# The place of every story, by the level background its stage is played on.
PLACES = {
    "city": bg.city,
    "bar": bg.bar,
    "thrift": bg.thrift_store,
    "suburb": bg.suburb_night,
    "forestNight": lambda: bg.forest(False),
    "forestDay": lambda: bg.forest(True),
    "swamp": bg.swamp,
    "house": bg.creepy_house,
    "tribal": bg.tribal_village,
    "village": bg.village_night,
}


def place_svg(place, extra=""):
    """The place's SVG as its level background draws it, but without the calm
    darkening the board needs: a story shows the whole place. `extra` is SVG
    laid over the place before the vignette and grain."""
    light = {"bar": "#f0c080", "swamp": "#d8ffd0", "tribal": "#ffd0a0", "forestDay": "#ffffff"}.get(place, s.BONE)

    def story_scene(body, light_colour=light):
        return s.svg(W, H, body + extra +
                     '<rect width="%d" height="%d" fill="url(#vignette)" opacity="0.7"/>' % (W, H) +
                     '<rect width="%d" height="%d" filter="url(#grain)" opacity="0.06" fill="%s"/>' % (W, H, light_colour),
                     bg.defs_common())

    saved = bg.scene
    bg.scene = story_scene
    try:
        return PLACES[place]()
    finally:
        bg.scene = saved


def render(svg_text, zoom=1.0):
    """An SVG document rendered to an RGBA image, scaled by zoom."""
    args = ["rsvg-convert", "-f", "png"]
    if zoom != 1.0:
        args += ["-z", "%g" % zoom]
    result = subprocess.run(args, input=svg_text.encode("utf-8"), stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if result.returncode != 0:
        raise RuntimeError("rsvg-convert failed: " + result.stderr.decode(errors="replace"))
    return Image.open(io.BytesIO(result.stdout)).convert("RGBA")


def backdrop(place, zoom=1.0, centre=(512, 384), extra="", blur=0.0, tone=None):
    """The place framed for a slide: the whole place (zoom 1), or a closer
    view of it centred on a point of the level background. `blur` softens a
    close backdrop so the characters in front stand out (depth of field);
    `tone` = (colour, amount) tints it (dawn, lamplight)."""
    picture = render(place_svg(place, extra), zoom)
    if zoom != 1.0:
        cx, cy = centre[0] * zoom, centre[1] * zoom
        left = int(round(min(max(cx - W / 2, 0), picture.width - W)))
        top = int(round(min(max(cy - H / 2, 0), picture.height - H)))
        picture = picture.crop((left, top, left + W, top + H))
    if blur:
        picture = picture.filter(ImageFilter.GaussianBlur(blur))
    if tone:
        colour, amount = tone
        layer = Image.new("RGBA", picture.size, s.hex_rgb(colour) + (255,))
        picture = Image.blend(picture, layer, amount)
    return picture


def layer(body, defs=""):
    """A transparent 1024 x 768 layer of characters and props."""
    return render(s.svg(W, H, body, defs))


def text_band(picture, strength=0.62, depth=TEXT_BAND + 40):
    """Darkens the top of the slide smoothly so the green narration reads on
    any place, and leaves the rest of the picture alone."""
    a = np.zeros((H, 1), np.float32)
    y = np.arange(H, dtype=np.float32)[:, None]
    t = np.clip(1.0 - y / depth, 0.0, 1.0)
    a = strength * (t ** 0.8)
    rgb = np.asarray(picture.convert("RGB"), np.float32)
    shade = np.array(s.hex_rgb("#07050f"), np.float32)
    out = rgb * (1 - a[..., None]) + shade * a[..., None]
    return Image.fromarray(np.clip(out, 0, 255).astype(np.uint8), "RGB")


def compose(back, *layers, band=0.62):
    """The slide: the backdrop, the layers over it in order, the text band."""
    picture = back.convert("RGBA")
    for lay in layers:
        if lay is not None:
            picture = Image.alpha_composite(picture, lay)
    return text_band(picture, band)
