#!/usr/bin/env bash
# Installs what is needed, builds the game, its resource folder and every
# test, and runs the tests twice: in a normal build and under
# AddressSanitizer + UndefinedBehaviorSanitizer. Both builds treat
# warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
./scripts/check-format.sh
jobs=$(nproc)

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARROWSTONE_WERROR=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
./build/bin/marrowstone-tool validate build/bin/game
# Saves killed mid-write, hundreds of times: every file whole afterwards.
./build/bin/save_kill_test

# The sanitized build tests the same resource folder as the normal one
# rather than making it again.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DMARROWSTONE_SANITIZE=ON -DMARROWSTONE_BENCHMARKS=OFF \
  -DMARROWSTONE_ASSETS=OFF -DMARROWSTONE_WERROR=ON
mkdir -p build-asan/bin
ln -sfn "$PWD/build/bin/game" build-asan/bin/game
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"
echo "All tests passed."
