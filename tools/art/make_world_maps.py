#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the Tiled maps of the world from the sketches in world_layouts.

Usage: make_world_maps.py [--out DIR]

Each map gets a "ground" tile layer (world tileset), a "regions" tile layer (region marks), an
"areas" object layer (damaging ground) and, where ships are moored, chests stand or the town offers its
inn, store and shrine, a "ships", a "treasure" and a "services" object layer (see world_ships,
world_treasure and world_services). Object layers written by hand in Tiled
are kept as they are when a map is written again; only the generated layers are replaced. The same
input always gives byte-identical files.
"""

import argparse
import json
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders

import world_autotile
import world_layouts
import world_services
import world_ships
import world_treasure
from canvas import write_text
from palette import REPO_ROOT

MAPS_DIR = REPO_ROOT / "data" / "maps"
TILE = 16
TILESETS = (("world.tsj", 1), ("regions.tsj", 129))
AREAS_LAYER = "areas"
GENERATED_LAYERS = (AREAS_LAYER, world_ships.LAYER, world_treasure.LAYER, world_services.LAYER)
# The optional object layers after the areas, each with its objects numbered from the ids it is given.
OPTIONAL_LAYERS = (world_ships, world_treasure, world_services)
HIT_EFFECT = "/World/HitEffect"


def tile_ids(maps_dir):
    """Global tile id of every named tile, over the tilesets the maps use."""
    ids = {}
    for file, first in TILESETS:
        data = json.loads((maps_dir / file).read_text(encoding="utf-8"))
        for tile in data.get("tiles", []):
            for prop in tile.get("properties", []):
                if prop["name"] == "name":
                    ids[prop["value"]] = first + tile["id"]
    return ids


def tile_layer(layer_id, name, width, height, gids, visible=True):
    return {"id": layer_id, "name": name, "type": "tilelayer", "x": 0, "y": 0, "width": width,
            "height": height, "opacity": 1, "visible": visible, "encoding": "csv", "data": gids}


def region_gids(width, height, default, rects, ids):
    gids = [ids[default]] * (width * height)
    for mark, x, y, w, h in rects:
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                gids[yy * width + xx] = ids[mark]
    return gids


def area_object(object_id, name, x, y, w, h, damage):
    return {"id": object_id, "name": name, "type": "AreaDamage,TriggerArea", "x": x * TILE, "y": y * TILE,
            "width": w * TILE, "height": h * TILE, "rotation": 0, "visible": True,
            "properties": [{"name": "damage", "type": "int", "value": damage},
                           {"name": "damageEffect", "type": "string", "value": HIT_EFFECT}]}


def kept_layers(path):
    """The object layers of an existing map other than the one this tool writes."""
    if not path.exists():
        return []
    data = json.loads(path.read_text(encoding="utf-8"))
    return [layer for layer in data.get("layers", [])
            if layer.get("type") == "objectgroup" and layer.get("name") not in GENERATED_LAYERS]


def free_ids(used, count):
    ids, candidate = [], 1
    while len(ids) < count:
        if candidate not in used:
            ids.append(candidate)
        candidate += 1
    return ids


def object_layer(layer_id, name, objects):
    return {"id": layer_id, "name": name, "type": "objectgroup", "x": 0, "y": 0, "opacity": 1, "visible": True,
            "draworder": "topdown", "objects": objects}


def build_map(name, ids, path):
    draw, default_region, regions, areas = world_layouts.MAPS[name]
    rows = draw().text()
    width, height = len(rows[0]), len(rows)
    ground = [ids[tile] if tile else 0 for tile in world_autotile.tile_names(rows)]
    kept = kept_layers(path)
    used = {o["id"] for layer in kept for o in layer.get("objects", [])}
    counts = [module.object_count(name) for module in OPTIONAL_LAYERS]
    new_ids = free_ids(used, len(areas) + sum(counts))
    area_ids, rest = new_ids[:len(areas)], new_ids[len(areas):]
    layers = [tile_layer(1, "ground", width, height, ground),
              tile_layer(2, "regions", width, height, region_gids(width, height, default_region, regions, ids),
                         visible=False),
              object_layer(3, AREAS_LAYER, [area_object(i, *area) for i, area in zip(area_ids, areas)])]
    for module, count in zip(OPTIONAL_LAYERS, counts):
        if count:
            layers.append(object_layer(len(layers) + 1, module.LAYER, module.objects(name, rest[:count])))
            rest = rest[count:]
    next_layer = len(layers) + 1
    for layer in kept:
        layers.append({**layer, "id": next_layer})
        next_layer += 1
    all_ids = used | set(new_ids)
    return {"type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
            "renderorder": "right-down", "infinite": False, "width": width, "height": height,
            "tilewidth": TILE, "tileheight": TILE, "nextlayerid": next_layer,
            "nextobjectid": max(all_ids, default=0) + 1,
            "tilesets": [{"firstgid": first, "source": file} for file, first in TILESETS], "layers": layers}


def format_map(data):
    """Indented JSON with one line per map row, so diffs of the maps stay readable."""
    rows_of = {}
    layers = []
    for layer in data["layers"]:
        if layer["type"] == "tilelayer":
            token = f"@rows{len(rows_of)}@"
            width = layer["width"]
            cells = layer["data"]
            rows_of[token] = [", ".join(str(g) for g in cells[i:i + width]) for i in range(0, len(cells), width)]
            layer = {**layer, "data": token}
        layers.append(layer)
    text = json.dumps({**data, "layers": layers}, indent=1)
    for token, rows in rows_of.items():
        text = text.replace(json.dumps(token), "[\n    " + ",\n    ".join(rows) + "\n   ]")
    return text + "\n"



def main(argv=None):
    parser = argparse.ArgumentParser(description="Write the world's Tiled maps.")
    parser.add_argument("--out", default=str(MAPS_DIR), help="folder of the maps and their tilesets")
    args = parser.parse_args(argv)
    out = pathlib.Path(args.out)
    ids = tile_ids(out)
    for name in world_layouts.MAPS:
        path = out / f"{name}.tmj"
        write_text(path, format_map(build_map(name, ids, path)))
        print(f"wrote {path}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
