#!/usr/bin/env bash
# Builds SDL2 from Debian's own source of the version Debian ships, into
# .deps/sdl2, as a static library whose X11 and sound back-ends are opened
# only when the game asks for them.
#
# Debian's shared SDL2 links some fifty libraries (PulseAudio with its
# sound-file codecs, systemd, Wayland, DRM and more). The loader opens and
# maps every one of them before main, about 20 ms of each start before the
# first picture, and their pages stay resident, about 3 MB, whether or not
# a sound server or Wayland is there at all.
#
# Safe to run again: a finished build is kept. CMake takes the system's
# SDL2 where this has not run or did not finish.
set -euo pipefail
cd "$(dirname "$0")/.."

version=2.26.5
prefix="$PWD/.deps/sdl2"
stamp="$prefix/.built"
[ "$(cat "$stamp" 2>/dev/null)" = "$version" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=""
else
  sudo="sudo"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# apt-get source needs the archive's source entries; where the machine lists
# only binary ones, the same archives are listed again for sources.
if ! (cd "$work" && apt-get source --print-uris libsdl2 >/dev/null 2>&1); then
  list=/etc/apt/sources.list.d/marrowstone-deb-src.sources
  tmp="$work/deb-src.sources"
  : >"$tmp"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    [ "$f" = "$list" ] && continue
    sed -e 's/^Types:.*$/Types: deb-src/' "$f" >>"$tmp"
    echo >>"$tmp"
  done
  oneline="$work/deb-src.list"
  grep -hE '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | sed 's/^deb /deb-src /' >"$oneline" || true
  $sudo install -m 644 "$tmp" "$list"
  if [ -s "$oneline" ]; then
    $sudo install -m 644 "$oneline" /etc/apt/sources.list.d/marrowstone-deb-src.list
  fi
  $sudo apt-get update
fi

(cd "$work" && apt-get source --only-source libsdl2 >/dev/null)
src=$(find "$work" -maxdepth 1 -type d -name "libsdl2-*" | head -n1)
if [ -z "$src" ]; then
  echo "build-sdl: Debian's SDL2 source was not found" >&2
  exit 1
fi

cmake -S "$src" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_STATIC_PIC=ON -DSDL_TEST=OFF \
  -DSDL_X11_SHARED=ON -DSDL_ALSA_SHARED=ON -DSDL_PULSEAUDIO_SHARED=ON -DSDL_LIBSAMPLERATE_SHARED=ON \
  -DSDL_WAYLAND=OFF -DSDL_KMSDRM=OFF -DSDL_PIPEWIRE=OFF -DSDL_JACK=OFF -DSDL_SNDIO=OFF \
  -DSDL_HIDAPI=OFF -DSDL_DBUS=OFF -DSDL_IBUS=OFF -DSDL_VULKAN=OFF -DSDL_OPENGLES=OFF >"$work/configure.log" ||
  { cat "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" -j"$(nproc)" >"$work/build.log" || { tail -n 50 "$work/build.log" >&2; exit 1; }
rm -rf "$prefix"
cmake --install "$work/build" >/dev/null
echo "$version" >"$stamp"
echo "build-sdl: SDL2 $version built into $prefix"
