# SPDX-License-Identifier: MIT
"""The ships moored in the harbour, their captain, the "for hire" sign on the pier, and the harbour
seen from the pier where a charter is agreed.

Ships and the sign are 16 x 16 map pictures, outlined like the figures; ships face left, the way the
party usually comes aboard from the quay. The captain faces left too, towards the party, and the
harbour vignette keeps its bottom strip (the pier's planks) calm for the figures standing on it.
"""

from art_encounters import GROUND, SKIN, VIGNETTE_SIZE
from art_icons import from_map
from canvas import Canvas, dither_on

# A round-bellied trader: one mast, a square sail with a red stripe, castles fore and aft.
COG = (
    ".......R........",
    ".......RR.......",
    ".......B........",
    "....wwwwwww.....",
    "....wwwRwww.....",
    "....wwwRwww.....",
    "....wwwRwww.....",
    "....wwwRwww.....",
    "....lllllll.....",
    "..BB...B....BB..",
    "..BBBBBBBBBBBB..",
    "..yBBBBBBBBBBB..",
    "...bBBBBBBBBb...",
    "....bbbbbbbb....",
    "................",
    "................",
)

# A long, low boat with a carved prow, a small striped sail and oars along its side.
LONGBOAT = (
    "................",
    "................",
    "................",
    "......B.........",
    ".....RwRwRw.....",
    ".....RwRwRw.....",
    ".....RwRwRw.....",
    "......B.........",
    "y.....B.........",
    "yBBBBBBBBBBBBBB.",
    ".bByBByBByBByBb.",
    "..bbbbbbbbbbbb..",
    "...B..B..B..B...",
    "..B..B..B..B....",
    "................",
    "................",
)

# A weathered skipper under a dark hat, grey beard, blue coat with brass buttons.
CAPTAIN = (
    "................",
    ".....nnnn.......",
    "...nnnnnnnnn....",
    ".....kSSHH......",
    ".....SSsHH......",
    ".....lllHH......",
    "......ll........",
    ".....uuuuu......",
    "....uuyuuuuS....",
    "...SuuuuuuuS....",
    "....nuuyuun.....",
    "....nuuuuun.....",
    ".....bbbbb......",
    ".....nn.nn......",
    "....bbb.bbb.....",
    "................",
)

# A board on a post with a gold coin painted on it: this boat can be hired.
FOR_HIRE = (
    "................",
    "................",
    "..BBBBBBBBBBBB..",
    "..BwwwwyywwwwB..",
    "..BwwwyBByywwB..",
    "..BwwwyyyBywwB..",
    "..BwwwwyywwwwB..",
    "..BBBBBBBBBBBB..",
    ".......b........",
    ".......b........",
    ".......b........",
    ".......b........",
    ".......b........",
    "......bbb.......",
    "................",
    "................",
)

FIGURES = {"cog": COG, "longboat": LONGBOAT, "captain": CAPTAIN, "for_hire": FOR_HIRE}


def figure(name):
    return from_map(FIGURES[name], SKIN)


def _sky(canvas, bottom):
    for y in range(bottom):
        for x in range(canvas.width):
            canvas.set(x, y, "blue" if dither_on(x, y, 0.8 * (1 - y / bottom)) else "lightblue")


def _sea(canvas, top, bottom):
    """Deep water with rows of light crests that thin out towards the horizon."""
    canvas.rect(0, top, canvas.width, bottom - top, "blue")
    for y in range(top, bottom):
        for x in range(canvas.width):
            if (x + 5 * y) % 9 == 0 and dither_on(x, y, (y - top) / (bottom - top)):
                canvas.set(x, y, "lightblue")
            elif y > top + 4 and (x * 3 + y) % 17 == 0:
                canvas.set(x, y, "darkblue")


def _moored_cog(canvas, left, waterline):
    """The cog at anchor, seen broadside with its sail furled."""
    for i in range(7):
        canvas.hline(left + i, left + 44 - i, waterline - 7 + i, "brown" if i < 5 else "darkbrown")
    canvas.rect(left, waterline - 11, 8, 4, "brown")
    canvas.rect(left + 37, waterline - 11, 8, 4, "brown")
    canvas.hline(left, left + 44, waterline - 7, "darkbrown")
    canvas.vline(left + 22, waterline - 30, waterline - 8, "darkbrown")
    canvas.hline(left + 13, left + 31, waterline - 27, "darkbrown")
    canvas.rect(left + 14, waterline - 26, 17, 3, "lightgray")
    canvas.set(left + 22, waterline - 31, "red")
    canvas.set(left + 23, waterline - 31, "red")
    for x in range(left + 4, left + 41, 6):
        canvas.set(x, waterline - 5, "yellow")


def _pier(canvas, top):
    """Planks running across the picture, their joints staggered, a bollard at the edge."""
    canvas.rect(0, top, canvas.width, canvas.height - top, "brown")
    for y in range(top, canvas.height):
        for x in range(canvas.width):
            if (y - top) % 3 == 2 or (x + 11 * ((y - top) // 3)) % 23 == 0:
                canvas.set(x, y, "darkbrown")
    canvas.hline(0, canvas.width - 1, top, "darkbrown")
    canvas.rect(120, top - 6, 5, 6, "darkgray")
    canvas.hline(119, 125, top - 6, "gray")


def harbour():
    """The harbour from the pier: open water, a cog at anchor, the planks underfoot."""
    w, h = VIGNETTE_SIZE
    canvas = Canvas(w, h)
    _sky(canvas, 18)
    for x in range(w):
        canvas.vline(x, 16 - (x // 5) % 3 // 2, 17, "darkgreen" if x < 40 else "lightblue")
    _sea(canvas, 18, GROUND)
    _moored_cog(canvas, 44, 32)
    canvas.vline(64, 32, GROUND - 1, "darkgray")  # the anchor cable
    _pier(canvas, GROUND)
    return canvas


def pictures():
    """Every picture by its path below the art folder, in a fixed order."""
    out = {f"ships/{name}.png": figure(name) for name in FIGURES}
    out["ships/vignette_harbour.png"] = harbour()
    return out
