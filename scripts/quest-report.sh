#!/usr/bin/env bash
# The bot plays the whole quest, every level for 10 seeds, and prints the
# quest report followed by the CPU time the run took; exits non-zero when a
# single run was not won. Slow (minutes): run it after changing levels, the
# power-up prices or the bot, not as part of the tests.
# usage: scripts/quest-report.sh [BUILD_DIR] [extra quest-report options...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
shift || true
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
start=$(date +%s)
status=0
nice -n 10 "$build/bin/marrowstone-tool" quest-report "$build/bin/game" --seeds 10 "$@" || status=$?
echo "wall time $(( $(date +%s) - start )) s"
exit $status
