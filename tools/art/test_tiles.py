# SPDX-License-Identifier: MIT
"""Tests for the world tileset generator. Run: PYTHONDONTWRITEBYTECODE=1 python3 -m unittest discover -s tools/art"""

import json
import pathlib
import tempfile
import unittest

import make_tiles
from art_tiles import SIZE
from palette import load_palette
from pngio import read_png

PALETTE = load_palette()
# Tiles drawn on no background, to stand on whatever lies beneath them.
OVERLAYS = {"ship_e", "ship_w", "chest", "chest_open", "portal"}
WATER = {"blue", "darkblue", "lightblue", "white"}
# Which side of one tile meets which side of another.
OPPOSITE = {"n": "s", "s": "n", "e": "w", "w": "e"}


def edge(tile, side):
    """The pixels along one side of a tile, top to bottom or left to right."""
    if side in "ns":
        return tile.px[0 if side == "n" else SIZE - 1]
    column = 0 if side == "w" else SIZE - 1
    return [row[column] for row in tile.px]


def wet(pixels):
    return [colour in WATER for colour in pixels]


def dirt(pixels):
    return [colour in ("brown", "darkbrown", "yellow") for colour in pixels]


class TilesetTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.dir = pathlib.Path(cls.tmp.name)
        cls.tiles = {name: draw() for name, draw in make_tiles.TILES.items()}

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def generate(self, name):
        png, tsj = self.dir / name / "art" / "world.png", self.dir / name / "maps" / "world.tsj"
        make_tiles.generate(png, tsj, PALETTE)
        return png, tsj

    def test_output_is_reproducible_and_describes_the_sheet(self):
        first, second = self.generate("a"), self.generate("b")
        self.assertEqual(first[0].read_bytes(), second[0].read_bytes())
        self.assertEqual(first[1].read_text(), second[1].read_text())
        tileset = json.loads(first[1].read_text())
        image = read_png(first[0])
        self.assertEqual((tileset["image"], tileset["imagewidth"], tileset["imageheight"]),
                         ("../art/world.png", image.width, image.height))
        self.assertEqual(tileset["tilecount"], len(self.tiles))
        names = [t["properties"][0]["value"] for t in tileset["tiles"]]
        self.assertEqual(names, list(self.tiles))
        self.assertEqual(len(set(names)), len(names))

    def test_published_tileset_keeps_the_tile_numbers(self):
        # Maps store tile numbers, so the committed tileset must list the tiles in generator order.
        committed = json.loads(make_tiles.DEFAULT_TSJ.read_text())
        self.assertEqual([t["properties"][0]["value"] for t in committed["tiles"]], list(self.tiles))

    def test_ground_tiles_are_opaque_and_overlays_stand_on_nothing(self):
        for name, tile in self.tiles.items():
            with self.subTest(name):
                clear = sum(colour is None for row in tile.px for colour in row)
                if name in OVERLAYS:
                    self.assertGreater(clear, SIZE * SIZE // 4)
                    self.assertIsNone(tile.px[0][0])
                else:
                    self.assertEqual(clear, 0)
                tile.to_rgba(PALETTE)  # every colour is a palette name

    def test_pieces_that_meet_line_up_along_their_shared_edge(self):
        pairs = [
            ("shore_n", "e", "shore_n"), ("shore_n", "e", "shore_ne"), ("shore_nw", "e", "shore_n"),
            ("shore_w", "s", "shore_w"), ("shore_nw", "s", "shore_w"), ("shore_w", "s", "shore_sw"),
            ("shore_s", "e", "shore_se"), ("shore_e", "s", "shore_se"), ("shore_n", "e", "shore_inner_nw"),
            ("shore_inner_nw", "n", "shore_w"), ("shore_inner_se", "e", "shore_s"), ("shore_inner_se", "s", "shore_e"),
            ("river_ns", "s", "river_ns"), ("river_ew", "e", "river_ew"), ("river_ew", "e", "river_nw"),
            ("river_ns", "s", "river_ne"), ("river_ne", "e", "river_ew"), ("river_se", "s", "river_ns"),
            ("river_ew", "e", "river_sw"), ("river_ew", "e", "bridge_ns"), ("bridge_ew", "s", "river_ns"),
            ("road_ns", "s", "road_ns"), ("road_cross", "e", "road_ew"), ("road_cross", "s", "road_ns"),
        ]
        for first, side, second in pairs:
            with self.subTest(f"{first} {side} of {second}"):
                self.assertEqual(wet(edge(self.tiles[first], side)), wet(edge(self.tiles[second], OPPOSITE[side])))
        for first, side, second in pairs[-3:]:  # roads: the track itself carries on across the edge
            with self.subTest(f"{first} {side} of {second}"):
                self.assertEqual(dirt(edge(self.tiles[first], side))[4:12],
                                 dirt(edge(self.tiles[second], OPPOSITE[side]))[4:12])


if __name__ == "__main__":
    unittest.main()
