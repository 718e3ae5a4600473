#!/usr/bin/env bash
# Starts the clock. Until the window exists, this prints the window's texts instead.
set -euo pipefail
build_dir=${1:-build}
if [ -x "$build_dir/meridex" ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "meridex: no display to show the window on; '$build_dir/meridex-texts' prints what it would show." >&2
    exit 1
  fi
  exec "$build_dir/meridex"
fi
exec "$build_dir/meridex-texts"
