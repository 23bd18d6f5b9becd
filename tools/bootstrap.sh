#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building and playing need (`bootstrap.sh play`, the default),
# those and what the tests need as well (`bootstrap.sh test`, which builds and plays the browser build
# too), or what the browser build alone needs (`bootstrap.sh web`); only the missing ones.
set -euo pipefail

kind=${1:-play}
packages=(cmake ninja-build pkg-config nlohmann-json3-dev)
if [[ $kind != web ]]; then
  packages+=(g++ libsdl2-dev libpng-dev zlib1g-dev)
fi
if [[ $kind == web || $kind == test ]]; then
  # emscripten's JS optimiser needs acorn; stb_image decodes the pictures in the browser.
  packages+=(emscripten node-acorn libstb-dev)
fi
if [[ $kind == test ]]; then
  # The browser tests: Chromium driven from Node (a Node already installed, as from another source, will do).
  packages+=(chromium)
  command -v node >/dev/null || packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
  packages+=(
    clang python3 libgtest-dev libgmock-dev libbenchmark-dev
    mono-mcs mono-runtime
    xvfb xauth desktop-file-utils appstream
    dpkg-dev file lintian
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "bootstrap: installing ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
