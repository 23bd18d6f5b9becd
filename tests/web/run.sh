#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the browser tests: run.sh NATIVE_PROGRAM WEB_BUILD_FOLDER SCREENSHOT_FOLDER. Without the web build,
# Chromium or the npm packages the tests are skipped (exit 77), unless QUORVIK_WEB_REQUIRED=1 (as
# tools/test.sh sets), which makes any of them missing a failure.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
native="$1" web="$2" out="$3"
chromium="${QUORVIK_CHROMIUM:-/usr/bin/chromium}"

missing=""
[[ -f "$web/quorvik.js" && -f "$web/index.html" ]] || missing="the web build ($web: tools/web.sh makes it)"
[[ -x "$chromium" ]] || missing="Chromium ($chromium)"
[[ -d "$here/node_modules/puppeteer-core" ]] || missing="puppeteer-core (npm ci in $here)"
if [[ -n "$missing" ]]; then
  echo "web tests: no $missing"
  [[ "${QUORVIK_WEB_REQUIRED:-0}" == 1 ]] && exit 1
  exit 77
fi

rm -rf "$out"
mkdir -p "$out"
export QUORVIK_NATIVE="$native" QUORVIK_WEB="$web" QUORVIK_WEB_OUT="$out" QUORVIK_CHROMIUM="$chromium"
export QUORVIK_DATA="$here/../../data"
cd "$here"
node --test --test-reporter=spec browser_test.mjs
echo "web tests: screenshots in $out"
