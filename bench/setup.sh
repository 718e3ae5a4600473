#!/usr/bin/env bash
# Installs the Debian packages that the benchmarks need beyond the build's own, and only
# those that are missing: Google Benchmark, and the X server and window manager that the
# start-up and idle figures run under. Prints what it installs.
set -euo pipefail

PACKAGES=(libbenchmark-dev xvfb xauth openbox)

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "bench setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "bench setup: done"
