#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the rules' pictures: item, spell and combat icons into data/art/icons/, the adventurers'
figures and the creatures into data/art/portraits/.

Usage: make_rules_art.py [--out DIR] [--palette FILE] [--sheet FILE]

The same input always gives byte-identical files. The PNGs are the real assets: artists may edit them
directly afterwards (tools/art/check_palette.py keeps them to the palette); running this script again
overwrites such edits. --sheet writes one 6x enlarged contact sheet of everything on a window-blue
ground, for judging the pixels (keep it out of the tree).
"""

import argparse
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders

import art_icons
import art_loot_icons
import art_portraits
import art_spell_icons
from canvas import Canvas
from palette import DEFAULT_PALETTE, REPO_ROOT, PaletteError, load_palette

DEFAULT_OUT = REPO_ROOT / "data" / "art"


def pictures():
    """Every picture by its path below the art folder, in a fixed order."""
    out = {}
    for name in art_icons.ITEM_ICONS:
        out[f"icons/{name}.png"] = art_icons.item_icon(name)
    for name in art_loot_icons.LOOT_ICONS:
        out[f"icons/{name}.png"] = art_loot_icons.loot_icon(name)
    for name in art_spell_icons.SPELL_ICONS:
        out[f"icons/{name}.png"] = art_spell_icons.spell_icon(name)
    for name, canvas in art_portraits.figures().items():
        out[f"portraits/{name}.png"] = facing_left(canvas)
    return out


def facing_left(canvas):
    """Figures are drawn facing right and stored facing left: creatures stand on the right of a
    vignette looking left, and the party's slots are mirrored so that it looks right, at them."""
    turned = Canvas(canvas.width, canvas.height)
    for y in range(canvas.height):
        for x in range(canvas.width):
            turned.set(canvas.width - 1 - x, y, canvas.get(x, y))
    return turned


def contact_sheet(canvases, scale=6, per_row=10, ground="darkblue"):
    cell = 16 * scale + 2 * scale
    rows = (len(canvases) + per_row - 1) // per_row
    sheet = Canvas(per_row * cell, rows * cell, ground)
    for k, canvas in enumerate(canvases):
        ox, oy = (k % per_row) * cell + scale, (k // per_row) * cell + scale
        for y in range(canvas.height):
            for x in range(canvas.width):
                colour = canvas.get(x, y)
                if colour:
                    sheet.rect(ox + x * scale, oy + y * scale, scale, scale, colour)
    return sheet


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path, default=DEFAULT_OUT)
    parser.add_argument("--palette", type=pathlib.Path, default=DEFAULT_PALETTE)
    parser.add_argument("--sheet", type=pathlib.Path)
    args = parser.parse_args(argv)
    try:
        palette = load_palette(args.palette)
    except PaletteError as err:
        print(err, file=sys.stderr)
        return 1
    drawn = pictures()
    for relative, canvas in drawn.items():
        path = args.out / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        canvas.save(path, palette)
    if args.sheet:
        contact_sheet(list(drawn.values())).save(args.sheet, palette)
    print(f"wrote {len(drawn)} pictures below {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
