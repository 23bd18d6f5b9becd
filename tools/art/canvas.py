# SPDX-License-Identifier: MIT
"""A tiny drawing surface that only knows palette colours by name, so the art cannot drift off-palette."""

import os

from pngio import write_png

# 4x4 ordered-dither thresholds (0..15); spreading them evenly keeps dithered ramps free of clumps.
BAYER4 = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))


def dither_on(x, y, density):
    """True where an ordered dither of the given density (0..1) sets a pixel."""
    return density * 16 > BAYER4[y % 4][x % 4] + 0.5


class Canvas:
    """Pixels hold a colour name or None (transparent). Coordinates outside are ignored."""

    def __init__(self, width, height, fill=None):
        self.width = width
        self.height = height
        self.px = [[fill] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = colour

    def get(self, x, y):
        return self.px[y][x]

    def rect(self, x, y, w, h, colour):
        """Filled rectangle."""
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.set(xx, yy, colour)

    def hline(self, x0, x1, y, colour):
        """Horizontal line, both ends included."""
        self.rect(x0, y, x1 - x0 + 1, 1, colour)

    def vline(self, x, y0, y1, colour):
        """Vertical line, both ends included."""
        self.rect(x, y0, 1, y1 - y0 + 1, colour)

    def frame(self, x, y, w, h, colour):
        """One pixel outline of a rectangle."""
        self.hline(x, x + w - 1, y, colour)
        self.hline(x, x + w - 1, y + h - 1, colour)
        self.vline(x, y, y + h - 1, colour)
        self.vline(x + w - 1, y, y + h - 1, colour)

    def bevel(self, x, y, w, h, light, dark, corner=None):
        """Outline lit from the top-left; the two corners where light meets shadow get `corner`."""
        self.hline(x, x + w - 1, y, light)
        self.vline(x, y, y + h - 1, light)
        self.hline(x, x + w - 1, y + h - 1, dark)
        self.vline(x + w - 1, y, y + h - 1, dark)
        if corner:
            self.set(x + w - 1, y, corner)
            self.set(x, y + h - 1, corner)

    def round_corners(self, x, y, w, h, colour=None):
        """Knocks out the four corner pixels of a rectangle for a softened silhouette."""
        for cx, cy in ((x, y), (x + w - 1, y), (x, y + h - 1), (x + w - 1, y + h - 1)):
            self.set(cx, cy, colour)

    def to_rgba(self, palette):
        out = bytearray()
        for row in self.px:
            for colour in row:
                out += bytes(palette.rgba(colour)) if colour else b"\x00\x00\x00\x00"
        return out

    def save(self, path, palette):
        write_png(path, self.width, self.height, self.to_rgba(palette))

    def enlarged(self, zoom):
        """A copy with every pixel drawn as a zoom x zoom block, for looking at small art."""
        big = Canvas(self.width * zoom, self.height * zoom)
        for y in range(big.height):
            for x in range(big.width):
                big.px[y][x] = self.px[y // zoom][x // zoom]
        return big


def write_text(path, text):
    """Writes beside the target and renames over it, so a reader never sees half a file."""
    tmp = f"{path}.tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)
    os.replace(tmp, path)


def write_scene_main(argv, description, default_out, scene):
    """The command line of a tool that writes one scene file: --out FILE, the scene as indented JSON."""
    import argparse
    import json
    import pathlib

    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--out", type=pathlib.Path, default=default_out)
    args = parser.parse_args(argv)
    write_text(args.out, json.dumps(scene(), indent=2) + "\n")
    print(f"wrote {args.out}")
    return 0
