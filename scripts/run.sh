#!/usr/bin/env bash
# Starts the clock on the desktop. Without a display there is no window to show: say so in
# one line and point to the tool that prints the window's texts instead.
set -euo pipefail
build_dir=${1:-build}
shift $(( $# > 0 ? 1 : 0 ))
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "meridex: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); run '$build_dir/meridex-texts' to print what the window would show."
  exit 0
fi
exec "$build_dir/meridex" "$@"
