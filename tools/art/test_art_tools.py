# SPDX-License-Identifier: MIT
"""Tests for the art tools. Run: PYTHONDONTWRITEBYTECODE=1 python3 -m unittest discover -s tools/art"""

import contextlib
import io
import pathlib
import struct
import tempfile
import unittest
import zlib

import check_palette
import make_console_art
from palette import Palette, PaletteError, load_palette
from pngio import SIGNATURE, PngError, decode_png, encode_png, read_png

PALETTE = load_palette()
BLACK, CLEAR = (0, 0, 0, 255), (0, 0, 0, 0)


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


class PngTest(unittest.TestCase):
    def test_round_trip(self):
        rgba = bytes(range(2 * 3 * 4))
        image = decode_png(encode_png(2, 3, rgba))
        self.assertEqual((image.width, image.height, bytes(image.rgba)), (2, 3, rgba))

    def test_indexed_picture_with_transparency(self):
        # 2-bit indices 0..3 in one row, entry 1 fully transparent via tRNS.
        header = struct.pack(">IIBBBBB", 4, 1, 2, 3, 0, 0, 0)
        plte = bytes([10, 20, 30, 40, 50, 60, 70, 80, 90, 255, 255, 255])
        data = (SIGNATURE + chunk(b"IHDR", header) + chunk(b"PLTE", plte) +
                chunk(b"tRNS", b"\xff\x00") + chunk(b"IDAT", zlib.compress(b"\x00\x1b")) +
                chunk(b"IEND", b""))
        image = decode_png(data)
        self.assertEqual([image.pixel(x, 0) for x in range(4)],
                         [(10, 20, 30, 255), (40, 50, 60, 0), (70, 80, 90, 255), (255, 255, 255, 255)])

    def test_broken_files_are_reported(self):
        good = encode_png(1, 1, b"\x00\x00\x00\xff")
        idat = good.index(b"IDAT")
        cases = {
            "bad signature": b"GIF89a" + good[6:],
            "truncated": good[:len(good) - 20],
            "bad checksum": good[:idat + 5] + bytes([good[idat + 5] ^ 1]) + good[idat + 6:],
            "empty": b"",
        }
        for name, data in cases.items():
            with self.subTest(name), self.assertRaises(PngError):
                decode_png(data)


class PaletteTest(unittest.TestCase):
    def test_allows_only_exact_opaque_colours_or_full_transparency(self):
        cases = [((0x5F, 0x5F, 0x5F, 255), True), ((1, 2, 3, 0), True), ((0x5F, 0x5F, 0x5F, 254), False),
                 ((0x5F, 0x5F, 0x60, 255), False)]
        for rgba, allowed in cases:
            with self.subTest(rgba=rgba):
                self.assertEqual(PALETTE.allows(rgba), allowed)

    def test_file_lists_the_sixteen_colours_in_order(self):
        self.assertEqual(len(PALETTE.names), 16)
        self.assertEqual((PALETTE.names[0], PALETTE.names[15]), ("black", "purple"))
        self.assertEqual(PALETTE.rgba("darkblue"), (0x43, 0x36, 0xA5, 255))

    def test_bad_palette_files_fail_clearly(self):
        with tempfile.TemporaryDirectory() as tmp:
            for name, text in {"not json": "{", "bad hex": '{"colors":[{"name":"a","hex":"#12"}]}',
                               "empty": '{"colors":[]}'}.items():
                path = pathlib.Path(tmp) / "p.json"
                path.write_text(text)
                with self.subTest(name), self.assertRaises(PaletteError):
                    load_palette(path)
        with self.assertRaises(PaletteError):
            Palette([("a", (0, 0, 0)), ("a", (1, 1, 1))])


class CheckPaletteTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = pathlib.Path(self.tmp.name)
        (self.dir / "sub").mkdir()
        (self.dir / "sub" / "good.png").write_bytes(encode_png(2, 1, bytes(BLACK + CLEAR)))

    def tearDown(self):
        self.tmp.cleanup()

    def run_check(self, *args):
        out = io.StringIO()
        return check_palette.main([*map(str, args)], out=out), out.getvalue().splitlines()

    def test_clean_folder_passes(self):
        self.assertEqual(self.run_check(self.dir), (0, ["check_palette: 1 PNG file(s) keep to the palette"]))

    def test_each_offending_pixel_is_named(self):
        bad = self.dir / "sub" / "bad.PNG"
        bad.write_bytes(encode_png(2, 2, bytes(BLACK + (1, 2, 3, 255) + CLEAR + (0, 0, 0, 128))))
        code, lines = self.run_check(self.dir)
        self.assertEqual(code, 1)
        self.assertEqual(lines, [f"{bad}: pixel (1, 0) is #010203ff", f"{bad}: pixel (1, 1) is #00000080",
                                 "check_palette: 1 of 2 PNG file(s) break the palette"])

    def test_limit_shortens_the_report(self):
        bad = self.dir / "bad.png"
        bad.write_bytes(encode_png(3, 1, bytes((9, 9, 9, 255) * 3)))
        code, lines = self.run_check("--limit", 1, bad)
        self.assertEqual((code, lines[1:]), (1, [f"{bad}: ... 2 more offending pixels",
                                                 "check_palette: 1 of 1 PNG file(s) break the palette"]))

    def test_unreadable_file_fails_and_missing_path_is_an_error(self):
        (self.dir / "broken.png").write_bytes(b"not a png")
        code, lines = self.run_check(self.dir)
        self.assertEqual(code, 1)
        self.assertIn("broken.png: cannot read: not a PNG file", lines[0])
        with contextlib.redirect_stderr(io.StringIO()):
            self.assertEqual(self.run_check(self.dir / "nowhere")[0], 2)


class ConsoleArtTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.dir = pathlib.Path(cls.tmp.name)
        make_console_art.generate(cls.dir / "a", PALETTE)
        make_console_art.generate(cls.dir / "b", PALETTE)
        cls.images = {name: read_png(cls.dir / "a" / name) for name in make_console_art.PICTURES}

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_sizes(self):
        sizes = {"pixel_white.png": (1, 1), "display_bezel.png": (144, 160),
                 "keypad_housing.png": (144, 96), "scanlines.png": (576, 640), "screen_glass.png": (576, 640),
                 "exit_panel.png": (112, 64), "exit_button.png": (40, 16), "exit_button_down.png": (40, 16),
                 "window_icon.png": (64, 64)}
        sizes.update({f"button_{s}.png": (44, 28) for s in ("up", "down", "inactive")})
        sizes.update({f"scanline_switch_{s}.png": (24, 12) for s in range(3)})
        self.assertEqual({n: (i.width, i.height) for n, i in self.images.items()}, sizes)

    def test_output_is_deterministic_and_on_palette(self):
        for name in make_console_art.PICTURES:
            with self.subTest(name):
                self.assertEqual((self.dir / "a" / name).read_bytes(), (self.dir / "b" / name).read_bytes())
        self.assertEqual(check_palette.main([str(self.dir / "a")], out=io.StringIO()), 0)

    def test_scanlines_alternate_starting_clear(self):
        image = self.images["scanlines.png"]
        for y in (0, 1, 318, 319):
            with self.subTest(y=y):
                row = {image.pixel(x, y) for x in range(image.width)}
                self.assertEqual(row, {CLEAR} if y % 2 == 0 else {BLACK})

    def test_bezel_is_a_frame_around_a_clear_opening(self):
        image = self.images["display_bezel.png"]
        opaque = lambda x, y: image.pixel(x, y)[3] == 255
        self.assertTrue(all(opaque(x, y) for x in range(144) for y in (0, 3, 156, 159)))
        self.assertTrue(all(opaque(x, y) for y in range(160) for x in (0, 3, 140, 143)))
        # Only the softened corners reach into the opening.
        inside = [(x, y) for x in range(4, 140) for y in range(4, 156) if opaque(x, y)]
        self.assertTrue(inside and all(min(x - 4, 139 - x) + min(y - 4, 155 - y) <= 1 for x, y in inside))

    def test_glass_keeps_the_middle_clear_and_darkens_corners_most(self):
        image = self.images["screen_glass.png"]
        dark = lambda xs, ys: sum(image.pixel(x, y)[3] == 255 for x in xs for y in ys) / (len(xs) * len(ys))
        self.assertEqual(dark(range(88, 488), range(96, 544)), 0)
        edge, corner = dark(range(256, 320), range(0, 32)), dark(range(0, 32), range(0, 32))
        self.assertGreater(edge, 0.2)
        self.assertGreater(corner, edge)

    def test_pressed_key_face_sits_two_pixels_lower(self):
        def face_rows(name):
            image = self.images[name]
            return [y for y in range(28) if image.pixel(22, y) == PALETTE.rgba("darkgray")]

        up, down = face_rows("button_up.png"), face_rows("button_down.png")
        self.assertEqual([y + 2 for y in up], down)
        inactive = self.images["button_inactive.png"]
        self.assertTrue(all(inactive.pixel(22, y)[3] == 255 for y in up))

    def test_switch_led_and_knob_follow_the_state(self):
        led = {0: "green", 1: "darkgreen", 2: "darkgray"}
        knob_x = []
        for state, colour in led.items():
            image = self.images[f"scanline_switch_{state}.png"]
            self.assertEqual(image.pixel(4, 6), PALETTE.rgba(colour))
            knob_x.append(min(x for x in range(24) if image.pixel(x, 4) == PALETTE.rgba("lightgray")))
        self.assertEqual(knob_x, sorted(set(knob_x)))


if __name__ == "__main__":
    unittest.main()
