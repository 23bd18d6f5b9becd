# SPDX-License-Identifier: MIT
"""The end of the adventure and the codex: the signpost on the map where a party may stop, the
epilogue's pictures and the pictures behind the reference pages.

Vignettes are 128 x 48 like every other; figures stand on the bottom strip (rows 38 and below), which
is kept calm. Skies fade by ordered dither, so every pixel stays a palette colour.
"""

import math

from art_icons import from_map
from art_tiles import noise
from art_vignettes import _field, _ridge, _sky, _tree
from canvas import Canvas, dither_on

WIDTH, HEIGHT = 128, 48
GROUND = 38

# A signpost whose one board points east, to wherever home is.
SIGNPOST = (
    "................",
    "................",
    "......b.........",
    "..BBBBBBBBBBB...",
    "..BwwBwBwwBBBB..",
    "..BBBBBBBBBBBBB.",
    "..bbbbbbbbbbbb..",
    "......b.........",
    "......b.........",
    "......b.........",
    "......b.........",
    "......b.........",
    ".....bbb........",
    "....dGGGd.......",
    "...GdGdGGd......",
    "................",
)


def signpost():
    return from_map(SIGNPOST)


def _road(c, top, vanish_x, colour="brown", edge="darkbrown"):
    """A road that narrows to a point on the horizon at `vanish_x`."""
    for y in range(top, HEIGHT):
        t = (y - top) / max(HEIGHT - top - 1, 1)
        half = 1 + int(t * 22)
        centre = int(vanish_x + (56 - vanish_x) * t)
        c.hline(centre - half, centre + half, y, colour)
        c.set(centre - half - 1, y, edge)
        c.set(centre + half + 1, y, edge)


def _stars(c, bottom, salt, density=0.02):
    for y in range(bottom):
        for x in range(WIDTH):
            if noise(x, y, salt) < density:
                c.set(x, y, "white" if noise(y, x, salt + 1) < 0.5 else "lightgray")


def _disc(c, cx, cy, r, colour):
    for y in range(-r, r + 1):
        for x in range(-r, r + 1):
            if x * x + y * y <= r * r:
                c.set(cx + x, cy + y, colour)


def _town_far(c, base):
    """Roofs and a tower of a small town seen from afar."""
    for x0, w, h, roof in ((84, 8, 5, "darkred"), (93, 6, 7, "darkblue"), (100, 9, 4, "darkred"),
                           (110, 5, 6, "darkred")):
        c.rect(x0, base - h, w, h, "lightgray")
        for k in range(w // 2 + 1):
            c.hline(x0 + k, x0 + w - 1 - k, base - h - 1 - k, roof)
        c.set(x0 + 2, base - h + 2, "yellow")
    c.rect(97, base - 15, 3, 8, "gray")
    c.set(98, base - 16, "darkred")


def homeward():
    """Evening: the road runs over the last hill towards a town with its windows lit."""
    c = Canvas(WIDTH, HEIGHT)
    _sky(c, 30, top_colour="darkblue", low_colour="purple")
    for y in range(22, 30):
        for x in range(WIDTH):
            if dither_on(x, y, (y - 22) / 8):
                c.set(x, y, "red")
    _disc(c, 30, 24, 5, "yellow")
    _ridge(c, 30, 4, "darkgreen", 0.05, 0.4)
    _town_far(c, 31)
    _field(c, 31, "darkgreen", "green", 0.1, 7)
    _road(c, 31, 98)
    return c


def roads_safe():
    """Morning on an empty road, a cart rolling along where the brigands used to wait."""
    c = Canvas(WIDTH, HEIGHT)
    _sky(c, 28)
    _ridge(c, 28, 5, "darkgreen", 0.06, 2.0)
    _field(c, 29, "green", "darkgreen", 0.1, 3)
    _road(c, 29, 40)
    for x in (8, 20, 110, 120):
        _tree(c, x, 34, 4)
    c.rect(66, 26, 14, 6, "brown")
    c.hline(66, 79, 25, "darkbrown")
    c.rect(67, 21, 12, 4, "white")
    _disc(c, 69, 33, 2, "darkbrown")
    _disc(c, 77, 33, 2, "darkbrown")
    return c


def brigands():
    """Night in a camp in the brambles: a fire, a tent and a blade stuck in a stump."""
    c = Canvas(WIDTH, HEIGHT)
    _sky(c, 28, top_colour="black", low_colour="darkblue")
    _stars(c, 24, 11)
    _ridge(c, 28, 6, "black", 0.08, 1.3)
    _field(c, 29, "darkgreen", "black", 0.3, 5)
    for k in range(14):
        c.hline(20 - k, 20 + k, 22 + k, "darkbrown" if k % 4 else "brown")
    c.vline(20, 20, 36, "black")
    for y in range(28, 37):
        for x in range(56, 72):
            d = abs(x - 64) + (36 - y) * 1.6
            if d < 8 and noise(x, y, 9) < 0.9:
                c.set(x, y, "yellow" if d < 3 else "red" if d < 6 else "darkred")
    c.rect(98, 32, 6, 5, "darkbrown")
    c.vline(101, 24, 31, "lightgray")
    c.hline(99, 103, 30, "gray")
    return c


def highlands():
    """The highland road in quiet weather, no drums in the hills any more."""
    c = Canvas(WIDTH, HEIGHT)
    _sky(c, 26)
    _ridge(c, 24, 10, "gray", 0.09, 0.7, fill_to=30)
    for x in range(WIDTH):
        top = 24 - int(10 * (0.5 + 0.5 * math.sin(x * 0.09 + 0.7)))
        if top < 18:
            c.vline(x, top, min(top + 2, 29), "white")
    _ridge(c, 30, 5, "darkgreen", 0.05, 2.2)
    _field(c, 32, "green", "darkgreen", 0.15, 13)
    _road(c, 32, 84)
    for x in (12, 26, 102, 116):
        _tree(c, x, 38, 5, light="darkgreen", dark="black")
    return c


def secrets():
    """Moonlight on a golden gate in the grass, and the glint of a mirror beyond it."""
    c = Canvas(WIDTH, HEIGHT)
    _sky(c, 30, top_colour="black", low_colour="darkblue")
    _stars(c, 26, 17)
    _disc(c, 104, 10, 5, "lightgray")
    _disc(c, 106, 9, 4, "white")
    _field(c, 30, "darkgreen", "black", 0.25, 19)
    for x in (40, 60):
        c.rect(x, 12, 3, 26, "yellow")
        c.vline(x + 2, 12, 37, "brown")
    for k in range(18):
        rise = int(4 * math.sin(k / 17 * math.pi))
        c.set(42 + k, 12 - rise, "yellow")
        c.set(42 + k, 13 - rise, "brown")
    c.rect(86, 22, 8, 14, "lightblue")
    c.frame(85, 21, 10, 16, "lightgray")
    c.vline(88, 24, 33, "white")
    return c


def credits():
    """The night sky over the sleeping town, for the names of those who made it."""
    c = Canvas(WIDTH, HEIGHT)
    _sky(c, 42, top_colour="black", low_colour="darkblue")
    _stars(c, 36, 23, 0.03)
    _disc(c, 20, 12, 6, "yellow")
    _disc(c, 23, 10, 5, "black")
    _town_far(c, 42)
    c.rect(0, 42, WIDTH, HEIGHT - 42, "black")
    return c


def library():
    """Shelves of books under a lamp: the codex."""
    c = Canvas(WIDTH, HEIGHT)
    c.rect(0, 0, WIDTH, HEIGHT, "darkbrown")
    for shelf in (2, 17, 32):
        c.rect(0, shelf + 12, WIDTH, 2, "brown")
        x = 2
        while x < WIDTH - 3:
            w = 2 + int(noise(x, shelf, 29) * 3)
            h = 8 + int(noise(shelf, x, 31) * 4)
            colour = ("darkred", "darkblue", "darkgreen", "purple", "gray")[int(noise(x, x, shelf) * 5)]
            c.rect(x, shelf + 12 - h, w, h, colour)
            c.set(x, shelf + 12 - h + 2, "yellow")
            x += w + (1 if noise(x, shelf, 37) < 0.8 else 4)
    _disc(c, 64, 6, 3, "yellow")
    c.rect(0, GROUND, WIDTH, HEIGHT - GROUND, "darkbrown")
    for x in range(0, WIDTH, 16):
        c.vline(x, GROUND, HEIGHT - 1, "black")
    return c


def bestiary():
    """An open book of beasts on a table, a sketch of a horned head on its page."""
    c = Canvas(WIDTH, HEIGHT)
    c.rect(0, 0, WIDTH, HEIGHT, "darkblue")
    c.rect(0, 30, WIDTH, HEIGHT - 30, "darkbrown")
    c.hline(0, WIDTH - 1, 30, "brown")
    c.rect(30, 6, 68, 28, "white")
    c.rect(30, 32, 68, 2, "lightgray")
    c.vline(64, 6, 33, "gray")
    for y in range(10, 30, 3):
        c.hline(70, 92, y, "lightgray")
    _disc(c, 47, 20, 7, "darkgray")
    _disc(c, 47, 21, 6, "gray")
    for k in range(6):
        c.set(40 - k // 2, 14 - k, "darkgray")
        c.set(54 + k // 2, 14 - k, "darkgray")
    c.set(44, 19, "red")
    c.set(50, 19, "red")
    return c


VIGNETTES = {
    "end/vignette_homeward": homeward,
    "end/vignette_roads_safe": roads_safe,
    "end/vignette_brigands": brigands,
    "end/vignette_highlands": highlands,
    "end/vignette_secrets": secrets,
    "end/vignette_credits": credits,
    "codex/vignette_library": library,
    "codex/vignette_bestiary": bestiary,
}


def pictures():
    """Every picture by its path below the art folder, in a fixed order."""
    out = {"end/signpost.png": signpost()}
    for name, draw in VIGNETTES.items():
        out[f"{name}.png"] = draw()
    return out
