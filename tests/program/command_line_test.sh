#!/usr/bin/env bash
# Runs the built meridex with command lines that need no window: --help (or -h) and --version
# answer on standard output with status 0 (a failed write is told, with status 1), and a start
# without a usable display ends with one line on standard error and status 1 instead of the
# toolkit's abort. Nothing may be written to the
# configuration directory on the way.
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# what | environment | arguments | status | standard output starts | standard error holds
cases=(
  "help|-|--help|0|Usage: meridex [/P]|"
  "version|-|--version|0|meridex 2.1|"
  "short help|-|-h|0|Usage: meridex [/P]|"
  "help with a display named|DISPLAY=:0|--help|0|Usage: meridex [/P]|"
  "no display at all|-||1||meridex: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"
  "private mode without a display|-|/P|1||meridex: no display"
  "help among other arguments is no help|-|--help /P|1||meridex: no display"
  "X11 chosen, no X server named|QT_QPA_PLATFORM=xcb|/p|1||no display for QT_QPA_PLATFORM 'xcb' (DISPLAY is not set)"
  "an X server that is not there|DISPLAY=:997|-|1||meridex: cannot open the display: could not connect to display :997"
)

for row in "${cases[@]}"; do
  IFS='|' read -r what environment arguments status out error <<<"$row"
  settings=$scratch/config
  mkdir -p "$settings"
  variables=(-u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM
    "XDG_CONFIG_HOME=$settings" "HOME=$scratch" "XDG_RUNTIME_DIR=$scratch" "TMPDIR=$scratch")
  [ "$environment" = "-" ] || variables+=("$environment")
  words=()
  [ "$arguments" = "-" ] || read -r -a words <<<"$arguments"
  set +e
  env "${variables[@]}" timeout 20 "$program" "${words[@]}" >"$scratch/out" 2>"$scratch/error"
  actual=$?
  set -e
  [ "$actual" = "$status" ] || fail "$what: status $actual, expected $status ($(head -c 300 "$scratch/error"))"
  [ "$(head -c ${#out} "$scratch/out")" = "$out" ] || fail "$what: standard output begins '$(head -n 1 "$scratch/out")'"
  if [ "$status" = 0 ]; then
    [ ! -s "$scratch/error" ] || fail "$what: wrote to standard error: $(cat "$scratch/error")"
  else
    [ ! -s "$scratch/out" ] || fail "$what: wrote to standard output: $(cat "$scratch/out")"
    [ "$(wc -l <"$scratch/error")" = 1 ] || fail "$what: not one line on standard error: $(cat "$scratch/error")"
    grep -qF -- "$error" "$scratch/error" || fail "$what: standard error '$(cat "$scratch/error")' lacks '$error'"
  fi
  [ -z "$(ls -A "$settings")" ] || fail "$what: wrote $(ls -A "$settings") into the configuration directory"
  rm -rf "$settings"
done

# The version is one line, in the form meridex-texts gives too: the program's name and the version.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)
[ "$version" = "meridex 2.1" ] || fail "--version printed '$version'"

# Help or version that cannot be written (a full disk) is told on standard error, status 1.
for option in --help -h --version; do
  set +e
  env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$scratch/config" HOME="$scratch" \
    timeout 20 "$program" "$option" > /dev/full 2> "$scratch/error"
  actual=$?
  set -e
  [ "$actual" = 1 ] || fail "$option into a full output: status $actual, expected 1"
  [ "$(cat "$scratch/error")" = "meridex: cannot write to standard output: No space left on device" ] \
    || fail "$option into a full output: standard error '$(cat "$scratch/error")'"
done

if [ "$failures" -eq 0 ]; then echo "command line: all checks passed"; fi
exit "$failures"
