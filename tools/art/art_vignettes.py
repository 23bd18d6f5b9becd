# SPDX-License-Identifier: MIT
"""The pictures of places shown in the vignette window: 128 x 48 pixels, a view of where the party
stands. Light comes from the top-left like the tiles; skies fade by ordered dither, never by
blending, so every pixel stays a palette colour."""

import math

from art_tiles import noise
from canvas import Canvas, dither_on

WIDTH, HEIGHT = 128, 48


def _sky(c, bottom, top_colour="blue", low_colour="lightblue"):
    for y in range(bottom):
        for x in range(WIDTH):
            c.set(x, y, low_colour if dither_on(x, y, y / max(bottom - 1, 1)) else top_colour)


def _cloud(c, x, y, w):
    c.rect(x + 2, y, w - 4, 1, "white")
    c.rect(x, y + 1, w, 2, "white")
    c.rect(x + 1, y + 3, w - 2, 1, "lightgray")


def _ridge(c, base, height, colour, freq, phase, fill_to=HEIGHT):
    """A line of hills: a wave whose crest rises `height` above `base`, filled downwards."""
    for x in range(WIDTH):
        top = base - int(height * (0.5 + 0.5 * math.sin(x * freq + phase)))
        c.rect(x, top, 1, fill_to - top, colour)


def _field(c, top, colour, speck, density, salt):
    c.rect(0, top, WIDTH, HEIGHT - top, colour)
    for y in range(top, HEIGHT):
        for x in range(WIDTH):
            if noise(x, y, salt) < density:
                c.set(x, y, speck)


def _tree(c, cx, base, r, light="green", dark="darkgreen"):
    c.rect(cx, base - 3, 2, 3, "darkbrown")
    for y in range(-r, r + 1):
        for x in range(-r, r + 1):
            if x * x + y * y <= r * r:
                lit = x + y < -r // 2
                c.set(cx + x, base - 3 - r + y, light if lit else dark)


def _pine(c, cx, base, height, colour="darkgreen", shade="black", lit="green"):
    """A fir lit from the left: its right flank falls into shade, its left edge catches the light."""
    c.rect(cx, base - 2, 1, 2, "darkbrown")
    for i in range(height):
        half = (i * 2) // 3 + (i % 3 == 2)
        y = base - 2 - height + i
        c.hline(cx - half, cx + half, y, colour)
        if half > 1:
            c.hline(cx + half - half // 3, cx + half, y, shade)
        c.set(cx - half, y, lit)


def plains():
    c = Canvas(WIDTH, HEIGHT)
    _sky(c, 28)
    _cloud(c, 14, 5, 16)
    _cloud(c, 80, 9, 12)
    _ridge(c, 28, 6, "darkgreen", 0.07, 1.0)
    _field(c, 30, "green", "darkgreen", 0.12, 1)
    for x, y in ((20, 38), (47, 42), (70, 36), (101, 44), (115, 34)):
        c.set(x, y, "yellow")
        c.set(x + 1, y + 1, "red")
    for y in range(30, HEIGHT):
        half = 1 + (y - 30) // 3
        c.hline(64 - half - (y - 30), 64 + half - (y - 30), y, "brown")
    return c


def forest():
    c = Canvas(WIDTH, HEIGHT)
    _sky(c, 24)
    _ridge(c, 24, 4, "darkgreen", 0.11, 0.7)
    for i, x in enumerate(range(-2, WIDTH + 8, 11)):
        _pine(c, x, 34 + (i % 3), 16 + (i * 5) % 7)
    _field(c, 36, "darkgreen", "green", 0.18, 3)
    for i, x in enumerate(range(8, WIDTH, 24)):
        _tree(c, x + (i % 2) * 5, 47, 5)
    return c


def hills():
    c = Canvas(WIDTH, HEIGHT)
    _sky(c, 26)
    _cloud(c, 96, 4, 18)
    _ridge(c, 24, 10, "gray", 0.05, 0.3)
    _ridge(c, 30, 8, "darkgreen", 0.09, 2.1)
    _ridge(c, 38, 7, "green", 0.12, 4.0)
    for y in range(30, HEIGHT):
        for x in range(WIDTH):
            if c.get(x, y) == "green" and noise(x, y, 4) < 0.08:
                c.set(x, y, "darkgreen")
    return c


def _water(c, top, salt):
    for y in range(top, HEIGHT):
        deep = (y - top) / max(HEIGHT - top - 1, 1)
        for x in range(WIDTH):
            c.set(x, y, "blue" if dither_on(x, y, 1 - deep) else "darkblue")
            if noise(x // 3, y, salt) < 0.06:
                c.hline(x, x + 2, y, "lightblue")


def sea():
    c = Canvas(WIDTH, HEIGHT)
    _sky(c, 22)
    _cloud(c, 30, 6, 20)
    _water(c, 22, 5)
    c.rect(90, 14, 1, 7, "darkbrown")
    c.rect(86, 15, 4, 5, "white")
    c.rect(91, 16, 3, 4, "lightgray")
    c.rect(85, 21, 11, 1, "brown")
    return c


def shore():
    c = Canvas(WIDTH, HEIGHT)
    _sky(c, 20)
    _cloud(c, 60, 4, 14)
    _water(c, 20, 6)
    for x in range(WIDTH):
        edge = 34 + int(3 * math.sin(x * 0.08))
        c.hline(x, x, edge - 1, "white")
        c.rect(x, edge, 1, HEIGHT - edge, "yellow")
    for y in range(34, HEIGHT):
        for x in range(WIDTH):
            if c.get(x, y) == "yellow" and noise(x, y, 7) < 0.05:
                c.set(x, y, "brown")
    return c


def swamp():
    c = Canvas(WIDTH, HEIGHT)
    _sky(c, 26, "darkgray", "gray")
    _ridge(c, 26, 3, "darkgreen", 0.1, 0.5)
    for y in range(26, HEIGHT):
        for x in range(WIDTH):
            c.set(x, y, "darkbrown" if dither_on(x, y, 0.4 + 0.2 * math.sin(x * 0.2 + y)) else "darkgreen")
    for x in (12, 50, 98):
        c.rect(x, 12, 2, 16, "darkbrown")
        c.hline(x - 5, x, 16, "darkbrown")
        c.hline(x + 2, x + 6, 19, "darkbrown")
        c.set(x - 5, 15, "darkbrown")
        c.set(x + 6, 18, "darkbrown")
    for x in range(3, WIDTH, 7):
        base = 40 + (x * 7) % 6
        c.vline(x, base - 5 - x % 3, base, "green")
        c.set(x, base - 6 - x % 3, "darkbrown")
    for x, y in ((30, 34), (75, 38), (110, 31)):
        c.hline(x, x + 3, y, "purple")
        c.set(x + 1, y - 1, "purple")
    return c


def _house(c, x, ground, w, h, roof):
    c.rect(x, ground - h, w, h, "lightgray")
    c.vline(x + w - 1, ground - h, ground - 1, "gray")
    for i in range(w // 2 + 2):
        c.hline(x - 1 + i, x + w - i, ground - h - 1 - i, roof)
    c.rect(x + w // 2 - 1, ground - 5, 3, 5, "darkbrown")
    if w >= 10:
        c.rect(x + 2, ground - h + 2, 2, 2, "darkblue")
        c.rect(x + w - 4, ground - h + 2, 2, 2, "darkblue")


def town():
    c = Canvas(WIDTH, HEIGHT)
    _sky(c, 30)
    _cloud(c, 8, 4, 14)
    c.rect(0, 26, WIDTH, 14, "gray")
    for x in range(0, WIDTH, 6):
        c.rect(x, 24, 3, 2, "gray")
    for x in range(0, WIDTH, 4):
        c.hline(x, x + 1, 29 + (x // 4) % 2 * 2, "darkgray")
    for x, w, h, roof in ((6, 14, 10, "darkred"), (26, 10, 8, "purple"), (44, 16, 12, "darkred"),
                          (70, 12, 9, "purple"), (90, 16, 11, "darkred"), (112, 12, 8, "purple")):
        _house(c, x, 40, w, h, roof)
    _field(c, 40, "gray", "darkgray", 0.15, 8)
    return c


def dungeon():
    c = Canvas(WIDTH, HEIGHT, "black")
    for y in range(0, 34):
        for x in range(WIDTH):
            row = y // 4
            mortar = y % 4 == 3 or (x + row * 5) % 10 == 0
            c.set(x, y, "black" if mortar else ("darkgray" if noise(x // 10, row, 9) < 0.7 else "gray"))
    for x0 in (24, 100):
        c.rect(x0, 10, 3, 8, "darkbrown")
        c.rect(x0, 7, 3, 3, "yellow")
        c.set(x0 + 1, 6, "white")
        c.set(x0 + 1, 5, "red")
    for y in range(34, HEIGHT):
        for x in range(WIDTH):
            c.set(x, y, "darkgray" if dither_on(x, y, (y - 34) / 14) else "black")
    c.rect(52, 14, 24, 20, "black")
    c.hline(52, 75, 13, "gray")
    return c


VIGNETTES = {"plains": plains, "forest": forest, "hills": hills, "sea": sea, "shore": shore, "swamp": swamp,
             "town": town, "dungeon": dungeon}
