#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (AddressSanitizer,
# UndefinedBehaviorSanitizer and float-cast-overflow) in build-fuzz/, and
# runs each for SECONDS (default 60) on a corpus seeded from the built
# resource folder and the kept findings in fuzz/corpus/<target>/.
#
# A finding is left in build-fuzz/findings/<target>/ and makes the script
# fail; once mended, copy it into fuzz/corpus/<target>/ so that the replay
# tests (CTest, normal and sanitizer build) keep it mended.
#
#   scripts/fuzz.sh [SECONDS] [TARGET ...]     targets: rcm level gui text picture sound profile story tips maplist
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(rcm level gui text picture sound profile story tips maplist)
fi

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

if [ ! -d build/bin/game ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build -j"$(nproc)" --target game_assets
fi
game=build/bin/game

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DMARROWSTONE_FUZZ=ON -DMARROWSTONE_TESTS=OFF -DMARROWSTONE_BENCHMARKS=OFF -DMARROWSTONE_ASSETS=OFF >/dev/null
build_targets=()
for t in "${targets[@]}"; do build_targets+=("fuzz_$t"); done
cmake --build build-fuzz -j"$(nproc)" --target "${build_targets[@]}"

# Seeds: the game's own files of each kind.
seed() {
  local target=$1 dir=build-fuzz/seeds/$1
  rm -rf "$dir"
  mkdir -p "$dir"
  case $target in
    rcm) find "$game/data" -name '*.txt' -exec cp -t "$dir" --backup=numbered {} + ;;
    level) find "$game/data/levels" -name '*.txt' -exec cp -t "$dir" --backup=numbered {} + ;;
    gui) find "$game" -name '*.gui' -exec cp -t "$dir" --backup=numbered {} + ;;
    text) find "$game/txt" -name '*.txt' -exec cp -t "$dir" --backup=numbered {} + ;;
    picture) find "$game" \( -name '*.png' -o -name '*.jpg' \) -size -64k -exec cp -t "$dir" --backup=numbered {} + ;;
    sound) find "$game" \( -name '*.ogg' -o -name '*.wav' \) -size -64k -exec cp -t "$dir" --backup=numbered {} + ;;
    profile) ;;
    story) find "$game/data" -name 'story*.txt' -exec cp -t "$dir" --backup=numbered {} + ;;
    tips) cp "$game/data/tips.txt" "$dir" ;;
    maplist) cp "$game/data/levels.txt" "$dir" ;;
  esac
}

max_len() {
  case $1 in
    picture | sound) echo 65536 ;;
    *) echo 16384 ;;
  esac
}

failed=()
for t in "${targets[@]}"; do
  seed "$t"
  corpus=build-fuzz/corpus/$t
  findings=build-fuzz/findings/$t
  mkdir -p "$corpus" "$findings" "fuzz/corpus/$t"
  echo "== fuzz_$t for ${seconds}s"
  if ! ./build-fuzz/bin/fuzz_"$t" -max_total_time="$seconds" -max_len="$(max_len "$t")" -timeout=20 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" \
    "$corpus" "build-fuzz/seeds/$t" "fuzz/corpus/$t" 2>"build-fuzz/fuzz_$t.log"; then
    failed+=("$t")
    tail -n 40 "build-fuzz/fuzz_$t.log"
  fi
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)|^Done' "build-fuzz/fuzz_$t.log" || true
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Findings in: ${failed[*]} (see build-fuzz/findings/)"
  exit 1
fi
echo "No findings."
