# SPDX-License-Identifier: MIT
"""Tests for the chests placed on the world's maps. Run with the other art tool tests:
PYTHONDONTWRITEBYTECODE=1 python3 -m unittest discover -s tools/art"""

import json
import unittest

import art_encounters
import world_layouts
import world_treasure
from palette import REPO_ROOT

# Sketch characters a party can stand on, away from roads, streets and doors.
OFF_THE_WAY = set(".,tTPhfc")
ITEMS = REPO_ROOT / "data" / "scenes" / "rules" / "items.json"


def catalogue_paths():
    paths = set()

    def walk(obj, parent):
        path = f"{parent}/{obj['name']}"
        paths.add(path)
        for child in obj.get("children", []):
            walk(child, path)

    for obj in json.loads(ITEMS.read_text(encoding="utf-8"))["objects"]:
        walk(obj, "")
    return paths


class TreasurePlacesTest(unittest.TestCase):
    def test_chests_stand_off_the_way_on_cells_of_their_own(self):
        for map_name, chests in world_treasure.TREASURES.items():
            rows = world_layouts.MAPS[map_name][0]().text()
            cells = [cell for _, cell, *_ in chests]
            self.assertEqual(len(cells), len(set(cells)), map_name)
            for name, (x, y), *_ in chests:
                with self.subTest(name):
                    self.assertIn(rows[y][x], OFF_THE_WAY)

    def test_contents_come_from_the_catalogue_and_pictures_exist(self):
        known = catalogue_paths()
        pictures = set(art_encounters.pictures())
        for chests in world_treasure.TREASURES.values():
            for name, _, picture, vignette, kind, gold, items, text in chests:
                with self.subTest(name):
                    self.assertTrue(items)
                    self.assertLessEqual(set(items), known)
                    self.assertGreater(gold, 0)
                    self.assertTrue(text)
                    self.assertIn(picture.removeprefix("art/"), pictures)
                    self.assertTrue((REPO_ROOT / "data" / vignette).exists(), vignette)
                    self.assertIn(kind, (world_treasure.OFFERED, world_treasure.IMMEDIATE,
                                         world_treasure.HIDDEN))

    def test_only_hidden_chests_lack_a_map_picture_and_only_offered_ones_a_button(self):
        for map_name in world_treasure.TREASURES:
            objects = world_treasure.objects(map_name, range(1, 100))
            self.assertEqual(len(objects), world_treasure.object_count(map_name))
            for obj, (_, _, _, _, kind, _, items, _) in zip(objects, world_treasure.TREASURES[map_name]):
                props = {p["name"]: p["value"] for p in obj["properties"]}
                with self.subTest(obj["name"]):
                    self.assertEqual("SpriteRenderer.sprite" in props, kind != world_treasure.HIDDEN)
                    self.assertEqual("SpriteRenderer" in obj["type"], kind != world_treasure.HIDDEN)
                    self.assertEqual(props.get("explorationButton"),
                                     world_treasure.OPEN_BUTTON if kind == world_treasure.OFFERED else None)
                    self.assertEqual(props.get("isImmediate", False), kind != world_treasure.OFFERED)
                    self.assertEqual(json.loads(props["items"]), items)


if __name__ == "__main__":
    unittest.main()
