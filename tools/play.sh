#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game in release mode, without the tests, and starts it; extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/bootstrap.sh play
cmake --preset play >/dev/null
cmake --build --preset play --target quorvik
exec build/play/quorvik "$@"
