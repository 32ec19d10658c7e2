#!/usr/bin/env bash
# The soak: one player starts a new quest and the bot plays every quest
# level in one run of the whole program (marrowstone-tool run), headless.
# Fails on a crash, a script that cannot go on, any sanitizer report, or
# memory that keeps growing from level to level.
#
#   scripts/soak.sh [BUILD_DIR] [LEVELS]
#
# BUILD_DIR: a build folder with bin/marrowstone-tool (default build). Give
# the sanitizer build (configured with -DMARROWSTONE_SANITIZE=ON) to have
# ASan and UBSan watch the run; a build without its own resource folder
# uses build/bin/game. LEVELS: how many quest levels to play (default all).
# STORE_SEQUENCES (environment): random sequences of a player's steps run
# on the players' store afterwards (default 5000).
# GROWTH_MB (environment): the allowed rise of resident memory between the
# second and the last quarter of the levels (default 48 MB, 160 under ASan).
# Prints one line per level: resident memory after it and the peak while
# the level was reached and played, in MB. Logs stay in $SOAK_DIR (default
# a new folder under /tmp).
set -u

here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-build}"
case "$build" in /*) ;; *) build="$here/$build" ;; esac
tool="$build/bin/marrowstone-tool"
if [[ ! -x "$tool" ]]; then
  echo "soak: $tool is not built" >&2
  exit 2
fi
if [[ ! -d "$build/bin/game" ]]; then
  if [[ -d "$here/build/bin/game" ]]; then
    ln -s "$here/build/bin/game" "$build/bin/game"
  else
    echo "soak: no resource folder in $build/bin or $here/build/bin" >&2
    exit 2
  fi
fi

levels="${2:-$(ls "$build/bin/game/data/levels" | grep -c '^level-[0-9]*\.txt$')}"
# Under ASan the resident size swings by tens of MB with its quarantine.
if ldd "$tool" 2>/dev/null | grep -q libasan; then growth_mb="${GROWTH_MB:-160}"; else growth_mb="${GROWTH_MB:-48}"; fi
dir="${SOAK_DIR:-$(mktemp -d /tmp/marrowstone-soak-XXXXXX)}"
mkdir -p "$dir"

{
  echo "until mainMenu 3000"
  echo "frames 120"
  echo "click START"
  for ((n = 1; n <= levels; ++n)); do
    echo "play-on"
    echo "win"
    echo "memory"
  done
} > "$dir/script.txt"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:exitcode=86}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

echo "soak: $levels levels with $tool, logs in $dir"
start=$(date +%s)
"$tool" run --script "$dir/script.txt" --data "$dir/data" --seed 1 > "$dir/out.log" 2> "$dir/err.log"
code=$?
seconds=$(( $(date +%s) - start ))

failed=0
if [[ $code -ne 0 ]]; then
  echo "soak: FAILED: the run ended with status $code"
  tail -n 5 "$dir/out.log"
  failed=1
fi
if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: [A-Za-z]*Sanitizer' "$dir/err.log" "$dir/out.log"; then
  echo "soak: FAILED: sanitizer report:"
  grep -hE -A3 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$dir/err.log" "$dir/out.log" | head -n 20
  failed=1
fi

# "memory level=N rss=KB peak=KB", one after each level won.
awk -v growth="$growth_mb" -v want="$levels" '
  /^memory level=/ {
    split($2, l, "="); split($3, r, "="); split($4, p, "=");
    n++; level[n] = l[2]; rss[n] = r[2] / 1024; peak[n] = p[2] / 1024;
    printf "level %3d  rss %7.1f MB  peak %7.1f MB\n", level[n], rss[n], peak[n];
  }
  END {
    if (n < want) { printf "soak: FAILED: %d of %d levels played\n", n, want; exit 1 }
    # Caches fill while the first stages bring in their pictures and music;
    # after that a level must not leave more behind than the one before.
    part = int(n / 4); if (part < 1) part = 1;
    early = 0; late = 0;
    for (i = part + 1; i <= 2 * part; i++) if (rss[i] > early) early = rss[i];
    for (i = n - part + 1; i <= n; i++) if (rss[i] > late) late = rss[i];
    top = 0; for (i = 1; i <= n; i++) if (peak[i] > top) top = peak[i];
    printf "soak: %d levels, highest peak %.1f MB, resident %.1f MB in the second quarter, %.1f MB in the last\n",
           n, top, early, late;
    if (late - early > growth) { printf "soak: FAILED: resident memory grew by %.1f MB\n", late - early; exit 1 }
  }' "$dir/out.log" || failed=1

echo "soak: $seconds s"

# The players' store: many more random sequences of a player's steps (with
# crashes mid-save) than the test suite runs, from other seeds.
store_tests="$build/bin/tests_progress"
if [[ -x "$store_tests" ]]; then
  sequences="${STORE_SEQUENCES:-5000}"
  echo "soak: $sequences sequences of the players' store"
  if ! MARROWSTONE_STORE_SEQUENCES="$sequences" MARROWSTONE_STORE_SEED=1001 \
      "$store_tests" --gtest_filter='StoreProperty.*' > "$dir/store.log" 2>&1; then
    echo "soak: FAILED: the players' store:"
    grep -hE -A6 'Failure' "$dir/store.log" | head -n 20
    failed=1
  fi
fi

if [[ $failed -ne 0 ]]; then
  echo "soak: FAILED (logs in $dir)"
  exit 1
fi
echo "soak: passed"
