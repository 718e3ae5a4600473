#!/usr/bin/env bash
# `make install` and `make uninstall` into temporary DESTDIRs, through scripts/install.sh and
# the Makefile's uninstall. Checks the layout the desktop relies on (the program and its help
# file in one directory, the link on the PATH, the desktop entry, the icons), the install's
# record in the installed tree, that the install only reads the build folder, and what the
# uninstall removes, keeps and refuses.
#
# The build step of scripts/install.sh runs a stand-in `make` that only notes who ran it and
# with what (the build is complete when the test runs, and a second build of a sanitizer
# build folder through the Makefile would reconfigure it); the install step is the real one.
set -euo pipefail
build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
real_make=$(command -v make)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The stand-in make: one line per run, "<uid> <arguments>".
mkdir "$work/bin"
make_log=$work/make.log
: > "$make_log"
chmod 666 "$make_log"
printf '#!/bin/sh\necho "$(id -u) $*" >> %s\n' "$make_log" > "$work/bin/make"
chmod 755 "$work/bin/make"

stage=$work/stage
mkdir "$stage"
stage_install() { # [BUILD_DIR]: make install DESTDIR=$stage PREFIX=/usr
  (cd "$source_dir" && PATH="$work/bin:$PATH" DESTDIR=$stage bash scripts/install.sh "${1:-$build_dir}" /usr > "$work/install.log" 2>&1) \
    || { fail "the install failed: $(tail -n 5 "$work/install.log")"; return 1; }
}
uninstall() { # DESTDIR PREFIX: make uninstall DESTDIR=... PREFIX=...
  "$real_make" -C "$source_dir" --no-print-directory uninstall DESTDIR="$1" PREFIX="$2" > "$work/uninstall.log" 2>&1
}
stage_uninstall() { uninstall "$stage" /usr || fail "the uninstall failed: $(tail -n 5 "$work/uninstall.log")"; }
stage_left() { (cd "$stage" && find . -mindepth 1 | sed 's#^\.##' | sort | tr '\n' ' '); }
root=$stage/usr
record=$root/lib/meridex/install_manifest.txt

# The install runs the build step as the build folder's owner (here the test's own user), then
# installs without writing into the build folder (ctest's own log folder aside).
touch "$work/before-install"
sleep 1
stage_install
[ "$(cat "$make_log")" = "$(id -u) --no-print-directory build BUILD_DIR=$build_dir" ] \
  || fail "the build step ran as '$(cat "$make_log")'"
written=$(find "$build_dir" -path "$build_dir/Testing" -prune -o -cnewer "$work/before-install" -print)
[ -z "$written" ] || fail "the install wrote into the build folder: $written"
[ -f "$record" ] || fail "the install wrote no record into lib/meridex"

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

# meridex(1) names the program's directory under the prefix installed to.
page=$(zcat "$root/share/man/man1/meridex.1.gz")
grep -qx '\.I /usr/lib/meridex/MERDX21.HLP' <<<"$page" || fail "meridex.1 does not name /usr/lib/meridex/MERDX21.HLP"
other=$work/other-prefix
(cd "$source_dir" && PATH="$work/bin:$PATH" DESTDIR=$other bash scripts/install.sh "$build_dir" /opt/mx > "$work/install.log" 2>&1) \
  || fail "the install into /opt/mx failed: $(tail -n 5 "$work/install.log")"
page=$(zcat "$other/opt/mx/share/man/man1/meridex.1.gz" 2>/dev/null || true)
grep -qx '\.I /opt/mx/lib/meridex/MERDX21.HLP' <<<"$page" || fail "meridex.1 installed into /opt/mx does not name /opt/mx/lib/meridex"
! grep -q '/usr/lib/meridex' <<<"$page" || fail "meridex.1 installed into /opt/mx names /usr/lib/meridex"
uninstall "$other" /opt/mx || fail "the uninstall from /opt/mx failed: $(tail -n 5 "$work/uninstall.log")"
[ -z "$(ls -A "$other")" ] || fail "uninstall from /opt/mx left: $(cd "$other" && find . -mindepth 1)"
: > "$make_log"

# Every file, link and directory the install made is in the record (the record aside).
while read -r entry; do
  [ "$entry" = "$record" ] && continue
  grep -qxF "${entry#$stage}" "$record" || fail "the record misses ${entry#$stage}"
done < <(find "$stage" -mindepth 1)

# An uninstall with another DESTDIR or PREFIX finds no record there: it refuses, says so, and
# removes nothing (a plain `make uninstall` after a staged install is such a case).
mkdir "$work/elsewhere"
before=$(stage_left)
for destdir_and_prefix in "$work/elsewhere|/usr" "$stage|/usr/local"; do
  IFS='|' read -r destdir prefix <<<"$destdir_and_prefix"
  if uninstall "$destdir" "$prefix"; then
    fail "an uninstall with DESTDIR=$destdir PREFIX=$prefix succeeded without a record"
  fi
  grep -q 'nothing to uninstall' "$work/uninstall.log" || fail "the refusal does not say why: $(cat "$work/uninstall.log")"
  grep -q 'DESTDIR=... PREFIX=...' "$work/uninstall.log" || fail "the refusal does not say what to give: $(cat "$work/uninstall.log")"
done
[ "$(stage_left)" = "$before" ] || fail "a refused uninstall removed files"

# A file of another package in a folder the install made keeps that folder and its parents.
touch "$root/share/applications/other.desktop"
stage_uninstall
[ "$(stage_left)" = "/usr /usr/share /usr/share/applications /usr/share/applications/other.desktop " ] \
  || fail "uninstall beside another package's file left: $(stage_left)"
rm -r "${stage:?}/usr"

# Into an empty stage, install and uninstall leave nothing at all; nor do two installs into the
# same place and one uninstall (the second install keeps what the first one recorded).
for installs in 1 2; do
  for _ in $(seq "$installs"); do stage_install; done
  stage_uninstall
  [ -z "$(stage_left)" ] || fail "uninstall after $installs install(s) left: $(stage_left)"
done

# A directory that was there before the install stays, even when left empty.
mkdir -p "$root/share/applications"
stage_install
stage_uninstall
[ "$(stage_left)" = "/usr /usr/share /usr/share/applications " ] \
  || fail "uninstall after an install into existing folders left: $(stage_left)"
rm -r "${stage:?}/usr"

# A record that names anything outside the prefix is refused whole: nothing is removed.
mkdir -p "$root/lib/meridex" "$stage/etc"
touch "$root/lib/meridex/meridex" "$stage/etc/passwd"
printf '%s\n' /usr/lib/meridex/meridex /etc/passwd /usr/lib/meridex > "$record"
before=$(stage_left)
if uninstall "$stage" /usr; then fail "an uninstall by a record naming /etc/passwd succeeded"; fi
grep -q "outside /usr" "$work/uninstall.log" || fail "the refusal of /etc/passwd does not say why: $(cat "$work/uninstall.log")"
[ "$(stage_left)" = "$before" ] || fail "a record naming /etc/passwd removed files: $(stage_left)"
rm -r "${stage:?}/usr" "${stage:?}/etc"

# As root, with a build folder of an ordinary user, the build step runs as that user: no file
# in the folder becomes root's. (A stand-in build folder: its install script installs nothing.)
if [ "$(id -u)" -eq 0 ] && id nobody > /dev/null 2>&1; then
  user_build=$work/user-build
  mkdir "$user_build"
  echo "# nothing to install" > "$user_build/cmake_install.cmake"
  chown -R nobody "$user_build"
  : > "$make_log"
  stage_install "$user_build"
  [ "$(cat "$make_log")" = "$(id -u nobody) --no-print-directory build BUILD_DIR=$user_build" ] \
    || fail "as root on a build folder of nobody, the build step ran as '$(cat "$make_log")'"
  [ -z "$(find "$user_build" ! -user nobody)" ] || fail "root's install left files of root in the user's build folder"
else
  echo "install layout: not root, so the build step under sudo is not tried"
fi

if [ "$failures" -eq 0 ]; then echo "install layout: all checks passed"; fi
exit "$failures"
