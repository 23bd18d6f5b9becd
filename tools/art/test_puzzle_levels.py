# SPDX-License-Identifier: MIT
"""Tests for the levels below the dungeon: their pictures and scene. Run with the other art tool tests:
PYTHONDONTWRITEBYTECODE=1 python3 -m unittest discover -s tools/art"""

import io
import math
import pathlib
import tempfile
import unittest

import art_puzzles
import check_palette
import make_puzzle_art
import make_puzzle_levels
import world_autotile
import world_layouts_puzzles
from palette import REPO_ROOT

LAND = set("fcdO><")


class PuzzleLevelsTest(unittest.TestCase):
    def test_pictures_and_scene_are_deterministic_and_match_the_tree(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = pathlib.Path(tmp)
            self.assertEqual(make_puzzle_art.main(["--out", str(out / "art")]), 0)
            for name in art_puzzles.pictures():
                with self.subTest(name):
                    self.assertEqual((out / "art" / name).read_bytes(),
                                     (REPO_ROOT / "data" / "art" / name).read_bytes())
            self.assertEqual(check_palette.main([str(out / "art")], out=io.StringIO()), 0)
            self.assertEqual(make_puzzle_levels.main(["--out", str(out / "puzzles.json")]), 0)
            self.assertEqual((out / "puzzles.json").read_bytes(), make_puzzle_levels.OUT.read_bytes())

    def test_what_the_party_steps_on_stands_on_ground_it_can_reach(self):
        """Triggers, plates and pads stand on floor; a cell a mechanism opens is a wall in the sketch."""
        sketches = {name.capitalize(): world_layouts_puzzles.MAPS[name][0]().text()
                    for name in world_layouts_puzzles.MAPS}
        for level in make_puzzle_levels.crypt(), make_puzzle_levels.vault():
            rows = sketches[level["name"]]
            left, top = make_puzzle_levels.LEVELS[level["name"]]
            for thing in _flattened(level):
                # The cell holding the position, centre or corner alike.
                col = math.floor(thing["position"][0]) - left
                row = top - 1 - math.floor(thing["position"][1])
                types = {c["type"] for c in thing.get("components", [])}
                if "TriggerArea" in types or "EncounterPressurePlate" in types:
                    with self.subTest(thing["name"]):
                        self.assertIn(rows[row][col], LAND, (col, row))
                if "EncounterTileSwitch" in types:
                    with self.subTest(thing["name"]):
                        self.assertIn(rows[row][col], "#d", (col, row))


def _flattened(node, offset=(0, 0)):
    for child in node.get("children", []):
        position = child.get("position", [0, 0, 0])
        at = [offset[0] + position[0], offset[1] + position[1]]
        if child.get("components"):
            yield {**child, "position": at}
        if child["name"] != "Picture":
            yield from _flattened(child, at)


if __name__ == "__main__":
    unittest.main()
