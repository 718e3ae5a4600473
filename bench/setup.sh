#!/usr/bin/env bash
# The benchmarks need Google Benchmark beyond what the build and the tests install.
set -euo pipefail
exec bash "$(dirname "$0")/../scripts/setup.sh" libbenchmark-dev
