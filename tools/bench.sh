#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks in release mode and runs them all (or those a --benchmark_filter names).
# QUORVIK_BENCH_CORE=6 pins them to that core, so that figures hold while other work runs.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/bootstrap.sh test
cmake --preset release >/dev/null
cmake --build --preset release
pin=()
if [[ -n ${QUORVIK_BENCH_CORE:-} ]]; then pin=(taskset -c "$QUORVIK_BENCH_CORE"); fi
for b in build/release/bench/bench_*; do
  [[ -x $b ]] && "${pin[@]}" "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
done
