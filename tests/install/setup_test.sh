#!/usr/bin/env bash
# scripts/setup.sh against stand-ins for dpkg-query, apt-get and sudo on the PATH (nothing is
# installed): which packages each set asks for, that apt-get waits for the package lock, and
# that nothing is asked for when everything is there.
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
printf '#!/bin/sh\necho "$*" >> %s/apt.log\n' "$work" > "$work/bin/apt-get"
printf '#!/bin/sh\nexec "$@"\n' > "$work/bin/sudo"
chmod 755 "$work/bin/"*

setup() { # installed-packages... -- setup arguments...
  : > "$work/installed"
  while [ "$1" != -- ]; do echo "$1" >> "$work/installed"; shift; done
  shift
  : > "$work/apt.log"
  PATH="$work/bin:$PATH" bash "$source_dir/scripts/setup.sh" "$@" > "$work/out.log" 2>&1
}
installs() { grep '^-o .* install ' "$work/apt.log" | tr ' ' '\n'; }

# What building and running need, and nothing of the tests' tools.
setup -- run || fail "setup.sh run failed: $(cat "$work/out.log")"
for package in cmake make g++ qt6-base-dev libcctz-dev fonts-liberation2 librsvg2-bin qt6-wayland; do
  installs | grep -qx "$package" || fail "setup.sh run does not install $package"
done
for package in libgtest-dev clang xvfb weston lintian imagemagick openbox appstream; do
  ! installs | grep -qx "$package" || fail "setup.sh run installs $package, which only the tests need"
done
# Both apt-get runs wait for the package lock.
[ "$(grep -c -- '-o DPkg::Lock::Timeout=600 ' "$work/apt.log")" = 2 ] \
  || fail "apt-get does not wait for the lock: $(cat "$work/apt.log")"

# The tests' set has both; the default is the run set; further arguments are added.
setup -- test libbenchmark-dev || fail "setup.sh test failed: $(cat "$work/out.log")"
for package in cmake qt6-base-dev libgtest-dev clang xvfb weston lintian libbenchmark-dev; do
  installs | grep -qx "$package" || fail "setup.sh test does not install $package"
done
setup -- || fail "setup.sh failed: $(cat "$work/out.log")"
! installs | grep -qx libgtest-dev || fail "setup.sh without a set installs the tests' tools"
installs | grep -qx qt6-base-dev || fail "setup.sh without a set does not install what building needs"

# Only what is missing is asked for, and nothing at all when nothing is.
setup cmake make -- run || fail "setup.sh run failed: $(cat "$work/out.log")"
! installs | grep -qxE 'cmake|make' || fail "setup.sh asks for installed packages: $(cat "$work/apt.log")"
all=$(sed -n '/^RUN_PACKAGES=(/,/^)/p; /^TEST_PACKAGES=(/,/^)/p' "$source_dir/scripts/setup.sh" | grep -v '[()]' | tr -s ' \n' '\n' | grep .)
# shellcheck disable=SC2086
setup $all -- test || fail "setup.sh test failed with everything installed: $(cat "$work/out.log")"
[ ! -s "$work/apt.log" ] || fail "setup.sh ran apt-get with everything installed: $(cat "$work/apt.log")"
[ ! -s "$work/out.log" ] || fail "setup.sh printed with everything installed: $(cat "$work/out.log")"

SETUP_LOCK_TIMEOUT=5 setup -- run || fail "setup.sh failed: $(cat "$work/out.log")"
grep -q -- '-o DPkg::Lock::Timeout=5 ' "$work/apt.log" || fail "SETUP_LOCK_TIMEOUT is not used: $(cat "$work/apt.log")"

if [ "$failures" -eq 0 ]; then echo "setup: all checks passed"; fi
exit "$failures"
