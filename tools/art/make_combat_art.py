#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the battlefields of the fights.

Usage: make_combat_art.py [--out DIR] [--palette FILE] [--preview DIR]

Writes data/art/combat/grass.png: 7 x 7 cells of 16 pixels, grass with a few tufts and a faint
dotted grid, so the player can count the steps without the grid drowning the figures. The same
input always gives byte-identical files.
"""

import argparse
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders

from canvas import Canvas
from palette import DEFAULT_PALETTE, REPO_ROOT, PaletteError, load_palette

DEFAULT_OUT = REPO_ROOT / "data" / "art" / "combat"
CELL = 16
CELLS = 7
# A tuft of grass, drawn upwards from its root: (dx, dy, colour).
TUFT = ((0, 0, "green"), (-1, -1, "green"), (1, -1, "green"), (0, -2, "yellow"), (-2, -2, "green"),
        (2, -2, "green"))


def scatter(seed, count, size):
    """Reproducible pseudo-random points; a small linear congruential walk is enough for tufts."""
    points = []
    state = seed
    for _ in range(count):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        x = state % size
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        points.append((x, state % size))
    return points


def grass():
    size = CELL * CELLS
    field = Canvas(size, size, "darkgreen")
    # Specks of darker earth break the flat colour.
    for x, y in scatter(7, 60, size):
        field.set(x, y, "darkbrown" if (x + y) % 5 == 0 else "green")
    # The grid: one pixel in three along the cell edges, so it reads as faint.
    for edge in range(0, size, CELL):
        for i in range(0, size, 3):
            field.set(edge, i, "green")
            field.set(i, edge, "green")
    for x, y in scatter(31, 14, size):
        if not 3 <= x % CELL <= CELL - 3 or y % CELL < 3:
            continue  # keep tufts off the grid lines
        for dx, dy, colour in TUFT:
            field.set(x + dx, y + dy, colour)
    return field


PICTURES = {"grass": grass}


def main(argv=None):
    parser = argparse.ArgumentParser(description="Draw the battlefields.")
    parser.add_argument("--out", default=str(DEFAULT_OUT), help="folder of the pictures")
    parser.add_argument("--palette", default=str(DEFAULT_PALETTE), help="palette JSON file")
    parser.add_argument("--preview", help="also write 4x copies into this folder")
    args = parser.parse_args(argv)
    try:
        palette = load_palette(args.palette)
    except PaletteError as err:
        print(f"make_combat_art: {err}", file=sys.stderr)
        return 2
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    for name, draw in PICTURES.items():
        picture = draw()
        picture.save(out / f"{name}.png", palette)
        if args.preview:
            picture.enlarged(4).save(pathlib.Path(args.preview) / f"{name}.png", palette)
    print(f"wrote {len(PICTURES)} pictures into {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
