#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the encounters' pictures into data/art/encounters/: the people met on the map, the golden
gate, the chests, and the vignettes of the places where they are met.

Usage: make_encounter_art.py [--out DIR] [--palette FILE]

The same input always gives byte-identical files; running it again overwrites hand edits of them.
"""

import argparse
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders

import art_encounters
from palette import DEFAULT_PALETTE, REPO_ROOT, PaletteError, load_palette

DEFAULT_OUT = REPO_ROOT / "data" / "art"


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path, default=DEFAULT_OUT)
    parser.add_argument("--palette", type=pathlib.Path, default=DEFAULT_PALETTE)
    args = parser.parse_args(argv)
    try:
        palette = load_palette(args.palette)
    except PaletteError as err:
        print(err, file=sys.stderr)
        return 1
    drawn = art_encounters.pictures()
    for relative, canvas in drawn.items():
        path = args.out / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        canvas.save(path, palette)
    print(f"wrote {len(drawn)} pictures below {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
