#!/usr/bin/env bash
# Stages an install into a temporary DESTDIR and checks the layout the desktop relies on:
# the program and its help file in one directory, the link on the PATH, the desktop entry,
# the icon at three sizes; then uninstalls and checks nothing is left behind.
set -euo pipefail
build_dir=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

DESTDIR=$stage cmake --install "$build_dir" --prefix /usr > /dev/null
root=$stage/usr

[ -f "$root/lib/meridex/MERDX21.HLP" ] || fail "MERDX21.HLP is not in lib/meridex"
[ -f "$root/share/applications/meridex.desktop" ] || fail "no desktop entry"
grep -q '^Exec=meridex$' "$root/share/applications/meridex.desktop" || fail "the desktop entry does not start meridex"
grep -q '^Icon=meridex$' "$root/share/applications/meridex.desktop" || fail "the desktop entry names no meridex icon"

png_size() { # width and height from a PNG's IHDR chunk
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}
for size in 16 32 48; do
  icon=$root/share/icons/hicolor/${size}x${size}/apps/meridex.png
  if [ ! -f "$icon" ]; then fail "no ${size}x${size} icon"; continue; fi
  [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "${size}x${size} icon is not a PNG"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "${size}x${size} icon measures $(png_size "$icon")"
done

if [ -x "$build_dir/meridex" ]; then
  [ -x "$root/lib/meridex/meridex" ] || fail "the program is not in lib/meridex"
  [ -L "$root/bin/meridex" ] || fail "bin/meridex is not a link"
  [ "$(readlink "$root/bin/meridex")" = "../lib/meridex/meridex" ] || fail "bin/meridex points to $(readlink "$root/bin/meridex")"
  [ "$(readlink -f "$root/bin/meridex")" = "$(readlink -f "$root/lib/meridex/meridex")" ] || fail "bin/meridex does not reach the program"
fi

DESTDIR=$stage cmake --build "$build_dir" --target uninstall > /dev/null
left=$(find "$root" \( -type f -o -type l \) | sed "s#^$stage##")
[ -z "$left" ] || fail "uninstall left: $left"

if [ "$failures" -eq 0 ]; then echo "install layout: all checks passed"; fi
exit "$failures"
