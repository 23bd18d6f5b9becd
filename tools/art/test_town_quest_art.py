# SPDX-License-Identifier: MIT
"""Tests for the pictures of the town's quests. Run with the other art tool tests:
PYTHONDONTWRITEBYTECODE=1 python3 -m unittest discover -s tools/art"""

import io
import pathlib
import tempfile
import unittest

import art_town_quests
import check_palette
import make_town_quest_art
from palette import REPO_ROOT


class TownQuestArtTest(unittest.TestCase):
    def test_output_is_deterministic_on_palette_and_matches_the_tree(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = pathlib.Path(tmp)
            for run in ("a", "b"):
                self.assertEqual(make_town_quest_art.main(["--out", str(out / run)]), 0)
            for name in art_town_quests.pictures():
                with self.subTest(name):
                    drawn = (out / "a" / name).read_bytes()
                    self.assertEqual(drawn, (out / "b" / name).read_bytes())
                    self.assertEqual(drawn, (REPO_ROOT / "data" / "art" / name).read_bytes())
            self.assertEqual(check_palette.main([str(out / "a")], out=io.StringIO()), 0)

    def test_figures_are_outlined_and_vignettes_fill_the_frame(self):
        for name, canvas in art_town_quests.pictures().items():
            pixels = [canvas.get(x, y) for y in range(canvas.height) for x in range(canvas.width)]
            with self.subTest(name):
                if "vignette_" in name:
                    self.assertEqual((canvas.width, canvas.height), art_town_quests.VIGNETTE_SIZE)
                    self.assertEqual(pixels.count(None), 0, "transparent pixels in a vignette")
                else:
                    self.assertEqual((canvas.width, canvas.height), (16, 16))
                    self.assertGreater(pixels.count("black"), 0, "no outline")


if __name__ == "__main__":
    unittest.main()
