#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building and playing need (`bootstrap.sh play`, the default),
# or those and what the tests need as well (`bootstrap.sh test`); only the missing ones.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev nlohmann-json3-dev libpng-dev zlib1g-dev
)
if [[ ${1:-play} == test ]]; then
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
