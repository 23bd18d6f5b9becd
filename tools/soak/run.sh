#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game and the keypad soak under AddressSanitizer and UBSan (the ci preset) and soaks it:
#   tools/soak/run.sh                          20000 presses with seed 1
#   tools/soak/run.sh --minutes 10 --seed 7    a longer run, by the clock
# Any other quorvik_soak option passes through (--help lists them). A failure prints how to replay it.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset ci >/dev/null
cmake --build --preset ci --target quorvik quorvik_soak
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
args=("$@")
((${#args[@]})) || args=(--presses 20000 --seed 1)
exec build/ci/tools/soak/quorvik_soak "${args[@]}"
