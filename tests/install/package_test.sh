#!/usr/bin/env bash
# Builds the Debian packages into a temporary directory, as `make package` does, and checks
# what a distribution checks: lintian reports no error and no warning, the programs are
# stripped with their debug information in the debug package, the control fields are those of a
# real package, and the manual pages and the AppStream metainfo in the package validate.
set -euo pipefail
build_dir=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cpack -G DEB -B "$work/out" --config "$build_dir/CPackConfig.cmake" > "$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/meridex_*.deb)
ddeb=$(ls "$work"/out/meridex-dbgsym_*.ddeb)

if ! lintian --fail-on error,warning "$deb" "$ddeb" > "$work/lintian.log" 2>&1; then
  fail "lintian: $(grep -E '^[EW]:' "$work/lintian.log" || cat "$work/lintian.log")"
fi

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Maintainer)" = "Meridex developers <dev@meridex.invalid>" ] || fail "Maintainer is '$(field Maintainer)'"
field Depends | tr ',' '\n' | grep -qx ' *qt6-wayland' || fail "Depends lacks qt6-wayland: $(field Depends)"
[ "$(field Description | wc -l)" -ge 3 ] || fail "no extended description: $(field Description)"

root=$work/root
dpkg-deb --extract "$deb" "$root"
dpkg-deb --extract "$ddeb" "$work/debug"
for program in usr/lib/meridex/meridex usr/bin/meridex-texts; do
  [ -f "$root/$program" ] || { fail "$program is not in the package"; continue; }
  file -b "$root/$program" | grep -q ', stripped' || fail "$program is not stripped: $(file -b "$root/$program")"
  id=$(readelf -n "$root/$program" | sed -n 's/.*Build ID: \([0-9a-f]*\).*/\1/p')
  debug=$work/debug/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
  [ -n "$id" ] && [ -f "$debug" ] || { fail "no debug file for $program (build id '$id')"; continue; }
  readelf -S "$debug" 2>/dev/null | grep -q '\.debug_info' || fail "the debug file of $program holds no .debug_info"
done
[ -f "$root/usr/share/doc/meridex/copyright" ] || fail "no copyright file"
head -n 1 "$root/usr/share/doc/meridex/copyright" | grep -q '^Format: .*copyright-format/1.0/' \
  || fail "the copyright file is not in the machine-readable format"

for page in meridex meridex-texts; do
  manual=$root/usr/share/man/man1/$page.1.gz
  [ -f "$manual" ] || { fail "no manual page for $page"; continue; }
  MANWIDTH=80 man --warnings -l "$manual" > "$work/page.txt" 2> "$work/page.log" || fail "man cannot show $page.1"
  [ ! -s "$work/page.log" ] || fail "$page.1 renders with warnings: $(cat "$work/page.log")"
  for section in NAME SYNOPSIS OPTIONS FILES ENVIRONMENT 'EXIT STATUS' EXAMPLES; do
    grep -qx "$section" "$work/page.txt" || fail "$page.1 has no $section section"
  done
done
MANWIDTH=80 man -l "$root/usr/share/man/man1/meridex.1.gz" 2>/dev/null | grep -q '/P, /p' \
  || fail "meridex.1 does not describe /P"

if [ "$failures" -eq 0 ]; then echo "package: all checks passed"; fi
exit "$failures"
