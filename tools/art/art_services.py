# SPDX-License-Identifier: MIT
"""The town's services: the shopkeeper and the priest, the signs that mark the inn, the store and the
shrine on the map, and the vignettes of the taproom, the shop and the temple.

Figures and signs follow the encounter art (16 x 16 character maps in the icon key, outlined, facing
left); vignettes are 128 x 48 with a calm floor strip from row 38 down, where figures stand.
"""

from art_icons import from_map
from canvas import Canvas, dither_on

VIGNETTE_SIZE = (128, 48)
GROUND = 38

# A stout trader in a green apron, a pencil behind his ear.
SHOPKEEPER = (
    "................",
    "................",
    ".....HHHH.......",
    "....HHHHHH......",
    ".....kSSHHy.....",
    ".....SSsHH......",
    "......SS........",
    ".....wwwww......",
    "....wdddddwS....",
    "...SwdddddwS....",
    "....wdddddw.....",
    "....wdddddw.....",
    ".....ddddd......",
    ".....nn.nn......",
    "....bbb.bbb.....",
    "................",
)

# A priest in a white robe with a yellow stole, a lamp held out towards the party.
PRIEST = (
    "................",
    ".......ll.......",
    "......llll......",
    "......kSSl......",
    "......SSsl......",
    ".......SS.......",
    "......wwww......",
    ".y...wywwyw.....",
    ".Y.SwwywwywSw...",
    ".....wywwyww....",
    ".....wywwyww....",
    ".....wwwwwww....",
    "....wwwwwwwww...",
    "....wwwwwwwww...",
    ".....bb...bb....",
    "................",
)

# Hanging boards for the map: a tankard for the inn, a purse for the store, a lamp for the shrine.
INN_SIGN = (
    "bbbbbbbbbbbb....",
    ".b........b.....",
    ".b........b.....",
    "BBBBBBBBBBBB....",
    "BywwwwwwwyyB....",
    "ByyyyyyyyByB....",
    "ByyyyyyyyB.B....",
    "ByyyyyyyyByB....",
    "BByyyyyyyyBB....",
    "BBBBBBBBBBBB....",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
)

SHOP_SIGN = (
    "bbbbbbbbbbbb....",
    ".b........b.....",
    ".b........b.....",
    "BBBBBBBBBBBB....",
    "BBBBbbbbBBBB....",
    "BBBBByyBBBBB....",
    "BBByyyyyyBBB....",
    "BByyyyyyyyBB....",
    "BBByyyyyyBBB....",
    "BBBBBBBBBBBB....",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
)

SHRINE_SIGN = (
    "....gggggg......",
    "....g.yy.g......",
    "....gyYYyg......",
    "....gyYYyg......",
    "....g.yy.g......",
    "....gggggg......",
    "......gg........",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
)

# S, s: skin and its shade; H: hair; Y: a lamp's flame.
RECOLOUR = {"S": "R", "s": "r", "H": "B", "Y": "w"}

FIGURES = {
    "shopkeeper": SHOPKEEPER,
    "priest": PRIEST,
    "sign_inn": INN_SIGN,
    "sign_shop": SHOP_SIGN,
    "sign_shrine": SHRINE_SIGN,
}


def figure(name):
    return from_map(FIGURES[name], RECOLOUR)


def _planks(canvas, top, bottom, base="brown", seam="darkbrown"):
    canvas.rect(0, top, canvas.width, bottom - top, base)
    for y in range(top, bottom):
        for x in range(canvas.width):
            if (y - top) % 5 == 0 or (x + 9 * ((y - top) // 5)) % 23 == 0:
                canvas.set(x, y, seam)


def _window(canvas, x, y, w, h, glass="lightblue", frame="darkbrown"):
    canvas.rect(x, y, w, h, glass)
    canvas.frame(x, y, w, h, frame)
    canvas.vline(x + w // 2, y, y + h - 1, frame)
    canvas.hline(x, x + w - 1, y + h // 2, frame)


def _shelf(canvas, x0, x1, y, wares):
    """A board with a row of small wares on it, cycled from `wares`."""
    canvas.hline(x0, x1, y, "darkbrown")
    for i, x in enumerate(range(x0 + 1, x1, 4)):
        colour = wares[i % len(wares)]
        canvas.rect(x, y - 3, 2, 3, colour)


def _floor(canvas, base, fleck, density):
    w, h = VIGNETTE_SIZE
    canvas.rect(0, GROUND, w, h - GROUND, base)
    for y in range(GROUND, h):
        for x in range(w):
            if dither_on(x, y, density):
                canvas.set(x, y, fleck)
    canvas.hline(0, w - 1, GROUND, "black")


def inn():
    """A warm taproom: timber walls, a fire on the left, a counter and barrels behind the patrons."""
    w, h = VIGNETTE_SIZE
    canvas = Canvas(w, h)
    _planks(canvas, 0, GROUND)
    canvas.rect(6, 14, 22, GROUND - 14, "darkgray")
    canvas.frame(6, 14, 22, GROUND - 14, "gray")
    canvas.rect(10, 24, 14, GROUND - 24, "black")
    for y in range(27, GROUND):
        for x in range(11, 23):
            if dither_on(x, y, 0.5 + (y - 27) / 30):
                canvas.set(x, y, "red" if (x + y) % 3 else "yellow")
    _window(canvas, 40, 6, 14, 12, glass="darkblue")
    _shelf(canvas, 62, 120, 12, ("lightgray", "green", "darkred"))
    for x in (66, 80, 94, 108):
        canvas.rect(x, 17, 10, 12, "darkbrown")
        canvas.hline(x, x + 9, 20, "darkgray")
        canvas.hline(x, x + 9, 25, "darkgray")
    canvas.rect(56, 29, 72, 9, "darkbrown")
    canvas.hline(56, 127, 29, "brown")
    _floor(canvas, "darkbrown", "brown", 0.2)
    return canvas


def shop():
    """A general store: shelves of pots and potions, blades on the wall, a counter of sacks."""
    w, h = VIGNETTE_SIZE
    canvas = Canvas(w, h)
    _planks(canvas, 0, GROUND, base="darkbrown", seam="black")
    for y in (10, 18, 26):
        _shelf(canvas, 4, 56, y, ("red", "lightblue", "green", "purple", "yellow"))
    for x in (66, 74, 82):
        canvas.vline(x, 6, 22, "lightgray")
        canvas.hline(x - 2, x + 2, 18, "darkbrown")
        canvas.vline(x, 19, 22, "brown")
    canvas.rect(92, 6, 14, 16, "gray")
    canvas.frame(92, 6, 14, 16, "lightgray")
    canvas.rect(4, 30, 52, 8, "brown")
    canvas.hline(4, 55, 30, "yellow")
    for x in (12, 28, 44):
        canvas.rect(x, 32, 8, 6, "lightgray")
        canvas.hline(x + 1, x + 6, 32, "white")
    _floor(canvas, "brown", "darkbrown", 0.25)
    return canvas


def shrine():
    """A quiet temple: pale columns, an altar with its flame, light falling from a high window."""
    w, h = VIGNETTE_SIZE
    canvas = Canvas(w, h)
    canvas.rect(0, 0, w, GROUND, "gray")
    for y in range(GROUND):
        for x in range(w):
            if dither_on(x, y, 0.25):
                canvas.set(x, y, "lightgray")
    _window(canvas, 36, 4, 12, 16, glass="yellow", frame="darkgray")
    for y in range(20, GROUND):
        for x in range(30 + (y - 20) // 2, 54 - (y - 20) // 2 + 8):
            if dither_on(x, y, 0.3):
                canvas.set(x, y, "white")
    for x in (6, 62, 118):
        canvas.rect(x, 2, 6, GROUND - 2, "lightgray")
        canvas.vline(x, 2, GROUND - 1, "white")
        canvas.vline(x + 5, 2, GROUND - 1, "darkgray")
        canvas.rect(x - 1, 0, 8, 3, "white")
    canvas.rect(16, 26, 16, 12, "lightgray")
    canvas.frame(16, 26, 16, 12, "darkgray")
    canvas.hline(15, 32, 26, "white")
    canvas.rect(22, 21, 4, 5, "yellow")
    canvas.set(23, 20, "white")
    canvas.set(24, 20, "white")
    _floor(canvas, "lightgray", "gray", 0.3)
    return canvas


VIGNETTES = {"inn": inn, "shop": shop, "shrine": shrine}


def pictures():
    """Every picture by its path below the art folder, in a fixed order."""
    out = {f"encounters/{name}.png": figure(name) for name in FIGURES}
    for name, draw in VIGNETTES.items():
        out[f"encounters/vignette_{name}.png"] = draw()
    return out
