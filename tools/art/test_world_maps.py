# SPDX-License-Identifier: MIT
"""Tests for the world map and vignette generators. Run: python3 -m unittest discover -s tools/art"""

import json
import pathlib
import shutil
import tempfile
import unittest

import make_vignettes
import make_world_maps
import world_autotile
import world_layouts
from palette import REPO_ROOT, load_palette
from pngio import read_png

MAPS = REPO_ROOT / "data" / "maps"
VIGNETTES = REPO_ROOT / "data" / "art" / "vignettes"


def names(rows):
    width = len(rows[0])
    flat = world_autotile.tile_names(rows)
    return [flat[i:i + width] for i in range(0, len(flat), width)]


class AutotileTest(unittest.TestCase):
    def test_shores_face_the_water(self):
        grid = names(["~~~~~", "~bbb~", "~b.b~", "~bbb~", "~~~~~"])
        self.assertEqual(grid[1][1], "shore_nw")
        self.assertEqual(grid[1][2], "shore_n")
        self.assertEqual(grid[2][3], "shore_e")
        self.assertEqual(grid[3][3], "shore_se")
        grid = names(["~..", "...", "..b"])
        self.assertEqual(names(["~.", ".b"])[1][1], "shore_inner_nw")
        self.assertEqual(grid[2][2], "sand")

    def test_rivers_bend_and_bridges_cross_them(self):
        grid = names([".r...", ".rrr.", "...B.", "...r."])
        self.assertEqual(grid[0][1], "river_ns")
        self.assertEqual(grid[1][1], "river_ne")
        self.assertEqual(grid[1][3], "river_sw")
        self.assertEqual(grid[2][3], "bridge_ew")  # the river runs north-south, the road east-west
        self.assertEqual(names(["rBr"])[0][1], "bridge_ns")

    def test_walls_roads_and_dungeon_faces(self):
        grid = names(["WWW", "W.G", "WWW"])
        self.assertEqual(grid[0][0], "wall_tower")
        self.assertEqual(grid[0][1], "wall_h")
        self.assertEqual(grid[1][0], "wall_v")
        self.assertEqual(names(["RRR", ".R."])[0][1], "road_cross")
        grid = names(["##", "#f"])
        self.assertEqual(grid[0][1], "dungeon_wall")
        self.assertEqual(grid[0][0], "dungeon_wall_top")

    def test_unknown_characters_and_ragged_rows_are_refused(self):
        with self.assertRaises(ValueError):
            world_autotile.tile_names(["..?"])
        with self.assertRaises(ValueError):
            world_autotile.tile_names(["...", ".."])


class GeneratedContentTest(unittest.TestCase):
    """The files in data/ are exactly what the generators write, so nobody edits them by hand."""

    def test_maps_are_up_to_date_and_keep_hand_made_object_layers(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = pathlib.Path(tmp)
            for path in MAPS.iterdir():
                shutil.copy(path, out / path.name)
            make_world_maps.main(["--out", str(out)])
            for name in world_layouts.MAPS:
                self.assertEqual((out / f"{name}.tmj").read_bytes(), (MAPS / f"{name}.tmj").read_bytes(), name)

    def test_every_tile_of_the_maps_is_named_by_a_tileset(self):
        ids = make_world_maps.tile_ids(MAPS)
        for name in world_layouts.MAPS:
            data = json.loads((MAPS / f"{name}.tmj").read_text(encoding="utf-8"))
            layers = {layer["name"]: layer for layer in data["layers"]}
            self.assertLessEqual(set(layers["ground"]["data"]), set(ids.values()) | {0}, name)
            self.assertEqual(len(layers["regions"]["data"]), data["width"] * data["height"])
            for area in layers["areas"]["objects"]:
                self.assertEqual(area["type"], "AreaDamage,TriggerArea")

    def test_vignettes_and_region_marks_are_up_to_date(self):
        palette = load_palette()
        with tempfile.TemporaryDirectory() as tmp:
            out = pathlib.Path(tmp)
            make_vignettes.main(["--out", str(out), "--tsj", str(out / "regions.tsj")])
            for picture in out.glob("*.png"):
                self.assertEqual(picture.read_bytes(), (VIGNETTES / picture.name).read_bytes(), picture.name)
                image = read_png(picture)
                for y in range(image.height):
                    for x in range(image.width):
                        self.assertTrue(palette.allows(image.pixel(x, y)), picture.name)
            tileset = json.loads((out / "regions.tsj").read_text(encoding="utf-8"))
            self.assertEqual(tileset["image"], "region_marks.png")
        for name in make_vignettes.REGIONS:
            self.assertIn(name[0], (MAPS / "regions.tsj").read_text(encoding="utf-8"))


if __name__ == "__main__":
    unittest.main()
