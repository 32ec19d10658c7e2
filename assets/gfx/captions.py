"""The captions over the board, lettered in the game font (English).

readysetgo is 512 x 288 and turns around its centre (256, 144); the others
are centred on their own middle.
"""
import os

import lettering as L
import style as s


def _font(game_dir):
    return os.path.join(game_dir, "gfx", "fonts", "font1.ttf")


def ready_set_go(game_dir):
    lines = [
        L.Words("Ready?", 50, "#ffe1a8", s.AMBER, s.PUMPKIN, (150, 62), tilt=6),
        L.Words("Set...", 50, "#ffe1a8", s.AMBER, s.PUMPKIN, (372, 70), tilt=-5),
        L.Words("GO!", 132, "#d6ffc4", s.TOXIC, "#2bd81a", (262, 186), tilt=4, outline=8),
    ]

    def twinkles(canvas, k):
        for x, y, r in ((84, 186, 14), (436, 150, 11), (410, 246, 8), (66, 118, 7)):
            L.sparkle(canvas, x, y, r, "#caffb8", k)

    return L.letter(512, 288, lines, _font(game_dir), twinkles)


def victory(game_dir):
    lines = [L.Words("Victory!", 104, "#fff3b0", "#ffb000", s.AMBER, (280, 104), tilt=-5, outline=10)]

    def stars(canvas, k):
        for x, y, r in ((56, 58, 16), (512, 40, 13), (480, 170, 10), (96, 170, 9), (300, 24, 8)):
            L.sparkle(canvas, x, y, r, "#fff0a0", k)

    return L.letter(560, 200, lines, _font(game_dir), stars)


def no_cash(game_dir):
    lines = [L.Words("Not enough cash!", 40, "#fff8a0", "#ffd000", s.PUMPKIN, (210, 44), tilt=-3)]
    return L.letter(420, 90, lines, _font(game_dir))


def no_moves(game_dir):
    lines = [
        L.Words("No more moves!", 56, "#d8ffff", "#3fd8ff", "#1a6cff", (260, 56), tilt=-4),
        L.Words("Shuffling...", 32, "#ffffff", s.BONE, "#3fd8ff", (280, 122), tilt=-4),
    ]
    return L.letter(520, 160, lines, _font(game_dir))


PICTURES = {
    "readysetgo": ready_set_go,
    "victory": victory,
    "noCash": no_cash,
    "noMoves": no_moves,
}
