#!/usr/bin/env bash
# `make uninstall`: removes what `make install` recorded in PREFIX/lib/meridex/install_manifest.txt
# (under DESTDIR): every file, then the record, then every directory the installs created
# when it is left empty (a directory holding files of something else stays). It needs the
# DESTDIR and PREFIX of the install it undoes, and no build folder.
#
#   DESTDIR=/tmp/stage bash scripts/uninstall.sh /usr
set -euo pipefail
prefix=${1:-}
destdir=${DESTDIR:-}

refuse() { echo "make uninstall: $*" >&2; exit 1; }
[ -n "$prefix" ] || refuse "no PREFIX given: make uninstall DESTDIR=... PREFIX=..."
case $prefix in /*) ;; *) refuse "PREFIX '$prefix' is not an absolute path" ;; esac
prefix=$(realpath -m -s "$prefix")
[ "$prefix" != / ] || refuse "PREFIX is /"
record=$destdir$prefix/lib/meridex/install_manifest.txt
if [ ! -f "$record" ]; then
  refuse "nothing to uninstall: no record of a make install at $record
Give the DESTDIR and PREFIX that the install was given: make uninstall DESTDIR=... PREFIX=..."
fi

# Only paths under the prefix (or the folders above it that the install made) are ever
# removed: a record that names anything else is refused whole, before anything goes.
mapfile -t entries < "$record"
for entry in "${entries[@]}"; do
  [ -n "$entry" ] || continue
  case /$entry/ in */../* | */./*) refuse "$record names '$entry': nothing removed." ;; esac
  case $entry/ in
    "$prefix"/*) ;;
    /*) case $prefix/ in "$entry"/*) ;; *) refuse "$record names '$entry', outside $prefix: nothing removed." ;; esac ;;
    *) refuse "$record names '$entry', outside $prefix: nothing removed." ;;
  esac
done

directories=()
for entry in "${entries[@]}"; do
  [ -n "$entry" ] || continue
  path=$destdir$entry
  if [ -d "$path" ] && [ ! -L "$path" ]; then
    directories+=("$path")
  elif [ -e "$path" ] || [ -L "$path" ]; then
    echo "-- Removing $path"
    rm -f -- "$path"
  fi
done
rm -f -- "$record"
# The record lists them deepest first.
for directory in "${directories[@]}"; do
  if [ -z "$(ls -A -- "$directory")" ]; then
    echo "-- Removing $directory"
    rmdir -- "$directory"
  else
    echo "-- Keeping $directory: it holds other files"
  fi
done
