#!/usr/bin/env bash
# Renders every picture of a resource folder at 1:1 onto PNG sheets, each
# with its path and size, plus a laid-out board, for review.
# usage: scripts/contact-sheet.sh [GAME_DIR] [OUT_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${1:-$root/build/bin/game}"
out="${2:-$root/build/contact-sheets}"
exec /usr/bin/python3 "$root/assets/tools/contact_sheet.py" "$game" "$out"
