#!/usr/bin/env bash
# The benchmarks need Google Benchmark beyond what the build and the tests install, and
# valgrind for the start-up instruction counts (callgrind).
set -euo pipefail
exec bash "$(dirname "$0")/../scripts/setup.sh" test libbenchmark-dev valgrind
