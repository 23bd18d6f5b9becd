#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the text-window screen's pictures (frames, vignette surround, empty equipment slots, cursors,
formation field, turn-order strip, the options menu's icons) and the gallery's sample pictures into
PNG files.

Usage: make_window_art.py [--out DIR] [--palette FILE] [--preview DIR] [names...]

Output goes to data/art/windows/ by default, samples to its samples/ folder, in the colours of
data/palette.json. The same input always gives byte-identical files. The PNGs are the real assets:
artists may edit them directly in any editor afterwards (tools/art/check_palette.py keeps them
honest); running this script again overwrites such edits, so only re-run it for untouched pictures.
--preview also writes 8x enlarged copies for judging the pixels (keep those out of the tree).
"""

import argparse
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders

import art_option_icons
import art_window_samples as samples
import art_windows
from canvas import Canvas
from palette import DEFAULT_PALETTE, REPO_ROOT, PaletteError, load_palette

DEFAULT_OUT = REPO_ROOT / "data" / "art" / "windows"

PICTURES = {
    "main_window.png": art_windows.main_window,
    "vignette_frame.png": art_windows.vignette_frame,
    "status_box.png": art_windows.status_box,
    "compare_box.png": art_windows.compare_box,
    "combat_status_line.png": art_windows.combat_status_line,
    "combat_banner.png": art_windows.combat_banner,
    "empty_weapon.png": lambda: art_windows.empty_slot("weapon"),
    "empty_shield.png": lambda: art_windows.empty_slot("shield"),
    "empty_hat.png": lambda: art_windows.empty_slot("hat"),
    "empty_armour.png": lambda: art_windows.empty_slot("armour"),
    "empty_amulet.png": lambda: art_windows.empty_slot("amulet"),
    "cursor_select.png": art_windows.selection_cursor,
    "cursor_target.png": art_windows.targeting_cursor,
    "formation_field.png": art_windows.formation_field,
    "turn_order_strip.png": art_windows.turn_order_strip,
    "samples/vignette_town.png": samples.town,
    "samples/vignette_forest.png": samples.forest,
    "samples/vignette_dungeon.png": samples.dungeon,
}
PICTURES.update({f"samples/figure_{name}.png": (lambda n=name: samples.figure(n)) for name in samples.FIGURES})
PICTURES.update({f"samples/icon_{name}.png": (lambda n=name: samples.icon(n)) for name in samples.ICONS})
PICTURES.update({f"option_{name}.png": (lambda n=name: art_option_icons.option_icon(n))
                 for name in art_option_icons.OPTION_ICONS})



def generate(out_dir, palette, names=None, preview_dir=None):
    """Writes the chosen pictures (all by default) and returns their paths."""
    out_dir = pathlib.Path(out_dir)
    written = []
    for name in names or PICTURES:
        canvas = PICTURES[name]()
        path = out_dir / name
        path.parent.mkdir(parents=True, exist_ok=True)
        canvas.save(path, palette)
        written.append(path)
        if preview_dir:
            preview = pathlib.Path(preview_dir) / name
            preview.parent.mkdir(parents=True, exist_ok=True)
            canvas.enlarged(8).save(preview, palette)
    return written


def main(argv=None):
    parser = argparse.ArgumentParser(description="Draw the text-window pictures.")
    parser.add_argument("--out", default=str(DEFAULT_OUT), help="output folder")
    parser.add_argument("--palette", default=str(DEFAULT_PALETTE), help="palette JSON file")
    parser.add_argument("--preview", help="also write 8x enlarged copies into this folder")
    parser.add_argument("names", nargs="*", help="only these pictures (default: all)")
    args = parser.parse_args(argv)
    unknown = [n for n in args.names if n not in PICTURES]
    if unknown:
        parser.error(f"unknown picture(s): {', '.join(unknown)}")
    try:
        palette = load_palette(args.palette)
    except PaletteError as err:
        print(f"make_window_art: {err}", file=sys.stderr)
        return 2
    for path in generate(args.out, palette, args.names, args.preview):
        print(f"wrote {path}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
