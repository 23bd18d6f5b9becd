#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything with warnings as errors under AddressSanitizer and UBSan, fuzzes every file
# reader for a bounded time, builds the game for the browser, runs every test (the browser's in headless
# Chromium among them), then soaks the game with random keypad presses: once as
# the content is, once with fights at every few steps (at both fight paces).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/bootstrap.sh test
cmake --preset ci >/dev/null
cmake --build --preset ci
tools/fuzz/run.sh 25
# The browser build and what drives it in headless Chromium; its tests run among the others (label web).
tools/web.sh
(cd tests/web && npm ci --no-audit --no-fund)
QUORVIK_WEB_REQUIRED=1 ctest --preset ci -j "$(nproc)"
tools/soak/run.sh --presses 40000 --seed 1
tools/soak/run.sh --presses 20000 --seed 2 --fight-chance 150
