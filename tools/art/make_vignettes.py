#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the vignettes of the world's places and the marks of the region layer.

Usage: make_vignettes.py [--out DIR] [--tsj FILE] [--palette FILE] [--preview DIR]

Writes data/art/vignettes/<place>.png, the region mark sheet data/art/vignettes/region_marks.png and
its Tiled tileset data/maps/regions.tsj (tile names "region_town" ...). Region marks are never drawn
in the game; they only tell apart the regions in the editor. The same input always gives
byte-identical files.
"""

import argparse
import json
import os
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders

import art_vignettes
from canvas import Canvas, write_text
from palette import DEFAULT_PALETTE, REPO_ROOT, PaletteError, load_palette

DEFAULT_OUT = REPO_ROOT / "data" / "art" / "vignettes"
DEFAULT_TSJ = REPO_ROOT / "data" / "maps" / "regions.tsj"
MARK = 16
# Each region's mark: its colour and a letter in a 3 x 5 pixel font.
REGIONS = (("region_town", "red", ("###", "#..", "#..", "#..", "###")),
           ("region_country", "green", ("###", "#..", "##.", "#..", "#..")),
           ("region_dungeon", "purple", ("##.", "#.#", "#.#", "#.#", "##.")),
           ("region_wilds", "darkgreen", ("#.#", "#.#", "#.#", "###", "#.#")),
           ("region_highlands", "brown", ("#.#", "#.#", "###", "#.#", "#.#")),
           # The overworld beyond the old country.
           ("region_west_coast", "lightblue", ("#.#", "#.#", "#.#", "###", "#.#")),
           ("region_marsh", "darkgreen", ("#.#", "###", "#.#", "#.#", "#.#")),
           ("region_north_hills", "brown", ("#.#", "##.", "#.#", "#.#", "#.#")),
           ("region_goblin_woods", "green", ("###", "#..", "#.#", "#.#", "###")),
           ("region_barrow_lands", "gray", ("##.", "#.#", "##.", "#.#", "##.")),
           ("region_mountains", "lightgray", ("#.#", "###", "#.#", "#.#", "#.#")),
           ("region_dragon_heights", "red", ("##.", "#.#", "#.#", "#.#", "##.")),
           ("region_sea", "blue", ("###", "#..", "###", "..#", "###")),
           ("region_far_isles", "lightblue", ("###", ".#.", ".#.", ".#.", "###")),
           ("region_snowfields", "darkblue", ("###", "#..", "###", "..#", "###")),
           # The places behind the overworld's doors.
           ("region_village", "yellow", ("#.#", "#.#", "#.#", "#.#", ".#.")),
           ("region_frog_lair", "darkgreen", ("###", "#..", "##.", "#..", "#..")),
           ("region_pirate_cove", "blue", ("##.", "#.#", "##.", "#..", "#..")),
           ("region_monastery", "darkbrown", ("#.#", "###", "###", "#.#", "#.#")),
           ("region_warren", "green", ("#.#", "#.#", "###", "###", "#.#")),
           ("region_warren_deep", "darkgreen", ("#.#", "#.#", "###", "###", "#.#")),
           ("region_barrow", "gray", ("##.", "#.#", "##.", "#.#", "##.")),
           ("region_barrow_deep", "darkgray", ("##.", "#.#", "##.", "#.#", "##.")),
           ("region_giants_hall", "brown", ("###", "#..", "#.#", "#.#", "###")),
           ("region_dragon_cave", "red", ("##.", "#.#", "#.#", "#.#", "##.")),
           ("region_dragon_deep", "purple", ("##.", "#.#", "#.#", "#.#", "##.")),
           ("region_spare_1", "black", ("###", "#.#", "#.#", "#.#", "###")),
           ("region_spare_2", "black", ("###", "#.#", "#.#", "#.#", "###")),
           ("region_spare_3", "black", ("###", "#.#", "#.#", "#.#", "###")))


def region_marks():
    sheet = Canvas(MARK * len(REGIONS), MARK)
    for i, (_, colour, letter) in enumerate(REGIONS):
        ox = i * MARK
        sheet.rect(ox, 0, MARK, MARK, colour)
        sheet.frame(ox, 0, MARK, MARK, "black")
        for y, row in enumerate(letter):
            for x, ch in enumerate(row):
                if ch == "#":
                    sheet.rect(ox + 5 + x * 2, 3 + y * 2, 2, 2, "white")
    return sheet


def regions_tileset(png_path, tsj_path, sheet):
    image = os.path.relpath(png_path, pathlib.Path(tsj_path).parent).replace(os.sep, "/")
    head = {"type": "tileset", "version": "1.10", "tiledversion": "1.10.2", "name": "regions", "tilewidth": MARK,
            "tileheight": MARK, "tilecount": len(REGIONS), "columns": len(REGIONS), "image": image,
            "imagewidth": sheet.width, "imageheight": sheet.height, "margin": 0, "spacing": 0}
    tiles = [{"id": i, "properties": [{"name": "name", "type": "string", "value": name}]}
             for i, (name, _, _) in enumerate(REGIONS)]
    lines = [f" {json.dumps(k)}: {json.dumps(v)}," for k, v in head.items()]
    return "{\n" + "\n".join(lines) + '\n "tiles": [\n' + ",\n".join(f"  {json.dumps(t)}" for t in tiles) + "\n ]\n}\n"




def main(argv=None):
    parser = argparse.ArgumentParser(description="Draw the world's vignettes and region marks.")
    parser.add_argument("--out", default=str(DEFAULT_OUT), help="folder of the pictures")
    parser.add_argument("--tsj", default=str(DEFAULT_TSJ), help="Tiled tileset of the region marks")
    parser.add_argument("--palette", default=str(DEFAULT_PALETTE), help="palette JSON file")
    parser.add_argument("--preview", help="also write 4x copies into this folder")
    args = parser.parse_args(argv)
    try:
        palette = load_palette(args.palette)
    except PaletteError as err:
        print(f"make_vignettes: {err}", file=sys.stderr)
        return 2
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    pictures = {name: draw() for name, draw in art_vignettes.VIGNETTES.items()}
    pictures["region_marks"] = region_marks()
    for name, picture in pictures.items():
        picture.save(out / f"{name}.png", palette)
        if args.preview:
            picture.enlarged(4).save(pathlib.Path(args.preview) / f"{name}.png", palette)
    write_text(args.tsj, regions_tileset(out / "region_marks.png", args.tsj, pictures["region_marks"]))
    print(f"wrote {len(pictures)} pictures into {out} and {args.tsj}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
