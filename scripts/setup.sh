#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Meridex need,
# and only those that are missing. Prints what it installs. Arguments name further
# packages a particular target needs (the benchmarks add Google Benchmark).
set -euo pipefail

PACKAGES=(
  cmake make g++ pkg-config
  qt6-base-dev libgl-dev libxcb1-dev
  libgtest-dev libgmock-dev
  libcctz-dev tzdata
  clang
  fontconfig fonts-liberation2 fonts-dejavu-core fonts-urw-base35
  xvfb xauth x11-utils
  openbox xdotool imagemagick dbus-daemon at-spi2-core libglib2.0-bin python3 xclip
  qt6-wayland weston
  dpkg-dev file lintian man-db appstream librsvg2-bin
  "$@"
)

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "setup: done"
