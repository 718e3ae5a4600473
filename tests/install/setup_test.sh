#!/usr/bin/env bash
# scripts/setup.sh against stand-ins for id, dpkg-query, apt-get and sudo on the PATH (nothing
# is installed): which packages each set asks for, that apt-get waits for the package lock and
# asks no questions also through sudo, that its own lines go to a log and only its errors to the
# terminal, and that nothing is asked for when everything is there.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir "$work/bin"
# dpkg-query: a package is installed when it is listed in $work/installed.
cat > "$work/bin/dpkg-query" <<STUB
#!/bin/sh
package=\$(eval echo "\\\${\$#}")
grep -qx "\$package" "$work/installed" && printf 'install ok installed'
exit 0
STUB
# apt-get: records its arguments and the frontend it was given, talks as dpkg does, and fails
# when $work/apt-fails exists, with an error on standard error.
cat > "$work/bin/apt-get" <<STUB
#!/bin/sh
echo "\$*" >> "$work/apt.log"
echo "DEBIAN_FRONTEND=\${DEBIAN_FRONTEND-}" >> "$work/frontend.log"
echo "Selecting previously unselected package chatter."
if [ -e "$work/apt-fails" ]; then echo "E: Unable to locate package chatter" >&2; exit 100; fi
exit 0
STUB
# sudo: as sudo's env_reset does, the command gets none of the caller's variables.
printf '#!/bin/sh\nexec env -i PATH="$PATH" "$@"\n' > "$work/bin/sudo"
# id: an ordinary user when $work/not-root exists.
printf '#!/bin/sh\nif [ -e %s/not-root ] && [ "$1" = -u ]; then echo 1000; else exec /usr/bin/id "$@"; fi\n' "$work" > "$work/bin/id"
chmod 755 "$work/bin/"*

setup() { # installed-packages... -- setup arguments...
  : > "$work/installed"
  while [ "$1" != -- ]; do echo "$1" >> "$work/installed"; shift; done
  shift
  : > "$work/apt.log"
  : > "$work/frontend.log"
  rm -f "$work"/meridex-setup.*.log
  TMPDIR=$work PATH="$work/bin:$PATH" bash "$source_dir/scripts/setup.sh" "$@" > "$work/out.log" 2>&1
}
installs() { grep '^-o .* install ' "$work/apt.log" | tr ' ' '\n'; }

# What building and running need, and nothing of the tests' tools.
setup -- run || fail "setup.sh run failed: $(cat "$work/out.log")"
for package in cmake make g++ qt6-base-dev tzdata fonts-liberation2 fonts-noto-cjk gettext librsvg2-bin qt6-wayland; do
  installs | grep -qx "$package" || fail "setup.sh run does not install $package"
done
for package in libgtest-dev clang xvfb weston lintian imagemagick openbox appstream; do
  ! installs | grep -qx "$package" || fail "setup.sh run installs $package, which only the tests need"
done
# Both apt-get runs wait for the package lock.
[ "$(grep -c -- '-o DPkg::Lock::Timeout=600 ' "$work/apt.log")" = 2 ] \
  || fail "apt-get does not wait for the lock: $(cat "$work/apt.log")"

# The package's set: what building needs and what making and checking the package need, none
# of the tests' tools.
setup -- package || fail "setup.sh package failed: $(cat "$work/out.log")"
for package in cmake qt6-base-dev librsvg2-bin dpkg-dev file lintian; do
  installs | grep -qx "$package" || fail "setup.sh package does not install $package"
done
for package in libgtest-dev clang xvfb weston imagemagick openbox; do
  ! installs | grep -qx "$package" || fail "setup.sh package installs $package, which only the tests need"
done

# The tests' set has those and the tests' tools, not clang; the fuzz set has clang and libFuzzer;
# the default is the run set; further arguments are added.
setup -- test libbenchmark-dev || fail "setup.sh test failed: $(cat "$work/out.log")"
for package in cmake qt6-base-dev libgtest-dev xvfb weston lintian appstream libbenchmark-dev; do
  installs | grep -qx "$package" || fail "setup.sh test does not install $package"
done
! installs | grep -qx clang || fail "setup.sh test installs clang, which only the fuzz targets need"
setup -- fuzz || fail "setup.sh fuzz failed: $(cat "$work/out.log")"
for package in cmake qt6-base-dev clang libclang-rt-dev; do
  installs | grep -qx "$package" || fail "setup.sh fuzz does not install $package"
done
! installs | grep -qx libgtest-dev || fail "setup.sh fuzz installs the tests' tools"
setup -- || fail "setup.sh failed: $(cat "$work/out.log")"
! installs | grep -qx libgtest-dev || fail "setup.sh without a set installs the tests' tools"
installs | grep -qx qt6-base-dev || fail "setup.sh without a set does not install what building needs"

# Only what is missing is asked for, and nothing at all when nothing is.
setup cmake make -- run || fail "setup.sh run failed: $(cat "$work/out.log")"
! installs | grep -qxE 'cmake|make' || fail "setup.sh asks for installed packages: $(cat "$work/apt.log")"
all=$(sed -n '/^[A-Z]*_PACKAGES=(/,/^)/p' "$source_dir/scripts/setup.sh" | grep -v '[()]' | tr -s ' \n' '\n' | grep .)
# shellcheck disable=SC2086
setup $all -- test || fail "setup.sh test failed with everything installed: $(cat "$work/out.log")"
[ ! -s "$work/apt.log" ] || fail "setup.sh ran apt-get with everything installed: $(cat "$work/apt.log")"
[ ! -s "$work/out.log" ] || fail "setup.sh printed with everything installed: $(cat "$work/out.log")"

SETUP_LOCK_TIMEOUT=5 setup -- run || fail "setup.sh failed: $(cat "$work/out.log")"
grep -q -- '-o DPkg::Lock::Timeout=5 ' "$work/apt.log" || fail "SETUP_LOCK_TIMEOUT is not used: $(cat "$work/apt.log")"

# Root and an ordinary user through sudo alike: apt-get is told to ask nothing, dpkg's lines go
# to the log the set-up names and not to the terminal.
for who in root user; do
  if [ "$who" = user ]; then touch "$work/not-root"; fi
  setup -- run || fail "setup.sh as $who failed: $(cat "$work/out.log")"
  [ "$(sort -u "$work/frontend.log")" = "DEBIAN_FRONTEND=noninteractive" ] \
    || fail "as $who, apt-get ran with $(sort -u "$work/frontend.log" | tr '\n' ' ')"
  log=$(sed -n "s/.*apt-get's output: \([^)]*\)).*/\1/p" "$work/out.log")
  [ -n "$log" ] && grep -q "Selecting previously unselected" "$log" 2>/dev/null \
    || fail "as $who, the set-up names no log of apt-get's lines: $(cat "$work/out.log")"
  ! grep -q "Selecting previously unselected" "$work/out.log" || fail "as $who, dpkg's lines reach the terminal"
  grep -qx "setup: done" "$work/out.log" || fail "as $who, the set-up does not say it is done: $(cat "$work/out.log")"
done
rm "$work/not-root"

# A failure of apt-get fails the set-up, with apt-get's error on the terminal.
touch "$work/apt-fails"
if setup -- run; then fail "setup.sh succeeded although apt-get failed"; fi
grep -q "^E: Unable to locate package chatter" "$work/out.log" || fail "apt-get's error does not reach the terminal: $(cat "$work/out.log")"
grep -q "setup: apt-get failed" "$work/out.log" || fail "the set-up does not say apt-get failed: $(cat "$work/out.log")"
rm "$work/apt-fails"

if [ "$failures" -eq 0 ]; then echo "setup: all checks passed"; fi
exit "$failures"
