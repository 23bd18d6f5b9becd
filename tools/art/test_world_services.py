# SPDX-License-Identifier: MIT
"""Tests for the inn, store and shrine placed on the world's maps. Run with the other art tool tests:
PYTHONDONTWRITEBYTECODE=1 python3 -m unittest discover -s tools/art"""

import json
import unittest

import art_encounters
import rules_cast
import world_layouts
import world_services
from palette import REPO_ROOT

DOOR = "D"
# What lies in front of a door, so the party can walk in from the south.
IN_FRONT = set("._,")


def props(obj):
    return {p["name"]: p["value"] for p in obj["properties"]}


class ServicesPlacesTest(unittest.TestCase):
    def test_each_stands_on_a_door_the_party_reaches(self):
        for map_name, services in world_services.SERVICES.items():
            rows = world_layouts.MAPS[map_name][0]().text()
            cells = [cell for _, _, cell, _ in services]
            self.assertEqual(len(cells), len(set(cells)), map_name)
            for _, name, (x, y), _ in services:
                with self.subTest(name):
                    self.assertEqual(rows[y][x], DOOR)
                    self.assertIn(rows[y + 1][x], IN_FRONT)

    def test_an_inns_patrons_are_the_companions_at_home_there(self):
        for services in world_services.SERVICES.values():
            for kind, name, _, fields in services:
                if kind != world_services.INN:
                    continue
                at_home = {c[0] for c in rules_cast.CHARACTERS if c[13] == name}
                with self.subTest(name):
                    self.assertTrue(at_home)
                    self.assertEqual({p.removeprefix("/Characters/") for p in fields["patrons"]}, at_home)

    def test_objects_carry_their_pictures_and_fields(self):
        pictures = set(art_encounters.pictures())
        for map_name, services in world_services.SERVICES.items():
            objects = world_services.objects(map_name, range(1, 100))
            self.assertEqual(len(objects), world_services.object_count(map_name))
            for obj, (kind, name, _, fields) in zip(objects, services):
                shown = props(obj)
                with self.subTest(name):
                    self.assertTrue(obj["type"].startswith(kind + ", "))
                    for value in shown.values():
                        if isinstance(value, str) and value.startswith("art/"):
                            self.assertIn(value.removeprefix("art/"), pictures)
                    for field, value in fields.items():
                        expected = json.dumps(value) if isinstance(value, list) else value
                        self.assertEqual(shown[field], expected)
                    if kind == world_services.SHOP:
                        self.assertEqual(shown["map"], world_services.MAP_PATHS[map_name])

    def test_the_generated_town_holds_the_layer(self):
        town = json.loads((REPO_ROOT / "data" / "maps" / "town.tmj").read_text(encoding="utf-8"))
        layers = {layer["name"]: layer for layer in town["layers"]}
        names = [o["name"] for o in layers[world_services.LAYER]["objects"]]
        self.assertEqual(names, [name for _, name, _, _ in world_services.SERVICES["town"]])


if __name__ == "__main__":
    unittest.main()
