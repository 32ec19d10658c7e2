"""Particle sprites, white so the game can tint them, centred on their middle.

part0 a small soft dot, part1 a sparkle (destruction sparks and power-up
previews), part2 a soft glow (trails of flying chips), part3 a big flash
(bombs and new bombs). They are drawn mostly with additive light, so their
edges fade smoothly to nothing.
"""
import numpy as np
from PIL import Image


def _radial(size):
    c = (size - 1) / 2.0
    y, x = np.mgrid[0:size, 0:size]
    return np.hypot(x - c, y - c) / (size / 2.0), np.arctan2(y - c, x - c)


def _white(alpha):
    a = (np.clip(alpha, 0, 1) * 255).astype(np.uint8)
    rgba = np.dstack([np.full_like(a, 255)] * 3 + [a])
    return Image.fromarray(rgba, "RGBA")


def dot():
    r, _ = _radial(16)
    return _white(np.exp(-(r / 0.45) ** 2) * (r < 1))


def sparkle():
    r, a = _radial(32)
    # Four long rays and four short ones around a hot core.
    rays = np.maximum(np.abs(np.cos(2 * a)) ** 14 * np.clip(1 - r, 0, 1) ** 1.2,
                      0.7 * np.abs(np.sin(2 * a)) ** 24 * np.clip(1 - r * 1.5, 0, 1))
    core = np.exp(-(r / 0.3) ** 2)
    halo = 0.5 * np.exp(-(r / 0.55) ** 2)
    return _white(np.maximum(np.maximum(rays, core), halo))


def glow():
    r, _ = _radial(24)
    return _white((np.exp(-(r / 0.4) ** 2) * 0.9 + 0.25 * np.exp(-(r / 0.75) ** 2)) * np.clip((1 - r) * 4, 0, 1))


def flash():
    r, a = _radial(64)
    core = np.exp(-(r / 0.18) ** 2)
    body = 0.55 * np.exp(-(r / 0.5) ** 2)
    # Soft uneven streaks so a growing flash does not look like a plain disc.
    streaks = 0.25 * (0.5 + 0.5 * np.cos(7 * a) * np.cos(3 * a + 1.0)) * np.exp(-(r / 0.7) ** 2)
    ring = 0.12 * np.exp(-((r - 0.72) / 0.08) ** 2)
    return _white((core + body + streaks + ring) * np.clip((1 - r) * 5, 0, 1))


PICTURES = {
    "part0": dot,
    "part1": sparkle,
    "part2": glow,
    "part3": flash,
}
