#!/usr/bin/env bash
# Installs the Debian packages that Meridex needs, and only those that are missing. Prints
# what it installs. It needs no make, so on a machine with only git `bash scripts/setup.sh`
# brings make too.
#
#   bash scripts/setup.sh [run | test] [PACKAGE...]
#
# "run" (the default): what building and running the program need (make run, make build,
# make install). "test": those and what the tests, the sanitizer and fuzz builds and the
# package need (make test, make e2e, make asan, make fuzz, make package). Further arguments
# name further packages a particular target needs (the benchmarks add Google Benchmark).
#
# When another program holds the package manager's lock (an update running in the
# background), it waits for it, up to SETUP_LOCK_TIMEOUT seconds (default 600).
set -euo pipefail

set_name=run
if [ $# -gt 0 ] && { [ "$1" = run ] || [ "$1" = test ]; }; then
  set_name=$1
  shift
fi

RUN_PACKAGES=(
  cmake make g++ pkg-config
  qt6-base-dev libgl-dev libxcb1-dev
  libcctz-dev tzdata
  fontconfig fonts-liberation2
  librsvg2-bin
  qt6-wayland
)
TEST_PACKAGES=(
  libgtest-dev libgmock-dev
  clang
  fonts-dejavu-core fonts-urw-base35
  xvfb xauth x11-utils
  openbox xdotool imagemagick dbus-daemon at-spi2-core libglib2.0-bin python3 xclip x11-xkb-utils
  weston
  orca
  dpkg-dev file lintian man-db appstream desktop-file-utils
)

PACKAGES=("${RUN_PACKAGES[@]}")
if [ "$set_name" = test ]; then
  PACKAGES+=("${TEST_PACKAGES[@]}")
fi
PACKAGES+=("$@")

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
  if ! command -v sudo > /dev/null; then
    echo "setup: these packages are missing and sudo is not installed; as root run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
lock_wait=(-o "DPkg::Lock::Timeout=${SETUP_LOCK_TIMEOUT:-600}")
"${sudo_cmd[@]}" apt-get "${lock_wait[@]}" update -qq
"${sudo_cmd[@]}" apt-get "${lock_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
echo "setup: done"
