#!/usr/bin/env bash
# Stages an install into a temporary DESTDIR and checks the layout the desktop relies on:
# the program and its help file in one directory, the link on the PATH, the desktop entry,
# the icon at three sizes; then uninstalls and checks nothing is left behind.
#
# The test keeps its own manifest: the build folder's install_manifest.txt belongs to the
# user's `make install`, and `make uninstall` needs it intact. The build's install script is
# run from a copy that writes its manifest into the staging area instead.
set -euo pipefail
build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/stage
mkdir "$stage"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

user_manifest=$build_dir/install_manifest.txt
manifest_before=$( [ -e "$user_manifest" ] && sha256sum < "$user_manifest" || echo absent)

sed "s#\"$build_dir/\${CMAKE_INSTALL_MANIFEST}\"#\"$work/\${CMAKE_INSTALL_MANIFEST}\"#" \
  "$build_dir/cmake_install.cmake" > "$work/cmake_install.cmake"
grep -q "\"$work/\${CMAKE_INSTALL_MANIFEST}\"" "$work/cmake_install.cmake" \
  || { echo "FAIL: the build's install script no longer writes its manifest where this test expects"; exit 1; }
manifest=$work/install_manifest.txt
stage_install() { (cd "$build_dir" && DESTDIR=$stage cmake -DCMAKE_INSTALL_PREFIX=/usr -P "$work/cmake_install.cmake" > /dev/null); }
stage_uninstall() {
  (cd "$build_dir" && DESTDIR=$stage cmake -DMERIDEX_INSTALL_MANIFEST="$manifest" -P "$source_dir/cmake/Uninstall.cmake" > /dev/null)
}
stage_left() { (cd "$stage" && find . -mindepth 1 | sed 's#^\.##' | sort | tr '\n' ' '); }

stage_install
[ -f "$manifest" ] || fail "the install wrote no manifest of its own"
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

# Every file, link and directory the install made is in the manifest.
while read -r entry; do
  grep -qxF "${entry#$stage}" "$manifest" || fail "the manifest misses ${entry#$stage}"
done < <(find "$stage" -mindepth 1)

# A file of another package in a folder the install made keeps that folder and its parents.
touch "$root/share/applications/other.desktop"
stage_uninstall
[ "$(stage_left)" = "/usr /usr/share /usr/share/applications /usr/share/applications/other.desktop " ] \
  || fail "uninstall beside another package's file left: $(stage_left)"
rm -r "${stage:?}/usr"

# Into an empty stage, install and uninstall leave nothing at all.
stage_install
stage_uninstall
[ -z "$(stage_left)" ] || fail "uninstall left: $(stage_left)"

# A directory that was there before the install stays, even when left empty.
mkdir -p "$root/share/applications"
stage_install
stage_uninstall
[ "$(stage_left)" = "/usr /usr/share /usr/share/applications " ] \
  || fail "uninstall after an install into existing folders left: $(stage_left)"

manifest_after=$( [ -e "$user_manifest" ] && sha256sum < "$user_manifest" || echo absent)
[ "$manifest_before" = "$manifest_after" ] || fail "the test changed the build folder's install_manifest.txt"

if [ "$failures" -eq 0 ]; then echo "install layout: all checks passed"; fi
exit "$failures"
