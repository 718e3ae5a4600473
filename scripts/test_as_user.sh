#!/usr/bin/env bash
# Runs the README's test command (`make test`) as an ordinary user, so that a test which only
# passes as root (root reads files of any mode) or as one particular account fails here. Must
# be started as root. Without USER it makes a new user for the run, with a home and a group of
# its own, and removes both at the end; a USER named must exist and is left as it is. The user
# gets a copy of the project's files in a fresh folder of its own, with its own HOME, TMPDIR and
# runtime folder, under umask TEST_UMASK (default 002, a desktop user's with a group of their
# own), and builds and tests there from scratch: nothing of it is written to this tree, and the
# folder goes when the run ends. Afterwards the run's TMPDIR and runtime folder must be empty
# and /tmp must hold nothing of the user's: every test removes what it writes.
#
#   sudo bash scripts/test_as_user.sh [USER]      JOBS=n sets the build's parallelism
set -euo pipefail
cd "$(dirname "$0")/.."
umask_of_run=${TEST_UMASK:-002}

if [ "$(id -u)" -ne 0 ]; then
  echo "test_as_user: must run as root (it runs the tests as another user)" >&2
  exit 2
fi

made_user=
work=
cleanup() {
  [ -z "$work" ] || rm -rf "$work"
  if [ -n "$made_user" ] && ! userdel --remove "$made_user" 2> /dev/null; then
    echo "test_as_user: the user $made_user could not be removed; its processes: $(ps -o pid=,args= -u "$made_user" | tr '\n' ';')" >&2
    exit 1
  fi
}
trap cleanup EXIT

if [ $# -gt 0 ]; then
  user=$1
  if [ "$(id -u "$user")" -eq 0 ]; then
    echo "test_as_user: '$user' is root" >&2
    exit 2
  fi
  # In /tmp, which every user may reach (root's TMPDIR may be a folder of root's own).
  work=$(mktemp -d "/tmp/meridex-as-$user.XXXXXX")
  chmod 755 "$work"
  mkdir "$work/home"
  home=$work/home
else
  user=meridex-test-$$
  useradd --create-home --user-group --shell /bin/bash --comment "Meridex test run" "$user"
  made_user=$user
  home=$(getent passwd "$user" | cut -d: -f6)
  work=$home/run
  mkdir "$work"
fi
group=$(id -gn "$user")
mkdir "$work/src" "$work/tmp" "$work/runtime"

# The project's files as the working tree has them (tracked and new, without what git ignores,
# so no build folder comes along).
git -c safe.directory='*' ls-files -z --cached --others --exclude-standard \
  | while IFS= read -r -d '' path; do [ -e "$path" ] || [ -L "$path" ] && printf '%s\0' "$path"; done \
  | tar --null --files-from=- -cf - | tar -xf - -C "$work/src"
chown -R "$user:$group" "$work" "$home"
chmod 700 "$work/runtime"

echo "test_as_user: make test as $user (umask $umask_of_run) in $work/src"
start=$(date +%s)
status=0
# No display, session bus or runtime folder of the caller: the tests start their own.
runuser -u "$user" -- env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u DBUS_SESSION_BUS_ADDRESS \
  -u XAUTHORITY -u CI -u MAKEFLAGS -u MFLAGS -u MAKELEVEL \
  HOME="$home" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/runtime" USER="$user" LOGNAME="$user" \
  bash -c 'umask "$1" && shift && exec "$@"' umask "$umask_of_run" \
  make -C "$work/src" --no-print-directory test ${JOBS:+JOBS=$JOBS} ${WERROR:+WERROR=$WERROR} || status=$?
echo "test_as_user: make test as $user ended with status $status after $(($(date +%s) - start)) s"

# What the tests left: their TMPDIR and runtime folder must be empty again, and nothing of the
# user's may be in /tmp.
left=$({ find "$work/tmp" "$work/runtime" -mindepth 1 -maxdepth 1
         find /tmp -mindepth 1 -maxdepth 1 -user "$user" ! -path "$work"; } 2> /dev/null || true)
if [ -n "$left" ]; then
  echo "test_as_user: the tests left these behind:" >&2
  echo "$left" >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
