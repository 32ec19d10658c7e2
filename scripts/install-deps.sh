#!/usr/bin/env bash
# Installs the Debian packages needed to build the game, its resource folder
# and its tests. Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git ccache clang-format dpkg-dev
  libsdl2-dev libx11-dev liblua5.1-0-dev libpng-dev libjpeg-dev zlib1g-dev
  libfreetype-dev libbrotli-dev libvorbis-dev libogg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  librsvg2-bin python3 python3-pil python3-numpy python3-fonttools python3-scipy
  sox libsox-fmt-all vorbis-tools
  fonts-cherrybomb fonts-leckerli-one fonts-comic-neue
  xvfb xauth
  desktop-file-utils appstream
)

if [ "$(id -u)" -eq 0 ]; then
  sudo=""
else
  sudo="sudo"
fi

export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${packages[@]}"

# SDL2 built from Debian's source, its back-ends opened when used.
"$(dirname "$0")/build-sdl.sh" || echo "SDL2 could not be built from source: the system's SDL2 is used"
