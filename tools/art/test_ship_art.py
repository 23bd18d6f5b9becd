# SPDX-License-Identifier: MIT
"""Tests for the harbour's ships and their pictures. Run with the other art tool tests:
PYTHONDONTWRITEBYTECODE=1 python3 -m unittest discover -s tools/art"""

import io
import pathlib
import tempfile
import unittest

import art_ships
import check_palette
import make_ship_art
import world_layouts
import world_ships
from art_encounters import VIGNETTE_SIZE
from palette import REPO_ROOT

WATER, LAND_FOR_SIGNS = "~=", "p_"


class ShipArtTest(unittest.TestCase):
    def test_pictures_match_the_tree_keep_to_the_palette_and_fill_their_frames(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = pathlib.Path(tmp)
            self.assertEqual(make_ship_art.main(["--out", str(out)]), 0)
            for name, canvas in art_ships.pictures().items():
                with self.subTest(name):
                    self.assertEqual((out / name).read_bytes(), (REPO_ROOT / "data" / "art" / name).read_bytes())
                    expected = VIGNETTE_SIZE if "vignette_" in name else (16, 16)
                    self.assertEqual((canvas.width, canvas.height), expected)
            self.assertEqual(check_palette.main([str(out)], out=io.StringIO()), 0)


class ShipPlacesTest(unittest.TestCase):
    def test_ships_lie_on_water_and_their_signs_on_the_pier(self):
        for map_name, ships in world_ships.SHIPS.items():
            rows = world_layouts.MAPS[map_name][0]().text()
            for name, (x, y), _, price, offer, refusal, sign in ships:
                with self.subTest(name):
                    self.assertIn(rows[y][x], WATER)
                    self.assertGreater(price, 0)
                    self.assertIn("[GOLD]", offer)
                    self.assertIn("[GOLD]", refusal)
                    if sign is not None:
                        self.assertIn(rows[sign[1]][sign[0]], LAND_FOR_SIGNS)

    def test_a_sign_is_referenced_by_the_ship_it_advertises(self):
        objects = world_ships.objects("town", range(100, 200))
        self.assertEqual(len(objects), world_ships.object_count("town"))
        by_id = {o["id"]: o for o in objects}
        for ship in (o for o in objects if o["type"] == world_ships.SHIP_CLASS):
            for prop in ship["properties"]:
                if prop["type"] == "object":
                    self.assertEqual(by_id[prop["value"]]["type"], world_ships.SIGN_CLASS)
                    self.assertEqual(by_id[prop["value"]]["name"], ship["name"] + " for hire")


if __name__ == "__main__":
    unittest.main()
