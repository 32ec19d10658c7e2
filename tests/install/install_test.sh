#!/usr/bin/env bash
# Installs the built game into a scratch prefix and uses it from another
# folder the way a player's desktop would: the links on the PATH find the
# programs, the programs find their resource folder, the desktop files
# validate.
# usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
prefix=$(mktemp -d /tmp/marrowstone-install-XXXXXX)
home=$(mktemp -d /tmp/marrowstone-home-XXXXXX)
trap 'rm -rf "$prefix" "$home"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
marker="$home/installed"
touch "$marker"

app=org.marrowstone.Marrowstone
for f in lib/games/marrowstone/marrowstone lib/games/marrowstone/marrowstone-tool \
         lib/games/marrowstone/game/gfx/fonts/font1.ttf \
         games/marrowstone games/marrowstone-tool \
         share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
         share/icons/hicolor/scalable/apps/$app.svg \
         share/doc/marrowstone/LICENSE share/doc/marrowstone/NOTICE.md \
         share/doc/marrowstone/licences/font1-OFL.txt; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
for n in 16 32 48 64 128 256; do
  [ -s "$prefix/share/icons/hicolor/${n}x${n}/apps/$app.png" ] || fail "no ${n}px icon"
done

# Run from the root folder, with a home of its own: nothing may be written
# anywhere but the XDG data folder.
tool="$prefix/games/marrowstone-tool"
(cd / && HOME="$home" XDG_DATA_HOME="$home/data" "$tool" --version) | grep -q '^marrowstone-tool [0-9]' ||
  fail "the installed tool does not start from /"
(cd / && HOME="$home" XDG_DATA_HOME="$home/data" "$tool" validate "$prefix/lib/games/marrowstone/game") ||
  fail "the installed resource folder does not validate"

# The whole program, headless, up to its main menu.
if "$tool" --help | grep -q '^  run'; then
  script="$home/to-menu.txt"
  printf 'until mainMenu 5000\nscreen\n' >"$script"
  out=$(cd / && HOME="$home" XDG_DATA_HOME="$home/data" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        SDL_RENDER_DRIVER=software "$tool" run --script "$script") || fail "run did not reach the menu: $out"
  grep -q '^screen mainMenu$' <<<"$out" || fail "run did not report the menu: $out"
fi
written=$(find "$prefix" -newer "$marker" | head -5)
[ -z "$written" ] || fail "the installed game wrote into its own folder: $written"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "desktop entry"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" >/dev/null || fail "metainfo"
fi
echo "installed game works from /"
