#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks that every PNG under the given folders keeps to the game's palette.

Usage: check_palette.py [--palette FILE] [--limit N] PATH...

A pixel passes when it is fully transparent (alpha 0) or exactly one of the palette's colours
with alpha 255. Each offending pixel is printed as "file: pixel (x, y) is #rrggbbaa"; unreadable
PNGs are reported too. Exit status: 0 all clean, 1 offenders found, 2 bad arguments or palette.
"""

import argparse
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders

from palette import DEFAULT_PALETTE, PaletteError, load_palette
from pngio import PngError, read_png


def find_pngs(paths):
    """PNG files named directly or found below the given folders, in a stable order."""
    found = []
    for path in map(pathlib.Path, paths):
        if path.is_dir():
            found += sorted(p for p in path.rglob("*") if p.is_file() and p.suffix.lower() == ".png")
        else:
            found.append(path)
    return found


def offenders(image, palette):
    """Yields (x, y, rgba) for each pixel that is neither transparent nor a palette colour."""
    for y in range(image.height):
        for x in range(image.width):
            rgba = image.pixel(x, y)
            if not palette.allows(rgba):
                yield x, y, rgba


def check_file(path, palette, limit, out):
    """Reports one file's problems to `out`; returns the number of problems found."""
    try:
        image = read_png(path)
    except (OSError, PngError) as err:
        print(f"{path}: cannot read: {err}", file=out)
        return 1
    count = 0
    for x, y, rgba in offenders(image, palette):
        count += 1
        if not limit or count <= limit:
            print(f"{path}: pixel ({x}, {y}) is #{bytes(rgba).hex()}", file=out)
    if limit and count > limit:
        print(f"{path}: ... {count - limit} more offending pixels", file=out)
    return count


def main(argv=None, out=sys.stdout):
    parser = argparse.ArgumentParser(description="Check PNG files against the game palette.")
    parser.add_argument("paths", nargs="+", help="folders (searched recursively) or PNG files")
    parser.add_argument("--palette", default=str(DEFAULT_PALETTE), help="palette JSON file")
    parser.add_argument("--limit", type=int, default=0,
                        help="report at most N pixels per file (default: all)")
    args = parser.parse_args(argv)
    missing = [p for p in args.paths if not pathlib.Path(p).exists()]
    if missing:
        print(f"check_palette: no such file or folder: {', '.join(missing)}", file=sys.stderr)
        return 2
    try:
        palette = load_palette(args.palette)
    except PaletteError as err:
        print(f"check_palette: {err}", file=sys.stderr)
        return 2
    files = find_pngs(args.paths)
    bad = sum(1 for path in files if check_file(path, palette, args.limit, out))
    if bad:
        print(f"check_palette: {bad} of {len(files)} PNG file(s) break the palette", file=out)
        return 1
    print(f"check_palette: {len(files)} PNG file(s) keep to the palette", file=out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
