#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the game's icon for the desktop at the usual hicolor sizes.

Usage: make_app_icons.py [--out DIR] [--palette FILE]

Writes DIR/hicolor/NxN/apps/org.quorvik.Quorvik.png (default DIR: packaging/icons) for N in 16, 32,
48, 64, 128 and 256: the console icon of art_controls, enlarged by whole pixels.
"""

import argparse
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders

import art_controls
from palette import DEFAULT_PALETTE, REPO_ROOT, load_palette

DEFAULT_OUT = REPO_ROOT / "packaging" / "icons"
ICON_NAME = "org.quorvik.Quorvik.png"


def generate(out_dir, palette):
    written = []
    for size in art_controls.ICON_SIZES:
        path = pathlib.Path(out_dir) / "hicolor" / f"{size}x{size}" / "apps" / ICON_NAME
        path.parent.mkdir(parents=True, exist_ok=True)
        art_controls.console_icon(size).save(path, palette)
        written.append(path)
    return written


def main(argv=None):
    parser = argparse.ArgumentParser(description="Draw the desktop icons.")
    parser.add_argument("--out", default=str(DEFAULT_OUT), help="output folder")
    parser.add_argument("--palette", default=str(DEFAULT_PALETTE), help="palette JSON file")
    args = parser.parse_args(argv)
    for path in generate(args.out, load_palette(args.palette)):
        print(f"wrote {path}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
