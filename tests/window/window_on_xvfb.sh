#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: window_on_xvfb.sh GAME OUTDIR PYTHON
# Plays the game in a window on a 1280 x 1024 virtual display: it must open fitted to the display,
# stay at its minimum size when made smaller, follow a larger size, fill the display in fullscreen and
# come back, keep an F12 screenshot, and open again where it was left. The frames are kept in OUTDIR.
set -euo pipefail
game=$1 out=$2 python=$3
rm -rf "$out"
mkdir -p "$out/user"
export SDL_AUDIODRIVER=dummy
# The display's own libraries (D-Bus, the GL driver unloaded at exit) keep allocations the leak
# checker cannot name; the game's own memory is leak-checked by the headless tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"

cat >"$out/play.txt" <<SCRIPT
wait 20
screenshot $out/opened.png
window 200x300
wait 20
screenshot $out/below_minimum.png
window 800x960
wait 20
screenshot $out/larger.png
key f1
wait 5
screenshot $out/key_help.png
key escape
fullscreen
wait 30
screenshot $out/fullscreen.png
fullscreen
wait 30
screenshot $out/windowed_again.png
key f12
wait 5
SCRIPT
run() {
  xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --user-dir "$out/user" --script "$1" --frames "$2" \
    >"$out/$3.log" 2>&1 || { cat "$out/$3.log"; exit 1; }
}
run "$out/play.txt" 200 play
printf 'wait 20\nscreenshot %s/reopened.png\n' "$out" >"$out/reopen.txt"
run "$out/reopen.txt" 30 reopen

"$python" - "$out" <<'CHECK'
import json, pathlib, struct, sys
out = pathlib.Path(sys.argv[1])
def size(name):
    data = (out / name).read_bytes()
    return struct.unpack(">II", data[16:24])
expected = {
    "opened.png": (553, 984),          # the largest 9:16 that fits under a title bar
    "below_minimum.png": (288, 416),   # held at the minimum
    "larger.png": (800, 960),
    "fullscreen.png": (1280, 1024),    # the whole display, drawn at its size
    "windowed_again.png": (800, 960),
    "reopened.png": (800, 960),        # as it was left
}
failed = False
for name, (w, h) in expected.items():
    got = size(name)
    if abs(got[0] - w) > 2 or abs(got[1] - h) > 2:
        print(f"{name}: {got[0]} x {got[1]}, expected {w} x {h}")
        failed = True
shots = list((out / "user" / "screenshots").glob("quorvik-*.png"))
log = (out / "play.log").read_text()
if len(shots) != 1 or f"Screenshot saved to {shots[0]}" not in log:
    print("F12 kept", shots, "and said:", log)
    failed = True
prefs = json.loads((out / "user" / "preferences.json").read_text())
if prefs.get("WindowWidth") != 800 or prefs.get("WindowFullscreen") != 0:
    print("preferences:", prefs)
    failed = True
sys.exit(1 if failed else 0)
CHECK
