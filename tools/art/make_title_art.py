#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the title screen's picture: the game's name over a moonlit valley with a castle on its
hill and a road coming down to where the party stands.

Usage: make_title_art.py [--out DIR] [--palette FILE]

Writes data/art/title/title.png (136 x 144, the whole glass of the display) in the colours of
data/palette.json. The same input always gives byte-identical files; artists may edit the PNG
directly afterwards (tools/art/check_palette.py keeps it honest).
"""

import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders

from canvas import Canvas, dither_on
from picture_cli import run

WIDTH, HEIGHT = 136, 144

# 5 x 7 capitals of the name, drawn three pixels to a font pixel.
GLYPHS = {
    "Q": (".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"),
    "U": ("#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."),
    "O": (".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."),
    "R": ("####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"),
    "V": ("#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."),
    "I": ("###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"),
    "K": ("#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"),
}
NAME, SCALE, NAME_TOP = "QUORVIK", 3, 10
HORIZON = 78  # where the far mountains stand on the valley floor


def sky(c):
    """Dark blue deepening upwards, dithered into blue near the horizon, with a fixed field of stars."""
    for y in range(HORIZON):
        for x in range(WIDTH):
            c.set(x, y, "blue" if dither_on(x, y, max(0.0, (y - 40) / 70)) else "darkblue")
    seed = 7
    for _ in range(46):
        seed = (seed * 1103515245 + 12345) % 2**31
        x, y = seed % WIDTH, (seed // WIDTH) % (HORIZON - 20)
        c.set(x, y, "white" if seed % 3 else "lightgray")


def moon(c, cx=112, cy=44, r=7):
    for y in range(cy - r, cy + r + 1):
        for x in range(cx - r, cx + r + 1):
            d = (x - cx) ** 2 + (y - cy) ** 2
            if d <= r * r:
                c.set(x, y, "white" if (x - cx + 3) ** 2 + (y - cy + 3) ** 2 < 18 else "yellow")


def name(c):
    widths = [len(GLYPHS[ch][0]) for ch in NAME]
    total = sum(w * SCALE for w in widths) + SCALE * (len(NAME) - 1)
    x = (WIDTH - total) // 2
    for ch, w in zip(NAME, widths):
        for gy, row in enumerate(GLYPHS[ch]):
            for gx, cell in enumerate(row):
                if cell != "#":
                    continue
                px, py = x + gx * SCALE, NAME_TOP + gy * SCALE
                c.rect(px + 1, py + 1, SCALE, SCALE, "darkred")  # the drop shadow first
                c.rect(px, py, SCALE, SCALE, "yellow" if gy < 4 else "brown")
        x += (w + 1) * SCALE


def ridge(c, base, peaks, colour, snow=None):
    """A mountain range: each peak (x, height, half-width) is a triangle standing on `base`."""
    for px, height, half in peaks:
        for dy in range(height):
            span = half * dy // height
            y = base - height + dy
            c.hline(px - span, px + span, y, colour)
            if snow and dy < height // 4:
                c.hline(px - span, px + span, y, snow)


def castle(c, x0=22, base=80):
    c.rect(x0, base - 14, 26, 14, "darkgray")
    for tx in (x0 - 2, x0 + 22):  # the two towers with their pointed roofs
        c.rect(tx, base - 24, 6, 24, "darkgray")
        ridge(c, base - 24, ((tx + 2, 6, 3),), "darkred")
    for bx in range(x0, x0 + 26, 4):
        c.rect(bx, base - 16, 2, 2, "darkgray")
    for wx, wy in ((x0, base - 18), (x0 + 24, base - 18), (x0 + 8, base - 9), (x0 + 16, base - 9)):
        c.rect(wx, wy, 1, 2, "yellow")
    c.rect(x0 + 11, base - 6, 4, 6, "black")


def valley(c):
    """Green hills falling towards the viewer, lighter where the moon catches them."""
    for y in range(HORIZON, HEIGHT):
        for x in range(WIDTH):
            c.set(x, y, "green" if dither_on(x, y, max(0.0, 0.55 - (y - HORIZON) / 90)) else "darkgreen")
    c.rect(0, 80, 54, 3, "darkgreen")  # the castle's hill


def road(c):
    """From the castle gate down to the bottom edge, widening as it comes near."""
    for y in range(80, HEIGHT):
        t = (y - 80) / (HEIGHT - 80)
        centre = int(35 + (68 - 35) * (t ** 0.7) + 6 * (1 - t) * t * 4)
        half = 1 + int(t * 11)
        c.hline(centre - half, centre + half, y, "brown")
        c.set(centre - half - 1, y, "darkbrown")
        c.set(centre + half + 1, y, "darkbrown")
        if y % 5 == 0 and half > 3:
            c.set(centre - half // 2, y, "darkbrown")


def trees(c):
    for tx, ty in ((8, 98), (14, 106), (104, 94), (116, 102), (124, 96), (96, 110), (6, 124), (126, 120)):
        c.rect(tx, ty, 2, 4, "darkbrown")
        ridge(c, ty + 1, ((tx + 1, 9, 4),), "black")


def title():
    c = Canvas(WIDTH, HEIGHT)
    sky(c)
    moon(c)
    ridge(c, HORIZON, ((70, 24, 26), (102, 30, 30), (130, 20, 20)), "darkgray", snow="lightgray")
    ridge(c, HORIZON, ((6, 16, 22), (56, 14, 18)), "gray")
    valley(c)
    castle(c)
    road(c)
    trees(c)
    name(c)
    return c


if __name__ == "__main__":
    sys.exit(run("Draw the title picture.", lambda: {"title/title.png": title()}))
