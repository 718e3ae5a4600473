#!/usr/bin/env bash
# `make install`: brings the build up to date, then installs it into DESTDIR/PREFIX and writes
# the install's record there (PREFIX/lib/meridex/install_manifest.txt, which `make uninstall`
# reads). The install step only reads the build folder.
#
# Run as root (sudo make install) on a build folder of another user, the build step runs as
# that user, so no file in it becomes root's; with no build folder yet, as the owner of the
# project folder. Root builds as root only what is root's own.
#
#   bash scripts/install.sh BUILD_DIR PREFIX      (DESTDIR from the environment)
set -euo pipefail
build_dir=$1
prefix=$2
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

if [ -z "$prefix" ]; then
  echo "make install: PREFIX is empty" >&2
  exit 2
fi

builder=$(id -u)
if [ "$builder" -eq 0 ]; then
  if [ -e "$build_dir" ]; then builder=$(stat -c %u "$build_dir"); else builder=$(stat -c %u .); fi
fi
if [ "$builder" -eq "$(id -u)" ]; then
  make --no-print-directory build BUILD_DIR="$build_dir"
else
  name=$(id -nu "$builder" 2>/dev/null) \
    || { echo "make install: the build folder's owner (uid $builder) has no name to build as" >&2; exit 1; }
  # The packages the build needs come first, as root; then the build, as its owner.
  bash scripts/setup.sh
  echo "make install: building as $name, the owner of $( [ -e "$build_dir" ] && echo "$build_dir" || echo "the project folder")"
  runuser -u "$name" -- make --no-print-directory build BUILD_DIR="$build_dir"
fi

cmake -DCMAKE_INSTALL_PREFIX="$prefix" -DMERIDEX_INSTALL_RECORD=ON -P "$build_dir/cmake_install.cmake"
