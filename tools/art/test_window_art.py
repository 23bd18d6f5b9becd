# SPDX-License-Identifier: MIT
"""Tests for the text-window art and scene generators. Run with the other art tool tests:
PYTHONDONTWRITEBYTECODE=1 python3 -m unittest discover -s tools/art"""

import io
import json
import pathlib
import tempfile
import unittest

import check_palette
import make_window_art
import make_window_scene
from palette import REPO_ROOT, load_palette
from pngio import read_png

PALETTE = load_palette()


class WindowArtTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.dir = pathlib.Path(cls.tmp.name)
        make_window_art.generate(cls.dir / "a", PALETTE)
        make_window_art.generate(cls.dir / "b", PALETTE)
        cls.images = {name: read_png(cls.dir / "a" / name) for name in make_window_art.PICTURES}

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_output_is_deterministic_and_on_palette(self):
        for name in make_window_art.PICTURES:
            with self.subTest(name):
                self.assertEqual((self.dir / "a" / name).read_bytes(), (self.dir / "b" / name).read_bytes())
        self.assertEqual(check_palette.main([str(self.dir / "a")], out=io.StringIO()), 0)

    def test_sizes_keep_to_the_text_grid_and_the_slots(self):
        size = lambda name: (self.images[name].width, self.images[name].height)
        self.assertEqual(size("main_window.png"), (34 * 4, 22 * 4))
        self.assertEqual(size("vignette_frame.png"), (34 * 4, 14 * 4))
        self.assertEqual(size("combat_status_line.png"), (34 * 4, 3 * 4))  # under the 7-cell battlefield
        for name in ("status_box.png", "compare_box.png"):
            self.assertEqual([v % 4 for v in size(name)], [0, 0], name)
        for name in make_window_art.PICTURES:
            if "figure_" in name or "icon_" in name or "empty_" in name or "option_" in name:
                self.assertEqual(size(name), (16, 16), name)
            if "vignette_" in name and "samples/" in name:
                self.assertEqual(size(name), (128, 48), name)
        self.assertEqual(size("cursor_select.png"), size("cursor_target.png"))

    def test_the_vignette_shows_through_its_frame(self):
        frame = self.images["vignette_frame.png"]
        opening = [frame.pixel(x, y)[3] for x in range(4, 132) for y in range(4, 52)]
        self.assertEqual(set(opening), {0})
        self.assertEqual(frame.pixel(68, 1)[3], 255)

    def test_the_two_cursors_never_cover_the_same_pixels(self):
        select, target = self.images["cursor_select.png"], self.images["cursor_target.png"]
        both = [(x, y) for x in range(20) for y in range(20) if select.pixel(x, y)[3] and target.pixel(x, y)[3]]
        self.assertEqual(both, [])


class WindowSceneTest(unittest.TestCase):
    def test_the_scene_file_is_what_the_layout_writes(self):
        written = json.loads((REPO_ROOT / "data" / "scenes" / "windows.json").read_text(encoding="utf-8"))
        self.assertEqual(written, json.loads(json.dumps(make_window_scene.scene())))

    def test_every_picture_named_exists(self):
        names = []

        def walk(value):
            if isinstance(value, dict):
                for v in value.values():
                    walk(v)
            elif isinstance(value, list):
                for v in value:
                    walk(v)
            elif isinstance(value, str) and value.endswith(".png"):
                names.append(value)

        walk(make_window_scene.scene())
        self.assertTrue(names)
        for name in names:
            self.assertTrue((REPO_ROOT / "data" / name).is_file(), name)


if __name__ == "__main__":
    unittest.main()
