#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the nrbf reader's libFuzzer target with clang and fuzzes it for SECONDS (default 60).
# Seeds are the interop program's BinaryFormatter samples when Mono is there.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
out=build/fuzz
rm -rf "$out/obj"
mkdir -p "$out/corpus" "$out/obj"
flags=(-std=c++20 -O1 -g -fsanitize=address,undefined -fno-sanitize-recover=undefined -Isrc)
export out
printf '%s\n' src/nrbf/*.cpp tools/fuzz/nrbf_fuzz.cpp |
  xargs -P 8 -I{} sh -c 'clang++ "$@" -fsanitize=fuzzer-no-link -c {} -o "$out/obj/$(basename {} .cpp).o"' _ "${flags[@]}"
clang++ "${flags[@]}" -fsanitize=fuzzer "$out"/obj/*.o -o "$out/nrbf_fuzz"
if command -v mcs >/dev/null && command -v mono >/dev/null; then
  mcs -nologo -out:"$out/NrbfInterop.exe" tests/nrbf/interop/*.cs
  mono "$out/NrbfInterop.exe" write "$out/corpus"
fi
# Crashing inputs land in build/fuzz; on failure the log's end shows the sanitizer's report.
if "$out/nrbf_fuzz" "$out/corpus" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=10 \
  -artifact_prefix="$out/" -print_final_stats=1 >"$out/fuzz.log" 2>&1; then
  grep -E '^(Done|stat::)' "$out/fuzz.log"
else
  tail -n 80 "$out/fuzz.log"
  exit 1
fi
