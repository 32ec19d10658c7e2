#!/usr/bin/env bash
# Installs the Debian packages needed to build the game, its resource folder
# and its tests, and does nothing else to the machine. Safe to run again:
# apt-get skips what is already there, and where everything is there it is
# not called at all (no root needed).
set -euo pipefail

packages=(
  build-essential cmake pkg-config git ccache clang-format dpkg-dev
  libsdl2-dev libx11-dev liblua5.1-0-dev libpng-dev libjpeg-dev zlib1g-dev
  libfreetype-dev libvorbis-dev libogg-dev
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

# An earlier version of this script listed the machine's archives again for
# sources, in two files of its own. Those two files, by name, and nothing else.
for old in /etc/apt/sources.list.d/marrowstone-deb-src.sources /etc/apt/sources.list.d/marrowstone-deb-src.list; do
  if [ -e "$old" ] || [ -L "$old" ]; then
    $sudo rm -f -- "$old"
    echo "install-deps: removed $old, left by an earlier version of this script"
  fi
done

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
