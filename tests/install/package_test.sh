#!/usr/bin/env bash
# Builds the Debian packages into a temporary directory, as `make package` does, and checks
# what a distribution checks: two builds give the same bytes, lintian reports no error and no
# warning, the programs are hardened and stripped with their (compressed) debug information in
# the debug package, the control fields are those of a real package, and the manual pages, the
# desktop entry and the AppStream metainfo in the package validate.
#
# Usage: package_test.sh BUILD_DIR BUILD_TYPE. A package is made from an optimised build with
# debug information, RelWithDebInfo (as `make package` builds): in another build type the
# programs lack the debug information or the fortified calls checked here, so the test says so
# and exits 77, which ctest counts as skipped.
set -euo pipefail
build_dir=$(cd "$1" && pwd)
build_type=${2-}
if [ "$build_type" != RelWithDebInfo ]; then
  echo "package: skipped: packages are made from a RelWithDebInfo build (make package), and this build is ${build_type:-a plain build without a build type}: configure with -DCMAKE_BUILD_TYPE=RelWithDebInfo to check them"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Two package builds of the same build, at once, with no SOURCE_DATE_EPOCH of the caller's,
# one under the umask of a desktop user with a group of their own (002), one under the usual
# 022: the packages take their times from the last commit and their modes from the build, and
# come out byte for byte the same.
for run in 1 2; do
  (umask "$([ "$run" = 1 ] && echo 002 || echo 022)"
   exec env -u SOURCE_DATE_EPOCH cpack -G DEB -B "$work/out$run" --config "$build_dir/CPackConfig.cmake" > "$work/cpack$run.log" 2>&1) &
done
for run in 1 2; do
  wait -n || { cat "$work/cpack1.log" "$work/cpack2.log"; exit 1; }
done
deb=$(ls "$work"/out1/meridex_*.deb)
ddeb=$(ls "$work"/out1/meridex-dbgsym_*.ddeb)
for package in "$deb" "$ddeb"; do
  again=$work/out2/$(basename "$package")
  [ "$(sha256sum < "$package")" = "$(sha256sum < "$again" 2>/dev/null)" ] \
    || fail "two builds of $(basename "$package") differ (umask 002 and 022)"
done
# Every time in the package is that of the last commit (in a checkout; else the changelog's).
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
if epoch=$(git -c safe.directory='*' -C "$source_dir" log -1 --format=%ct 2>/dev/null); then :; else
  epoch=$(dpkg-parsechangelog -l "$source_dir/packaging/debian/changelog" -S Timestamp)
fi
times=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time --utc | awk '{ print $4 "T" $5 }' | sort -u)
[ "$times" = "$(date -u -d "@$epoch" '+%Y-%m-%dT%H:%M:%S')" ] || fail "the package's files carry the times $(echo $times), not $epoch"

# lintian keeps its scratch files in TMPDIR: here, the test's own folder.
if ! TMPDIR=$work lintian --fail-on error,warning "$deb" "$ddeb" > "$work/lintian.log" 2>&1; then
  fail "lintian: $(grep -E '^[EW]:' "$work/lintian.log" || cat "$work/lintian.log")"
fi

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Maintainer)" = "Meridex developers <dev@meridex.invalid>" ] || fail "Maintainer is '$(field Maintainer)'"
field Depends | tr ',' '\n' | grep -qx ' *qt6-wayland' || fail "Depends lacks qt6-wayland: $(field Depends)"
# A face for Chinese, Japanese and Korean characters: recommended, since a user who reads none
# of them does without it.
field Recommends | tr ',' '\n' | grep -qx ' *fonts-noto-cjk | fonts-wqy-microhei' \
  || fail "Recommends lacks a face for Chinese and Japanese: $(field Recommends)"
[ "$(field Description | wc -l)" -ge 3 ] || fail "no extended description: $(field Description)"

root=$work/root
dpkg-deb --extract "$deb" "$root"
dpkg-deb --extract "$ddeb" "$work/debug"
for program in usr/lib/meridex/meridex usr/bin/meridex-texts; do
  [ -f "$root/$program" ] || { fail "$program is not in the package"; continue; }
  file -b "$root/$program" | grep -q ', stripped' || fail "$program is not stripped: $(file -b "$root/$program")"
  # Debian's hardening: bind-now (and read-only relocations), the stack protector, fortified
  # calls, the C++ library's checks.
  # (Each listing is read whole before it is searched: grep -q would end the pipe early.)
  dynamic=$(readelf -d -W "$root/$program")
  symbols=$(readelf --dyn-syms -W "$root/$program")
  grep -q 'FLAGS.*BIND_NOW' <<<"$dynamic" || fail "$program is not linked with bind-now"
  grep -q 'GNU_RELRO' <<<"$(readelf -l -W "$root/$program")" || fail "$program has no read-only relocations"
  grep -q ' __stack_chk_fail@' <<<"$symbols" || fail "$program has no stack protector"
  grep -Eq ' __[a-z]+_chk@' <<<"$symbols" || fail "$program calls no fortified functions"
  grep -q '__glibcxx_assert_fail' <<<"$symbols" || fail "$program is built without the C++ library's checks (_GLIBCXX_ASSERTIONS)"
  # -fcf-protection begins every function with endbr64 (the crt files of Debian 12's C library
  # lack the property note, so the linked program carries none to look at instead).
  branch_targets=$(objdump -d "$root/$program" | grep -c $'\tendbr64' || true)
  [ "$branch_targets" -ge 100 ] || fail "$program has $branch_targets endbr64: not built with -fcf-protection"
  ! grep -q ' \.comment ' <<<"$(readelf -S -W "$root/$program")" || fail "$program has a .comment section"
  id=$(readelf -n "$root/$program" | sed -n 's/.*Build ID: \([0-9a-f]*\).*/\1/p')
  debug=$work/debug/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
  [ -n "$id" ] && [ -f "$debug" ] || { fail "no debug file for $program (build id '$id')"; continue; }
  # The debug sections are there, compressed (flag C), and name no folder of the build: no
  # string of them holds it (entries, line tables and string sections alike, searched in the
  # decompressed file, which is much faster than reading readelf's dump of them).
  info_flags=$(readelf -S -W "$debug" 2>/dev/null | awk '$2 == ".debug_info" { print $(NF-3) }')
  [ -n "$info_flags" ] || fail "the debug file of $program holds no .debug_info"
  case $info_flags in *C*) ;; *) fail "the debug sections of $program are not compressed (flags '$info_flags')" ;; esac
  objcopy --decompress-debug-sections "$debug" "$work/plain.debug" \
    || { fail "objcopy cannot decompress the debug file of $program"; continue; }
  for folder in "$source_dir" "$build_dir"; do
    ! grep -qaF "$folder" "$work/plain.debug" || fail "the debug information of $program names the build's folder $folder"
  done
done
[ ! -e "$root/usr/lib/meridex/install_manifest.txt" ] || fail "the package holds the record of a make install"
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
zcat "$root/usr/share/man/man1/meridex.1.gz" | grep -q '^\.I /usr/lib/meridex/MERDX21.HLP$' \
  || fail "meridex.1 does not name the package's program directory"

metainfo=$root/usr/share/metainfo/invalid.meridex.Meridex.metainfo.xml
if [ -f "$metainfo" ]; then
  appstreamcli validate --no-net "$metainfo" > "$work/appstream.log" 2>&1 || fail "metainfo: $(cat "$work/appstream.log")"
  grep -q '<launchable type="desktop-id">meridex.desktop</launchable>' "$metainfo" \
    || fail "the metainfo names no launchable meridex.desktop"
  [ -f "$root/usr/share/applications/meridex.desktop" ] || fail "the metainfo's desktop entry is not in the package"
  # It names no address or picture on a domain that never resolves: what it names must exist.
  ! grep -Eq '>[a-z]+://[^<]*\.(invalid|example|test|localhost)[/<]' "$metainfo" \
    || fail "the metainfo names an address that does not exist: $(grep -E '\.(invalid|example|test|localhost)[/<]' "$metainfo")"
  # Its licence names every licence the copyright file gives what the package carries.
  licence=$(sed -n 's:.*<project_license>\(.*\)</project_license>.*:\1:p' "$metainfo")
  # A License line may join several with "and" or "or", as the copyright format writes them.
  for given in $(sed -n 's/^License: //p' "$root/usr/share/doc/meridex/copyright" | tr ' ' '\n' \
      | grep -Evx 'and|or|' | sort -u); do
    [ "$given" = Expat ] && given=MIT # the copyright format's name for the MIT licence
    grep -Eq "(^| )$given( |$)" <<<"$licence" || fail "the metainfo's project_license '$licence' lacks $given"
  done
  for control in keyboard pointing; do
    grep -q "<control>$control</control>" "$metainfo" || fail "the metainfo does not say it supports $control"
  done
else
  fail "no AppStream metainfo in usr/share/metainfo"
fi

# The desktop entry validates, and a menu search in the languages of the places' countries
# that users are likely to type in finds it: each has its own name, comment and keywords.
desktop=$root/usr/share/applications/meridex.desktop
if [ -f "$desktop" ]; then
  desktop-file-validate "$desktop" > "$work/desktop.log" 2>&1 || fail "desktop entry: $(cat "$work/desktop.log")"
  for language in de fr es pt it ja zh_CN zh_TW ru; do
    for key in GenericName Comment Keywords; do
      value=$(sed -n "s/^$key\[$language\]=//p" "$desktop")
      english=$(sed -n "s/^$key=//p" "$desktop")
      [ -n "$value" ] && [ "$value" != "$english" ] || fail "the desktop entry has no $key in $language"
    done
  done
else
  fail "no desktop entry in usr/share/applications"
fi

# Every size of the icon is the same picture: scaled down to 16 pixels, each is close to the
# 48-pixel art scaled alike (the same picture mirrored is about 0.14 away, these about 0.05); and
# the sizes above 48 are drawn at their size (many shades at the edges), not pixels blown up. The
# 16-pixel art is drawn for its size, with thicker lines, so it is left out of the likeness.
icons=$root/usr/share/icons/hicolor
art=$icons/48x48/apps/meridex.png
[ -f "$icons/scalable/apps/meridex.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
  icon=$icons/${size}x${size}/apps/meridex.png
  [ -f "$icon" ] || { fail "no ${size}x${size} icon"; continue; }
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon measures $(identify -format '%wx%h' "$icon")"
  [ -f "$art" ] || continue
  if [ "$size" -ne 16 ]; then
    convert "$art" -background white -flatten -resize 16x16! "$work/art.png"
    convert "$icon" -background white -flatten -resize 16x16! "$work/scaled.png"
    # compare prints the normalised distance in brackets, and exits 1 when the images differ at all.
    distance=$(compare -metric RMSE "$work/scaled.png" "$work/art.png" null: 2>&1 | sed -n 's/.*(\([0-9.e-]*\)).*/\1/p' || true)
    awk -v d="$distance" 'BEGIN { exit !(d != "" && d + 0 < 0.08) }' \
      || fail "the ${size}x${size} icon is not the 48-pixel picture (distance '$distance')"
  fi
  if [ "$size" -gt 48 ]; then
    colours=$(identify -format '%k' "$icon")
    [ "$colours" -gt 64 ] || fail "the ${size}x${size} icon has $colours colours: enlarged pixel art?"
  fi
done

if [ "$failures" -eq 0 ]; then echo "package: all checks passed"; fi
exit "$failures"
