#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the world tileset: one sheet of 16 x 16 tiles and its Tiled tileset file.

Usage: make_tiles.py [--png FILE] [--tsj FILE] [--palette FILE] [--preview FILE --zoom N]

Writes data/art/tiles/world.png and data/maps/world.tsj by default. The tileset names each tile in
a custom "name" property, so scene data and maps can say "forest" instead of a number. Tiles keep
their place in the sheet once published (maps store their numbers), so new tiles go at the end.
The same input always gives byte-identical files.
"""

import argparse
import json
import os
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders

import art_tiles_dungeon
import art_tiles_land
import art_tiles_rough
import art_tiles_snow
import art_tiles_town
import art_tiles_ways
from art_tiles import SIZE
from canvas import Canvas, write_text
from palette import DEFAULT_PALETTE, REPO_ROOT, PaletteError, load_palette

DEFAULT_PNG = REPO_ROOT / "data" / "art" / "tiles" / "world.png"
DEFAULT_TSJ = REPO_ROOT / "data" / "maps" / "world.tsj"
COLUMNS = 8
TILESET_NAME = "world"

# Sheet order: the tile numbers maps refer to.
TILES = {**art_tiles_land.LAND, **art_tiles_ways.WAYS, **art_tiles_town.TOWN, **art_tiles_dungeon.DUNGEON,
         **art_tiles_snow.SNOWFIELDS, **art_tiles_rough.ROUGH}


def draw_sheet():
    """All tiles on one canvas, row by row, COLUMNS to a row."""
    rows = -(-len(TILES) // COLUMNS)
    sheet = Canvas(COLUMNS * SIZE, rows * SIZE)
    for index, draw in enumerate(TILES.values()):
        tile = draw()
        ox, oy = (index % COLUMNS) * SIZE, (index // COLUMNS) * SIZE
        for y in range(SIZE):
            for x in range(SIZE):
                sheet.px[oy + y][ox + x] = tile.px[y][x]
    return sheet


def tileset_json(png_path, tsj_path, sheet):
    """The Tiled tileset describing the sheet, its image path relative to the tileset file."""
    image = os.path.relpath(png_path, pathlib.Path(tsj_path).parent).replace(os.sep, "/")
    return {
        "type": "tileset",
        "version": "1.10",
        "tiledversion": "1.10.2",
        "name": TILESET_NAME,
        "tilewidth": SIZE,
        "tileheight": SIZE,
        "tilecount": len(TILES),
        "columns": COLUMNS,
        "image": image,
        "imagewidth": sheet.width,
        "imageheight": sheet.height,
        "margin": 0,
        "spacing": 0,
        "tiles": [{"id": i, "properties": [{"name": "name", "type": "string", "value": name}]}
                  for i, name in enumerate(TILES)],
    }


def format_tileset(data):
    """Indented JSON with one line per tile, so a diff of the file shows which tiles changed."""
    head = {k: v for k, v in data.items() if k != "tiles"}
    lines = [f" {json.dumps(k)}: {json.dumps(v)}," for k, v in head.items()]
    tiles = [f"  {json.dumps(tile)}" for tile in data["tiles"]]
    return "{\n" + "\n".join(lines) + '\n "tiles": [\n' + ",\n".join(tiles) + "\n ]\n}\n"




def generate(png_path, tsj_path, palette):
    png_path, tsj_path = pathlib.Path(png_path), pathlib.Path(tsj_path)
    png_path.parent.mkdir(parents=True, exist_ok=True)
    tsj_path.parent.mkdir(parents=True, exist_ok=True)
    sheet = draw_sheet()
    sheet.save(png_path, palette)
    write_text(tsj_path, format_tileset(tileset_json(png_path, tsj_path, sheet)))
    return sheet


def main(argv=None):
    parser = argparse.ArgumentParser(description="Draw the world tileset.")
    parser.add_argument("--png", default=str(DEFAULT_PNG), help="sheet to write")
    parser.add_argument("--tsj", default=str(DEFAULT_TSJ), help="Tiled tileset to write")
    parser.add_argument("--palette", default=str(DEFAULT_PALETTE), help="palette JSON file")
    parser.add_argument("--preview", help="also write an enlarged copy of the sheet here")
    parser.add_argument("--zoom", type=int, default=8, help="enlargement of the preview")
    args = parser.parse_args(argv)
    try:
        palette = load_palette(args.palette)
    except PaletteError as err:
        print(f"make_tiles: {err}", file=sys.stderr)
        return 2
    sheet = generate(args.png, args.tsj, palette)
    print(f"wrote {args.png} ({len(TILES)} tiles) and {args.tsj}")
    if args.preview:
        sheet.enlarged(args.zoom).save(args.preview, palette)
        print(f"wrote {args.preview}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
