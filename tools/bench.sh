#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks in release mode and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/bootstrap.sh test
cmake --preset release >/dev/null
cmake --build --preset release
for b in build/release/bench/bench_*; do
  [[ -x $b ]] && "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
done
