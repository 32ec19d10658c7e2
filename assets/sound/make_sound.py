"""Renders one of the game's sounds or musics to an Ogg Vorbis file.

    make_sound.py effect NAME OUT.ogg
    make_sound.py music NAME OUT.ogg
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import effects  # noqa: E402
import musics  # noqa: E402
from synth import write_ogg  # noqa: E402


def main(argv):
    if len(argv) != 4 or argv[1] not in ("effect", "music"):
        print(__doc__.strip())
        return 2
    kind, name, out = argv[1], argv[2], argv[3]
    table = effects.EFFECTS if kind == "effect" else musics.MUSICS
    if name not in table:
        print(f"unknown {kind} {name!r}; known: {', '.join(table)}")
        return 2
    if kind == "effect":
        write_ogg(out, effects.render(name), quality=5)
    else:
        write_ogg(out, musics.render(name), quality=3)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
