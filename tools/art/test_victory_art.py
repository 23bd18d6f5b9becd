# SPDX-License-Identifier: MIT
"""Tests for the victory screen's spoils. Run with the other art tool tests:
PYTHONDONTWRITEBYTECODE=1 python3 -m unittest discover -s tools/art"""

import io
import pathlib
import tempfile
import unittest

import art_victory
import check_palette
import make_victory_art
from palette import REPO_ROOT
from pngio import read_png


class VictoryArtTest(unittest.TestCase):
    def test_output_is_deterministic_on_palette_and_matches_the_tree(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = pathlib.Path(tmp)
            for run in ("a", "b"):
                self.assertEqual(make_victory_art.main(["--out", str(out / run)]), 0)
            for name in art_victory.pictures():
                with self.subTest(name):
                    drawn = (out / "a" / name).read_bytes()
                    self.assertEqual(drawn, (out / "b" / name).read_bytes())
                    self.assertEqual(drawn, (REPO_ROOT / "data" / "art" / name).read_bytes())
            self.assertEqual(check_palette.main([str(out / "a")], out=io.StringIO()), 0)

    def test_spoils_are_outlined_figures(self):
        for name, canvas in art_victory.pictures().items():
            pixels = [canvas.get(x, y) for y in range(canvas.height) for x in range(canvas.width)]
            with self.subTest(name):
                image = read_png(REPO_ROOT / "data" / "art" / name)
                self.assertEqual((image.width, image.height), (16, 16))
                self.assertGreater(pixels.count("black"), 0, "no outline")
                self.assertGreater(pixels.count(None), 0, "no transparent ground")


if __name__ == "__main__":
    unittest.main()
