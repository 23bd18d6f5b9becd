#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything with warnings as errors under AddressSanitizer and UBSan, fuzzes the save-file
# reader for a bounded time, then runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/bootstrap.sh
cmake --preset ci >/dev/null
cmake --build --preset ci
tools/fuzz/run.sh 60
ctest --preset ci
