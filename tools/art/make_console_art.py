#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the console's pictures (bezel, keypad, keys, screen overlays, exit dialog) into PNG files.

Usage: make_console_art.py [--out DIR] [--palette FILE]

Output goes to data/art/console/ by default, in the colours of data/palette.json. The same input
always gives byte-identical files. The PNGs are the real assets: artists may edit them directly
in any editor afterwards (tools/art/check_palette.py keeps them honest). Running this script again
overwrites such edits, so only re-run it for pictures nobody has touched by hand.
"""

import argparse
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders

import art_controls
import art_frame
import art_screen
from palette import DEFAULT_PALETTE, REPO_ROOT, PaletteError, load_palette

DEFAULT_OUT = REPO_ROOT / "data" / "art" / "console"

PICTURES = {
    "pixel_white.png": art_frame.pixel_white,
    "display_bezel.png": art_frame.display_bezel,
    "keypad_housing.png": art_frame.keypad_housing,
    "button_up.png": art_controls.button_up,
    "button_down.png": art_controls.button_down,
    "button_inactive.png": art_controls.button_inactive,
    "scanlines.png": art_screen.scanlines,
    "screen_glass.png": art_screen.screen_glass,
    "scanline_switch_0.png": lambda: art_controls.scanline_switch(0),
    "scanline_switch_1.png": lambda: art_controls.scanline_switch(1),
    "scanline_switch_2.png": lambda: art_controls.scanline_switch(2),
    "exit_panel.png": art_controls.exit_panel,
    "exit_button.png": lambda: art_controls.exit_button(False),
    "exit_button_down.png": lambda: art_controls.exit_button(True),
    "window_icon.png": lambda: art_controls.console_icon(64),
}


def generate(out_dir, palette, names=None):
    """Writes the chosen pictures (all by default) and returns their paths."""
    out_dir = pathlib.Path(out_dir)
    out_dir.mkdir(parents=True, exist_ok=True)
    written = []
    for name in names or PICTURES:
        path = out_dir / name
        PICTURES[name]().save(path, palette)
        written.append(path)
    return written


def main(argv=None):
    parser = argparse.ArgumentParser(description="Draw the console pictures.")
    parser.add_argument("--out", default=str(DEFAULT_OUT), help="output folder")
    parser.add_argument("--palette", default=str(DEFAULT_PALETTE), help="palette JSON file")
    parser.add_argument("names", nargs="*", help="only these pictures (default: all)")
    args = parser.parse_args(argv)
    unknown = [n for n in args.names if n not in PICTURES]
    if unknown:
        parser.error(f"unknown picture(s): {', '.join(unknown)}; known: {', '.join(PICTURES)}")
    try:
        palette = load_palette(args.palette)
    except PaletteError as err:
        print(f"make_console_art: {err}", file=sys.stderr)
        return 2
    for path in generate(args.out, palette, args.names):
        print(f"wrote {path}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
