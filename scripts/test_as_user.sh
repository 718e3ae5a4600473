#!/usr/bin/env bash
# Runs the README's test command (`make test`) as an ordinary user, so that a test which only
# passes as root (root reads files of any mode) fails here. Must be started as root; the user
# (default nobody) gets a copy of the project's files in a fresh folder of its own, with its
# own HOME and TMPDIR, and builds and tests there from scratch: nothing of it is written to
# this tree, and the folder goes when the run ends.
#
#   sudo bash scripts/test_as_user.sh [USER]      JOBS=n sets the build's parallelism
set -euo pipefail
user=${1:-nobody}
cd "$(dirname "$0")/.."

if [ "$(id -u)" -ne 0 ]; then
  echo "test_as_user: must run as root (it runs the tests as '$user')" >&2
  exit 2
fi
if [ "$(id -u "$user")" -eq 0 ]; then
  echo "test_as_user: '$user' is root" >&2
  exit 2
fi
group=$(id -gn "$user")

# In /tmp, which every user may reach (root's TMPDIR may be a folder of root's own).
work=$(mktemp -d "/tmp/meridex-as-$user.XXXXXX")
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir "$work/src" "$work/home" "$work/tmp" "$work/runtime"

# The project's files as the working tree has them (tracked and new, without what git ignores,
# so no build folder comes along).
git -c safe.directory='*' ls-files -z --cached --others --exclude-standard \
  | while IFS= read -r -d '' path; do [ -e "$path" ] || [ -L "$path" ] && printf '%s\0' "$path"; done \
  | tar --null --files-from=- -cf - | tar -xf - -C "$work/src"
chown -R "$user:$group" "$work/src" "$work/home" "$work/tmp" "$work/runtime"
chmod 700 "$work/runtime"

echo "test_as_user: make test as $user in $work/src"
start=$(date +%s)
status=0
# No display, session bus or runtime folder of the caller: the tests start their own.
runuser -u "$user" -- env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u DBUS_SESSION_BUS_ADDRESS \
  -u XAUTHORITY -u CI -u MAKEFLAGS -u MFLAGS -u MAKELEVEL \
  HOME="$work/home" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/runtime" USER="$user" LOGNAME="$user" \
  make -C "$work/src" --no-print-directory test ${JOBS:+JOBS=$JOBS} ${WERROR:+WERROR=$WERROR} || status=$?
echo "test_as_user: make test as $user ended with status $status after $(($(date +%s) - start)) s"
exit "$status"
