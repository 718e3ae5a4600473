#!/usr/bin/env bash
# Runs every fuzz target in the given build folder for a bounded time each.
#   scripts/run_fuzzers.sh build-fuzz/fuzz 60
# Seeds come from fuzz/corpus/<target>/ and are only read; what the run learns goes to a
# working corpus in the build folder, and an input that fails is kept under
# <build>/artifacts/<target>/ and named in the output. Exit status 1 when any target failed.
set -euo pipefail
fuzz_dir=${1:?fuzz build folder}
seconds=${2:-60}
root="$(cd "$(dirname "$0")/.." && pwd)"
# Every save syncs to disk; on a memory file system that costs nothing, and the targets
# make their files under TMPDIR.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

# What the libraries under the targets lose for good before any input runs is not a finding.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/fuzz/leak_suppressions.txt:print_suppressions=0}"

targets=("$fuzz_dir"/*_fuzzer)
if [ ! -x "${targets[0]}" ]; then
  echo "run_fuzzers: no fuzz targets in $fuzz_dir" >&2
  exit 1
fi

status=0
for target in "${targets[@]}"; do
  name=$(basename "$target")
  seeds="$root/fuzz/corpus/$name"
  work="$fuzz_dir/corpus/$name"
  artifacts="$fuzz_dir/artifacts/$name"
  mkdir -p "$work" "$artifacts"
  echo "fuzz: $name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts/" \
      "$work" "$seeds" > "$fuzz_dir/$name.log" 2>&1; then
    tail -n 40 "$fuzz_dir/$name.log" >&2
    echo "fuzz: $name FAILED; the input is in $artifacts/" >&2
    status=1
  else
    grep -aE '^(stat::number_of_executed_units|Done)' "$fuzz_dir/$name.log" || true
  fi
done
exit $status
