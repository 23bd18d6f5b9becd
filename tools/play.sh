#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game in release mode and starts it; extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/bootstrap.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quorvik
exec build/release/quorvik "$@"
