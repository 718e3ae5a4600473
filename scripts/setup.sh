#!/usr/bin/env bash
# Installs the Debian packages that Meridex needs, and only those that are missing. Prints
# what it installs; apt-get's and dpkg's own lines go to a log it names, their errors to the
# terminal too. It needs no make, so on a machine with only git `bash scripts/setup.sh`
# brings make too.
#
#   bash scripts/setup.sh [run | package | test | fuzz] [PACKAGE...]
#
# "run" (the default): what building and running the program need (make run, make build,
# make install). "package": those and what making the Debian packages and checking them with
# lintian need (make package). "test": those and what the tests need, the package's test
# among them (make test, make e2e, make asan). "fuzz": what building and running need, and
# clang with its libFuzzer (only recommended by clang) for the fuzz targets (make fuzz). Further arguments name further packages a particular
# target needs (the benchmarks add Google Benchmark).
#
# When another program holds the package manager's lock (an update running in the
# background), it waits for it, up to SETUP_LOCK_TIMEOUT seconds (default 600).
set -euo pipefail

set_name=run
case ${1-} in
  run | package | test | fuzz) set_name=$1; shift ;;
esac

# One package a line or a few; each set adds its list to those of the sets it builds on.
RUN_PACKAGES=(
  cmake make g++ pkg-config
  qt6-base-dev libgl-dev libxcb1-dev
  tzdata
  fontconfig fonts-liberation2
  fonts-noto-cjk
  gettext
  librsvg2-bin
  qt6-wayland
)
PACKAGE_PACKAGES=(
  dpkg-dev file lintian
)
TEST_PACKAGES=(
  libgtest-dev libgmock-dev
  fonts-dejavu-core fonts-urw-base35
  xvfb xauth x11-utils
  openbox xdotool imagemagick dbus-daemon at-spi2-core libglib2.0-bin python3 xclip x11-xkb-utils libfaketime
  weston
  orca
  man-db appstream desktop-file-utils
)
FUZZ_PACKAGES=(
  clang libclang-rt-dev
)

PACKAGES=("${RUN_PACKAGES[@]}")
case $set_name in
  package) PACKAGES+=("${PACKAGE_PACKAGES[@]}") ;;
  test) PACKAGES+=("${PACKAGE_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  fuzz) PACKAGES+=("${FUZZ_PACKAGES[@]}") ;;
esac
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

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo > /dev/null; then
    echo "setup: these packages are missing and sudo is not installed; as root run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi
log=$(mktemp "${TMPDIR:-/tmp}/meridex-setup.XXXXXX.log")
echo "setup: installing ${missing[*]} (apt-get's output: $log)"
# sudo keeps no variable of the caller's (env_reset), so the frontend is set for apt-get itself:
# without it debconf would ask questions, or warn that it cannot.
apt=("${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o "DPkg::Lock::Timeout=${SETUP_LOCK_TIMEOUT:-600}")
# Standard output to the log; errors to the log and the terminal.
if ! { "${apt[@]}" update -qq && "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"; } \
    >> "$log" 2> >(tee -a "$log" >&2); then
  echo "setup: apt-get failed; its whole output is in $log" >&2
  exit 1
fi
echo "setup: done"
