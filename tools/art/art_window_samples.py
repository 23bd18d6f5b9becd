# SPDX-License-Identifier: MIT
"""Sample pictures for the window gallery: two vignettes (a town, a forest), a dungeon for the
save screens, a handful of adventurers and creatures, and item icons. Content proper comes from the
game's own art; these only let every window be judged with real-looking pictures in it."""

from canvas import Canvas, dither_on

VIGNETTE_SIZE = (128, 48)


def from_rows(rows, legend):
    """A picture from rows of characters; '.' is transparent, every other character a palette colour."""
    canvas = Canvas(len(rows[0]), len(rows))
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != ".":
                canvas.set(x, y, legend[ch])
    return canvas


def _sky(canvas, top, bottom, low="lightblue", high="blue"):
    for y in range(top, bottom):
        density = 1 - (y - top) / max(1, bottom - top)
        for x in range(canvas.width):
            canvas.set(x, y, high if dither_on(x, y, density * 0.8) else low)


def _cloud(canvas, x, y, w):
    for i in range(w):
        lift = 2 if w // 4 < i < 3 * w // 4 else 1
        canvas.vline(x + i, y - lift, y, "white")
    canvas.hline(x + 1, x + w - 2, y + 1, "lightgray")


def _hills(canvas, base, colour, phase, height):
    for x in range(canvas.width):
        top = base - int(height * (0.5 + 0.5 * ((((x + phase) % 48) - 24) ** 2) / 576))
        canvas.vline(x, top, base, colour)


def _house(canvas, x, ground, w, h, roof="darkred"):
    canvas.rect(x, ground - h, w, h, "brown")
    canvas.vline(x, ground - h, ground - 1, "darkbrown")
    for i in range(w // 2 + 2):
        canvas.hline(x - 1 + i, x + w - i, ground - h - 1 - i, roof)
    canvas.rect(x + w // 2 - 1, ground - 5, 3, 5, "darkbrown")
    if w >= 10:
        canvas.rect(x + 2, ground - h + 2, 2, 2, "yellow")
        canvas.rect(x + w - 4, ground - h + 2, 2, 2, "yellow")


def town():
    w, h = VIGNETTE_SIZE
    canvas = Canvas(w, h)
    _sky(canvas, 0, 30)
    _cloud(canvas, 10, 6, 14)
    _cloud(canvas, 70, 9, 10)
    _hills(canvas, 30, "darkgreen", 5, 10)
    canvas.rect(0, 30, w, 18, "darkgreen")
    # The road the figures stand on, cobbled.
    canvas.rect(0, 38, w, 10, "gray")
    for y in range(38, 48):
        for x in range(w):
            if (x + 3 * (y // 2)) % 6 == 0:
                canvas.set(x, y, "darkgray")
    canvas.hline(0, w - 1, 38, "lightgray")
    # A tower with its bell opening, then the houses along the road.
    canvas.rect(58, 8, 10, 30, "lightgray")
    canvas.vline(58, 8, 37, "gray")
    for i in range(6):
        canvas.hline(57 + i, 68 - i, 7 - i, "darkred")
    canvas.rect(61, 13, 4, 5, "black")
    canvas.set(62, 17, "yellow")
    for x, hw, hh, roof in ((4, 14, 10, "darkred"), (22, 10, 8, "red"), (36, 16, 11, "darkred"),
                            (74, 12, 9, "red"), (90, 16, 12, "darkred"), (110, 12, 8, "red")):
        _house(canvas, x, 38, hw, hh, roof)
    return canvas


def _pine(canvas, cx, base, height, dark="darkgreen", light="green"):
    canvas.vline(cx, base - 3, base, "darkbrown")
    for i in range(height):
        half = 1 + i * 5 // height
        y = base - 3 - height + i
        canvas.hline(cx - half, cx + half, y, dark)
        canvas.set(cx - half, y, light)


def _round_tree(canvas, cx, base, r):
    canvas.rect(cx - 1, base - r, 3, r, "darkbrown")
    for y in range(-r, r + 1):
        for x in range(-r, r + 1):
            if x * x + y * y <= r * r:
                lit = x + y < -r // 2
                canvas.set(cx + x, base - r - 2 + y, "green" if lit else "darkgreen")


def forest():
    w, h = VIGNETTE_SIZE
    canvas = Canvas(w, h)
    _sky(canvas, 0, 26, low="lightblue", high="blue")
    _cloud(canvas, 90, 5, 16)
    _hills(canvas, 26, "darkblue", 17, 8)
    canvas.rect(0, 26, w, 22, "darkgreen")
    for x in range(-4, w + 4, 9):
        _pine(canvas, x, 30, 16, dark="darkblue", light="blue")
    for x, r in ((8, 6), (30, 7), (52, 5), (78, 7), (100, 6), (122, 5)):
        _round_tree(canvas, x, 37, r)
    # A path of trodden earth winds through the grass where the figures stand.
    for y in range(38, 48):
        for x in range(w):
            canvas.set(x, y, "green" if dither_on(x, y, 0.25) else "darkgreen")
    for y in range(40, 48):
        left = 30 + (y - 40) * 2
        canvas.hline(left, left + 40 + (y - 40) * 3, y, "brown")
    canvas.hline(30, 70, 40, "darkbrown")
    return canvas


def dungeon():
    w, h = VIGNETTE_SIZE
    canvas = Canvas(w, h, "darkgray")
    for y in range(0, 38):
        for x in range(w):
            row = y // 6
            if y % 6 == 0 or (x + (row % 2) * 8) % 16 == 0:
                canvas.set(x, y, "black")
            elif y % 6 == 1:
                canvas.set(x, y, "gray")
    canvas.rect(0, 38, w, 10, "darkbrown")
    for y in range(38, 48):
        for x in range(w):
            if dither_on(x, y, 0.2):
                canvas.set(x, y, "brown")
    canvas.hline(0, w - 1, 38, "black")
    # An arch into the dark and two torches.
    canvas.rect(54, 14, 20, 24, "black")
    for i in range(5):
        canvas.hline(56 + i, 71 - i, 13 - i, "black")
    for tx in (30, 98):
        canvas.rect(tx, 18, 2, 8, "darkbrown")
        canvas.rect(tx - 1, 14, 4, 4, "red")
        canvas.rect(tx, 12, 2, 3, "yellow")
        canvas.set(tx, 11, "white")
    return canvas


FIGURES = {
    "warrior": (
        "......kkkk......",
        ".....kLLLLk.....",
        "....kLWLLLGk....",
        "....kLkSSkGk....",
        "....kkSSSSkk....",
        ".....kSSSSk..k..",
        "...kkRRRRRRk.kW.",
        "..kLLRRYYRRLkkW.",
        "..kLkRRRRRRkLkW.",
        "..kLkRRRRRRkkkW.",
        "..kkkBBBBBBk.kk.",
        ".....kBBkBBk....",
        ".....kBBkBBk....",
        ".....kDDkDDk....",
        "....kDDDkDDDk...",
        "....kkkk.kkkk...",
    ),
    "ranger": (
        "......kkkk......",
        ".....kGGGGk.....",
        "....kGGGGGGk....",
        "....kGkSSkGk..k.",
        "....kkSSSSkk.kD.",
        ".....kSSSSk.kD..",
        "....kkGGGGkkDk..",
        "...kGkGYYGkGkD..",
        "...kSkGGGGk.kD..",
        "...kkkGGGGkk.kD.",
        ".....kDDDDk...k.",
        ".....kDDkDDk....",
        ".....kDDkDDk....",
        ".....kBBkBBk....",
        "....kBBBkBBBk...",
        "....kkkk.kkkk...",
    ),
    "wizard": (
        ".......kk.......",
        "......kPPk......",
        ".....kPYPPk.....",
        "....kPPPPPPk....",
        "...kkkkkkkkkk...",
        ".....kSSSSk.kY..",
        ".....kSkkSk.kYk.",
        ".....kWWWWk..D..",
        "....kPWWWWPk.D..",
        "...kPPPWWPPPkD..",
        "...kSkPPPPkSkD..",
        "....kkPPPPkk.D..",
        ".....kPPPPPk.D..",
        ".....kPPPPPPk...",
        "....kPPPPPPPPk..",
        "....kkkkkkkkkk..",
    ),
    "goblin": (
        "................",
        "................",
        "..k.........k...",
        "..kGk.kkkk.kGk..",
        "...kGkGGGGkGk...",
        "....kGYGGYGk....",
        "....kGGGGGGk....",
        ".....kGWWGk.....",
        "....kkkGGkkk.k..",
        "...kDkDDDDkDkWk.",
        "...kGkDDDDkkWk..",
        "....kkDDDDkWk...",
        ".....kDkkDkk....",
        ".....kGk.kGk....",
        "....kGGk.kGGk...",
        "....kkkk.kkkk...",
    ),
    "skeleton": (
        "......kkkk......",
        ".....kWWWWk.....",
        "....kWWWWWWk....",
        "....kWkkWkkk....",
        "....kWWWWWWk....",
        ".....kWkWkk.....",
        "......kkkk...k..",
        "....kkWkWkk.kLk.",
        "...kW.kWkWkkLk..",
        "...kWkWkWkWLk...",
        "...k.kkWkWkk....",
        ".....kWkkWk.....",
        ".....kWk.kWk....",
        ".....kWk.kWk....",
        "....kWWk.kWWk...",
        "....kkkk.kkkk...",
    ),
    "wolf": (
        "................",
        "................",
        "................",
        "...kk...........",
        "..kLLk..........",
        ".kLLLLk....kk...",
        "kLLYLLLkkkkLLk..",
        "kkLLLLLLLLLLLLk.",
        ".kkkLLLLLLLLLLLk",
        "...kLLLLLLLLLLk.",
        "...kLkLLLLLkLk..",
        "...kLkkkkkkkLk..",
        "...kLk....kLk...",
        "...kLk....kLk...",
        "..kLLk...kLLk...",
        "..kkkk...kkkk...",
    ),
    "chest": (
        "................",
        "................",
        "................",
        "................",
        "...kkkkkkkkkk...",
        "..kBBBBBBBBBBk..",
        "..kBYBBBBBBYBk..",
        "..kkkkkkkkkkkk..",
        "..kBBBBYYBBBBk..",
        "..kBYBBkYBBYBk..",
        "..kBBBBYYBBBBk..",
        "..kBYBBBBBBYBk..",
        "..kDDDDDDDDDDk..",
        "...kkkkkkkkkk...",
        "................",
        "................",
    ),
}

ICONS = {
    "sword": (
        "..............kk",
        ".............kWk",
        "............kWLk",
        "...........kWLk.",
        "..........kWLk..",
        ".........kWLk...",
        "........kWLk....",
        "...kk..kWLk.....",
        "...kYkkWLk......",
        "....kYWLk.......",
        "....kkYk........",
        "...kBkkYk.......",
        "..kBk..kYk......",
        ".kBk....kk......",
        "kYk.............",
        "kk..............",
    ),
    "shield": (
        "................",
        "..kkkkkkkkkkkk..",
        "..kLLLLLLLLLLk..",
        "..kLRRRRRRRRLk..",
        "..kLRRRYYRRRLk..",
        "..kLRRYYYYRRLk..",
        "..kLRRRYYRRRLk..",
        "..kLRRRYYRRRLk..",
        "...kLRRRRRRLk...",
        "...kLRRRRRRLk...",
        "....kLRRRRLk....",
        ".....kLRRLk.....",
        "......kLLk......",
        ".......kk.......",
        "................",
        "................",
    ),
    "helmet": (
        "................",
        "................",
        "......kkkk......",
        "....kkWLLLkk....",
        "...kWLLLLLLLk...",
        "..kWLLLLLLLLLk..",
        "..kLLLLLLLLLGk..",
        "..kLLkkkkkkLGk..",
        "..kLLk....kLGk..",
        "..kLLk....kLGk..",
        "..kkkk....kkkk..",
        "................",
        "................",
        "................",
        "................",
        "................",
    ),
    "armour": (
        "................",
        "...kkk....kkk...",
        "..kLLLkkkkLLLk..",
        ".kLLLLLLLLLLLLk.",
        ".kLLGLLLLLLGLLk.",
        ".kkkGLLLLLLGkkk.",
        "...kGLLLLLLGk...",
        "...kGLLWWLLGk...",
        "...kGLLLLLLGk...",
        "...kGLLLLLLGk...",
        "...kBBBYYBBBk...",
        "...kGLLLLLLGk...",
        "...kGGGGGGGGk...",
        "...kkkkkkkkkk...",
        "................",
        "................",
    ),
    "amulet": (
        "...kk......kk...",
        "...kYk....kYk...",
        "....kYk..kYk....",
        ".....kYkkYk.....",
        "......kYYk......",
        "......kkkk......",
        ".....kYYYYk.....",
        "....kYLLLLYk....",
        "...kYLUUUULYk...",
        "...kYLUWUULYk...",
        "...kYLUUUULYk...",
        "....kYLLLLYk....",
        ".....kYYYYk.....",
        "......kkkk......",
        "................",
        "................",
    ),
    "potion": (
        "................",
        "......kkkk......",
        "......kBBk......",
        "......kkkk......",
        ".......kk.......",
        "......kWLk......",
        ".....kWLLLk.....",
        "....kRRRRRRk....",
        "...kRWRRRRRRk...",
        "...kRWRRRRRRk...",
        "...kRRRRRRRRk...",
        "...kDRRRRRRDk...",
        "....kDRRRRDk....",
        ".....kkkkkk.....",
        "................",
        "................",
    ),
    "scroll": (
        "................",
        "................",
        "..kkkkkkkkkkk...",
        ".kWWWWWWWWWWWk..",
        ".kWkWWWWWWWkWk..",
        "..kkYYYYYYYkk...",
        "...kYkkkkkYk....",
        "...kYYYYYYYk....",
        "...kYkkkkYYk....",
        "...kYYYYYYYk....",
        "...kYkkkkkYk....",
        "..kkYYYYYYYkk...",
        ".kWkWWWWWWWkWk..",
        ".kWWWWWWWWWWWk..",
        "..kkkkkkkkkkk...",
        "................",
    ),
    "bow": (
        "......kkk.......",
        ".....kBBBk......",
        "....kBk..kW.....",
        "...kBk....W.....",
        "...kBk....W.....",
        "..kBk.....W.....",
        "..kBk.....W.....",
        "..kYk.....W.....",
        "..kYk.....W.....",
        "..kBk.....W.....",
        "..kBk.....W.....",
        "...kBk....W.....",
        "...kBk....W.....",
        "....kBk..kW.....",
        ".....kBBBk......",
        "......kkk.......",
    ),
    "ring": (
        "................",
        "................",
        "................",
        "......kkkk......",
        ".....kUUUUk.....",
        "......kUUk......",
        ".....kYkkYk.....",
        "....kYk..kYk....",
        "...kYk....kYk...",
        "...kYk....kYk...",
        "...kYk....kYk...",
        "....kYk..kYk....",
        ".....kYYYYk.....",
        "......kkkk......",
        "................",
        "................",
    ),
}

LEGEND = {"k": "black", "W": "white", "L": "lightgray", "G": "gray", "S": "red", "R": "darkred",
          "Y": "yellow", "B": "brown", "D": "darkbrown", "P": "blue", "U": "lightblue"}
# Figures use a warmer legend: S is skin, G a green cloak, P a purple robe.
FIGURE_LEGEND = dict(LEGEND, S="red", G="darkgreen", P="purple", R="darkblue")


def figure(name):
    return from_rows(FIGURES[name], FIGURE_LEGEND)


def icon(name):
    return from_rows(ICONS[name], LEGEND)
