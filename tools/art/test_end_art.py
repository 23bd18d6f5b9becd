# SPDX-License-Identifier: MIT
"""Tests for the pictures of the end of the adventure and of the codex. Run with the other art tool
tests: PYTHONDONTWRITEBYTECODE=1 python3 -m unittest discover -s tools/art"""

import io
import pathlib
import tempfile
import unittest

import art_end
import check_palette
import make_end_art
from palette import REPO_ROOT


class EndArtTest(unittest.TestCase):
    def test_output_is_deterministic_on_palette_and_matches_the_tree(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = pathlib.Path(tmp)
            for run in ("a", "b"):
                self.assertEqual(make_end_art.main(["--out", str(out / run)]), 0)
            for name in art_end.pictures():
                with self.subTest(name):
                    drawn = (out / "a" / name).read_bytes()
                    self.assertEqual(drawn, (out / "b" / name).read_bytes())
                    self.assertEqual(drawn, (REPO_ROOT / "data" / "art" / name).read_bytes())
            self.assertEqual(check_palette.main([str(out / "a")], out=io.StringIO()), 0)

    def test_vignettes_fill_the_frame_opaque_and_the_signpost_is_one_cell(self):
        for name, canvas in art_end.pictures().items():
            pixels = [canvas.get(x, y) for y in range(canvas.height) for x in range(canvas.width)]
            with self.subTest(name):
                if "vignette_" in name:
                    self.assertEqual((canvas.width, canvas.height), (art_end.WIDTH, art_end.HEIGHT))
                    self.assertEqual(pixels.count(None), 0, "transparent pixels in a vignette")
                else:
                    self.assertEqual((canvas.width, canvas.height), (16, 16))
                    self.assertGreater(pixels.count(None), 0, "no transparent ground")


if __name__ == "__main__":
    unittest.main()
