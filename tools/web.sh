#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game for the browser into build/web: installs emscripten and the rest through the bootstrap
# script, then builds the `web` preset. build/web is the whole site, static files only: serve it, e.g.
# `python3 -m http.server -d build/web 8000`, and open http://localhost:8000/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/bootstrap.sh web
# emscripten's JS optimiser finds Debian's acorn here.
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web
echo "web: built build/web/index.html"
