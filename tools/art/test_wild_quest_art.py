# SPDX-License-Identifier: MIT
"""Tests for the pictures of the country's quests. Run with the other art tool tests:
PYTHONDONTWRITEBYTECODE=1 python3 -m unittest discover -s tools/art"""

import io
import pathlib
import tempfile
import unittest

import art_wild_quests
import check_palette
import make_wild_quest_art
from palette import REPO_ROOT


class WildQuestArtTest(unittest.TestCase):
    def test_output_is_deterministic_on_palette_and_matches_the_tree(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = pathlib.Path(tmp)
            for run in ("a", "b"):
                self.assertEqual(make_wild_quest_art.main(["--out", str(out / run)]), 0)
            for name in art_wild_quests.pictures():
                with self.subTest(name):
                    drawn = (out / "a" / name).read_bytes()
                    self.assertEqual(drawn, (out / "b" / name).read_bytes())
                    self.assertEqual(drawn, (REPO_ROOT / "data" / "art" / name).read_bytes())
            self.assertEqual(check_palette.main([str(out / "a")], out=io.StringIO()), 0)

    def test_figures_are_outlined_on_a_transparent_ground(self):
        for name, canvas in art_wild_quests.pictures().items():
            pixels = [canvas.get(x, y) for y in range(canvas.height) for x in range(canvas.width)]
            with self.subTest(name):
                self.assertEqual((canvas.width, canvas.height), (16, 16))
                self.assertGreater(pixels.count("black"), 0, "no outline")
                self.assertGreater(pixels.count(None), 0, "no transparent ground")


if __name__ == "__main__":
    unittest.main()
