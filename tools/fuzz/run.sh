#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets (the fuzz preset: clang, coverage, ASan, UBSan) and for each target
# replays the crashes kept in tools/fuzz/regressions/TARGET/, then fuzzes it for SECONDS (default 25)
# from a seed corpus of the game's own data and the hand-made cases in tools/fuzz/seeds/TARGET/.
#   tools/fuzz/run.sh [SECONDS] [TARGET...]     targets: nrbf scene tiled png mml sounds preferences
# FUZZ_JOBS targets fuzz side by side (default 2). A new crash stops with the target's report; keep
# the input it names as a regression case. Crashes awaiting a fix elsewhere are listed in
# tools/fuzz/regressions/awaiting-fix.txt.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-25}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(nrbf scene tiled png mml sounds preferences)
jobs=${FUZZ_JOBS:-2}
# A smaller quarantine keeps two sanitized fuzzers within a small machine's memory.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=64}

# The build's warnings are clang's view of code that GCC builds with -Werror; shown only on failure.
mkdir -p build
if ! cmake --preset fuzz >/dev/null || ! cmake --build --preset fuzz >build/fuzz-build.log 2>&1; then
  # A file-local name that clashes within a unity batch: build file by file, and say which to add to
  # the list in tools/fuzz/CMakeLists.txt.
  echo "fuzz: the unity build failed; building file by file (add the clashing file to tools/fuzz/CMakeLists.txt)"
  grep -E 'error:|FAILED' build/fuzz-build.log | head -n 20
  cmake --preset fuzz -DCMAKE_UNITY_BUILD=OFF >/dev/null
  cmake --build --preset fuzz >build/fuzz-build.log 2>&1 || { grep -E 'error:|FAILED' build/fuzz-build.log; exit 1; }
fi
bin=build/fuzz/tools/fuzz
out=build/fuzz/runs
rm -rf "$out"
mkdir -p "$out"

# Seeds: the game's files each target reads, then the hand-made cases.
seed_sources() {
  case $1 in
    scene) echo data/scenes ;;
    tiled) echo data/maps tests/runtime/fixtures/tiled ;;
    png) echo data/art ;;
    mml) echo data/audio/music data/audio/instruments.mml ;;
    sounds) echo data/audio/sounds.json ;;
  esac
  echo "tools/fuzz/seeds/$1"
}

make_corpus() {
  local target=$1 corpus=build/fuzz/corpus/$1
  mkdir -p "$corpus"
  for source in $(seed_sources "$target"); do
    [[ -e $source ]] || continue
    find "$source" -type f | while read -r file; do cp "$file" "$corpus/seed_${file//\//_}"; done
  done
  if [[ $target == nrbf ]] && command -v mcs >/dev/null && command -v mono >/dev/null; then
    mcs -nologo -out:build/fuzz/NrbfInterop.exe tests/nrbf/interop/*.cs
    mono build/fuzz/NrbfInterop.exe write "$corpus" >/dev/null
  fi
}

# Where a crash happened: from the report on, the first frame in the game's sources, else the broken
# property, else the sanitizer's summary.
crash_key() {
  local report
  report=$(awk '/==[0-9]+==ERROR|^  what\(\)|runtime error:|^fuzz: /{found=1} found' "$1")
  grep -m1 -oE '/src/[^ :]+:[0-9]+' <<<"$report" || grep -m1 -E '^fuzz: property' <<<"$report" ||
    grep -m1 -E '^SUMMARY' <<<"$report" || echo unknown
}

awaiting() { sed -n "s#^$1/\([^ ]*\).*#\1#p" tools/fuzz/regressions/awaiting-fix.txt; }

# One target: the kept crashes must pass (those awaiting a fix elsewhere are only reported), then
# fuzzing must find nothing new.
fuzz_target() {
  local target=$1 log=$out/$1.log corpus=build/fuzz/corpus/$1 fuzzer=$bin/$1_fuzz
  local regressions=tools/fuzz/regressions/$target
  local options=(-rss_limit_mb=2560 -malloc_limit_mb=2048 -timeout=20)
  local dict=()
  [[ -f tools/fuzz/dict/$target.dict ]] && dict=(-dict="tools/fuzz/dict/$target.dict")
  local kept=() known=() waiting
  waiting=$(awaiting "$target")
  if [[ -d $regressions ]]; then
    while read -r file; do
      if grep -qxF "$(basename "$file")" <<<"$waiting"; then
        if "$fuzzer" "${options[@]}" "$file" >"$out/$target.awaiting.log" 2>&1; then
          echo "note $target: $file passes now; take it off tools/fuzz/regressions/awaiting-fix.txt"
        else
          known+=("$(crash_key "$out/$target.awaiting.log")")
          echo "note $target: $file still fails, awaiting its fix (listed in awaiting-fix.txt)"
        fi
      else
        kept+=("$file")
      fi
    done < <(find "$regressions" -type f | sort)
  fi
  if ((${#kept[@]})) && ! "$fuzzer" "${options[@]}" "${kept[@]}" >"$out/$target.regressions.log" 2>&1; then
    echo "FAIL $target: a kept regression case fails again"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|fuzz:|  what|Running: )' "$out/$target.regressions.log" | head -n 10
    return 1
  fi
  make_corpus "$target"
  # A known crash stops libFuzzer; it starts again from the grown corpus until the time is used up.
  local result=ok runs=0 known_stops=0 start=$SECONDS left=$seconds
  while ((left > 0 && known_stops < 50)); do
    local status=0
    "$fuzzer" "$corpus" "${dict[@]}" "${options[@]}" -max_total_time="$left" -max_len=131072 -seed=$((1 + known_stops)) \
      -artifact_prefix="$out/$target-" -print_final_stats=1 >"$log" 2>&1 || status=$?
    local executed
    executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    runs=$((runs + ${executed:-0}))
    ((status == 0)) && break
    local key
    key=$(crash_key "$log")
    if ! ((${#known[@]})) || ! printf '%s\n' "${known[@]}" | grep -qxF "$key"; then
      echo "FAIL $target: see $log; keep the input it names as tools/fuzz/regressions/$target/<what it does>"
      grep -E '^(==[0-9]+==ERROR|SUMMARY|fuzz:|  what|artifact_prefix)' "$log" | head -n 10
      grep -m1 -A12 -E '^(==[0-9]+==ERROR|  what)' "$log" | grep -E ' in .*/(src|tools)/' | head -n 8
      return 1
    fi
    known_stops=$((known_stops + 1))
    result="$known_stops stops on known crashes awaiting their fix, last at $key"
    rm -f "$out/$target"-crash-* "$out/$target"-oom-* "$out/$target"-timeout-*
    left=$((seconds - (SECONDS - start)))
  done
  local corpus_size
  corpus_size=$(find "$corpus" -type f | wc -l)
  echo "ok   $target: ${#kept[@]} regression cases replayed, $runs executions in ${seconds} s, corpus $corpus_size ($result)"
}

status=0
running=0
for target in "${targets[@]}"; do
  fuzz_target "$target" >"$out/$target.result" 2>&1 &
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while ((running > 0)); do
  wait -n || status=1
  running=$((running - 1))
done
for target in "${targets[@]}"; do cat "$out/$target.result"; done
exit $status
