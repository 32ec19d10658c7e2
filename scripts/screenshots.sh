#!/usr/bin/env bash
# Renders the README's screenshots headless through `marrowstone-tool run`:
# the main menu, the first story's first slide, a level in play, a match
# falling into a cascade, the level summary, the map half-way along the
# road and a power-up on its way to the board. The runs use a fixed seed,
# so the same build draws the same pictures.
# usage: scripts/screenshots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$root/docs/screenshots}"
tool="$build/bin/marrowstone-tool"
if [ ! -x "$tool" ] || [ ! -d "$build/bin/game" ]; then
  echo "screenshots: build the game first (marrowstone-tool and the game folder in $build/bin)" >&2
  exit 2
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/shots" "$out"

play() {  # play DATA_DIR SCRIPT
  if ! "$tool" run --script "$2" --data "$1" --shots "$work/shots" --seed 7 >"$work/run.log" 2>&1; then
    cat "$work/run.log" >&2
    echo "screenshots: the run of $(basename "$2") failed" >&2
    exit 1
  fi
}

# A new player: the menu, story 1, the first level, a match and its fall,
# the summary. The swap is one that the seed's board matches (three moons
# in the third column).
cat >"$work/new.txt" <<'EOF'
until mainMenu
frames 150
shot menu.png
click START
until storyScreen
frames 60
shot story.png
click continue
frames 25
click continue
frames 25
click continue
frames 25
until tutorial
frames 40
click OK
until mapScreen
frames 40
click CONTINUE
until storyScreen
frames 40
click continue
frames 25
click continue
frames 25
click continue
frames 25
until mainGame
until tutorial
frames 30
click OK
until mainGame
frames 200
shot level.png
click-at 488 372
frames 2
click-at 488 324
frames 46
shot cascade.png
win
until levelSummary
frames 150
shot summary.png
EOF
play "$work/new" "$work/new.txt"

# A player half-way: the map in daylight, then the big bomb bought from
# the bottom panel flying to the board.
profile="$work/far/profiles/81-85-69-83-84-"
mkdir -p "$profile"
printf 'profiles {\n\ti = 1\n\tactProfile = 1\n\tprofile1 = "81-85-69-83-84-"\n}\n' >"$work/far/profiles/profiles.dat"
printf 'profile {\n\tdata {\n\t\tname = "QUEST"\n\t\tlevel = 30\n\t\tstage = 3\n\t\tcash = 50000\n\t\tactScreen = 4\n\t\thighestLevel = 30\n\t\tpowerUp0 = 1\n\t\tpowerUp1 = 1\n\t\tpowerUp2 = 1\n\t\tpowerUp3 = 1\n\t}\n}\n' \
  >"$profile/profile.dat"
cat >"$work/far.txt" <<'EOF'
until mainMenu
frames 150
click START
until continueQuest
frames 40
click RESUME
until mapScreen
frames 60
shot map.png
click CONTINUE
until mainGame
frames 200
click-at 850 735
move 700 600
frames 40
shot power-up.png
EOF
play "$work/far" "$work/far.txt"

# Kept in git, so kept small: 800 x 600, in a palette when that is what it
# takes to stay under 300 KB.
/usr/bin/python3 - "$work/shots" "$out" <<'EOF'
import os
import sys
from PIL import Image

shots, out = sys.argv[1], sys.argv[2]
for name in sorted(os.listdir(shots)):
    picture = Image.open(os.path.join(shots, name)).convert("RGB").resize((800, 600), Image.LANCZOS)
    path = os.path.join(out, name)
    picture.save(path, optimize=True)
    if os.path.getsize(path) > 300 * 1024:
        picture.quantize(colors=256, method=Image.MEDIANCUT, dither=Image.FLOYDSTEINBERG).save(path, optimize=True)
    print("%s %d KB" % (path, os.path.getsize(path) // 1024))
EOF
