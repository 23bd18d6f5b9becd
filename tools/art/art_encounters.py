# SPDX-License-Identifier: MIT
"""The people and things met on the map (chests included), and the pictures of the places where
they are met.

Figures are 16 x 16 like the adventurers, drawn as character maps with the icon key and ringed with a
black outline. They stand in the vignette's right half and face left, towards the party. Vignettes
are 128 x 48 scenes; figures stand on their bottom strip (rows 38 and below), so that strip is kept
calm: cobbles, flagstones, earth.
"""

import art_services
from art_icons import from_map
from canvas import Canvas, dither_on

VIGNETTE_SIZE = (128, 48)
GROUND = 38

# Faces look left: the eye (k) sits on the left of the face, the hair falls on the right.
BAKER = (
    "................",
    ".....wwww.......",
    "....wwwwww......",
    ".....llll.......",
    ".....kSSHH......",
    ".....SSsH.......",
    "......SS........",
    ".....wwwww......",
    "....wwwwwwwS....",
    "...SwwwwwwwS....",
    "....lwwwwwl.....",
    "....lwwwwwl.....",
    ".....wwwww......",
    ".....bb.bb......",
    "....bbb.bb......",
    "................",
)

GUARD = (
    "........y.......",
    "......llll....l.",
    ".....lwlllg...l.",
    ".....llllgg...l.",
    ".....kSSSg....l.",
    ".....SSss.....l.",
    ".....rRRRr....l.",
    "....rRyyRRr..SS.",
    "....SRRRRRr...l.",
    "....sRRRRRr...l.",
    ".....bbybb....l.",
    ".....uuuuu....l.",
    ".....uu.uu....l.",
    ".....uu.uu......",
    "....bbb.bbb.....",
    "................",
)

OLD_WOMAN = (
    "................",
    "................",
    "......ppp.......",
    ".....ppppp......",
    ".....kSSpp......",
    ".....SSspp......",
    ".....lSSpp......",
    "....ppppppp.....",
    "...bSpppppp.....",
    "...b.ppppppp....",
    "...b.pppppppp...",
    "...b.ppppppppp..",
    "...b.pnpnpnpn...",
    "...b..bb..bb....",
    "..bbb...........",
    "................",
)

FISHER = (
    "..B.............",
    "..B.............",
    "...B..yyyy......",
    "...B.yyyyyy.....",
    "....BkSSSSy.....",
    "....BSSss.......",
    ".....BSS........",
    ".....ccccc......",
    "....SccBcccS....",
    ".....ccBccc.....",
    ".....ccBccc.....",
    ".....bbbbb......",
    ".....nn.nn......",
    ".....nn.nn......",
    "....bbb.bbb.....",
    "................",
)

HERMIT = (
    "................",
    "......BBB.......",
    ".....BBBBB......",
    "....BBkSBBB.....",
    "....BBSSsBB.....",
    ".....wwwwBB.....",
    ".....wwwwBB.....",
    "....BBwwBBBB....",
    "...SBBBwBBBB.b..",
    "....BBBBBBBB.b..",
    "....BBBBBBBBbb..",
    "....BBBBBBBB.b..",
    "....BBBBBBBBBb..",
    "....bBBBBBBb.b..",
    "....bb...bb..b..",
    "................",
)

GOLDEN_GATE = (
    "................",
    "....yyyyyyyy....",
    "...yyBBBBBByy...",
    "..yB........By..",
    "..yB.y.yy.y.By..",
    "..yB.y.yy.y.By..",
    "..yB.y.yy.y.By..",
    "..yB.y.yy.y.By..",
    "..yB.y.yy.y.By..",
    "..yByyyyyyyyBy..",
    "..yB.y.yy.y.By..",
    "..yB.y.yy.y.By..",
    "..yB.y.yy.y.By..",
    "..yB.y.yy.y.By..",
    ".yyyyyyyyyyyyyy.",
    "................",
)

# Closed chests, for the map cell and for the chest's place on the screen: a plain wooden one with
# brass corners for town and country, and a darker one bound in iron for the dungeon.
CHEST = (
    "................",
    "................",
    "................",
    "....bbbbbbbb....",
    "...bBBBBBBBBb...",
    "..bBBBBBBBBBBb..",
    "..bBBBBBBBBBBb..",
    "..yyyyyyyyyyyy..",
    "..ybBBBllBBBby..",
    "..yBBBBlkBBBBy..",
    "..ybbbbbbbbbby..",
    "..yBBBBBBBBBBy..",
    "..ybbbbbbbbbby..",
    "..yBBBBBBBBBBy..",
    "..yyyyyyyyyyyy..",
    "................",
)

IRON_CHEST = (
    "................",
    "................",
    "................",
    "....DDDDDDDD....",
    "...DbbbbbbbbD...",
    "..DbBbbBbbBbbD..",
    "..DbBbbBbbBbbD..",
    "..lggggggggggg..",
    "..DbbbbllbbbbD..",
    "..DBbbblkbbBbD..",
    "..lggggggggggg..",
    "..DbBbbbbbbBbD..",
    "..DbBbbbbbbBbD..",
    "..DbbbbbbbbbbD..",
    "..DDDDDDDDDDDD..",
    "................",
)

# S, s: skin and its shade; H: hair, in the icon key's letters.
SKIN = {"S": "R", "s": "r", "H": "B"}

FIGURES = {
    "baker": BAKER,
    "guard": GUARD,
    "old_woman": OLD_WOMAN,
    "fisher": FISHER,
    "hermit": HERMIT,
    "golden_gate": GOLDEN_GATE,
    "chest": CHEST,
    "iron_chest": IRON_CHEST,
}


def figure(name):
    return from_map(FIGURES[name], SKIN)


# Vignettes.

def _sky(canvas, bottom, low="lightblue", high="blue"):
    """Daylight sky dithered from `high` at the top to `low` at the horizon."""
    for y in range(bottom):
        for x in range(canvas.width):
            canvas.set(x, y, high if dither_on(x, y, 0.85 * (1 - y / bottom)) else low)


def _cobbles(canvas, top, base="gray", joint="darkgray", edge="lightgray"):
    canvas.rect(0, top, canvas.width, canvas.height - top, base)
    for y in range(top, canvas.height):
        for x in range(canvas.width):
            if (x + 3 * (y // 2)) % 7 == 0:
                canvas.set(x, y, joint)
    canvas.hline(0, canvas.width - 1, top, edge)


def _stone_wall(canvas, top, bottom, face="darkgray", joint="black", light="gray"):
    """Courses of blocks, half a block offset every other course."""
    canvas.rect(0, top, canvas.width, bottom - top, face)
    for y in range(top, bottom):
        course = (y - top) // 6
        for x in range(canvas.width):
            if (y - top) % 6 == 0 or (x + (course % 2) * 7) % 14 == 0:
                canvas.set(x, y, joint)
            elif (y - top) % 6 == 1:
                canvas.set(x, y, light)


def _arch(canvas, cx, top, half, bottom, colour):
    """An opening with a round top, filled with `colour`."""
    for y in range(top, bottom):
        rise = y - top
        width = half if rise >= half else int((half * half - (half - rise) ** 2) ** 0.5)
        canvas.hline(cx - width, cx + width, y, colour)


def _torch(canvas, x, y):
    canvas.vline(x, y, y + 5, "darkbrown")
    canvas.set(x, y - 1, "yellow")
    canvas.set(x, y - 2, "red")
    canvas.set(x - 1, y - 1, "red")
    canvas.set(x + 1, y - 1, "red")


def mirror_hall():
    """A cold hall of glass: one tall mirror in a silver frame, lit by two torches."""
    w, h = VIGNETTE_SIZE
    canvas = Canvas(w, h)
    _stone_wall(canvas, 0, GROUND, face="darkblue", joint="black", light="blue")
    canvas.rect(74, 3, 36, 35, "lightgray")
    canvas.frame(74, 3, 36, 35, "white")
    canvas.rect(77, 6, 30, 32, "lightblue")
    for y in range(6, GROUND):
        for x in range(77, 107):
            if (x - y) % 11 in (0, 1) and dither_on(x, y, 0.6):
                canvas.set(x, y, "white")
    _torch(canvas, 62, 14)
    _torch(canvas, 120, 14)
    canvas.rect(0, GROUND, w, h - GROUND, "darkgray")
    for y in range(GROUND, h):
        for x in range(w):
            if (x // 8 + y // 4) % 2 == 0 and dither_on(x, y, 0.3):
                canvas.set(x, y, "gray")
    canvas.hline(0, w - 1, GROUND, "black")
    return canvas


def town_gate():
    """Inside the town wall, the gate open on the fields beyond."""
    w, h = VIGNETTE_SIZE
    canvas = Canvas(w, h)
    _sky(canvas, 12)
    _stone_wall(canvas, 12, GROUND, face="gray", joint="darkgray", light="lightgray")
    for x in range(0, w, 10):
        canvas.rect(x, 8, 6, 4, "gray")
        canvas.frame(x, 8, 6, 4, "darkgray")
    _arch(canvas, 92, 14, 13, GROUND, "darkgreen")
    for y in range(14, 26):
        for x in range(79, 106):
            if canvas.get(x, y) == "darkgreen":
                canvas.set(x, y, "blue" if dither_on(x, y, 0.3) else "lightblue")
    for x in range(79, 106):
        canvas.vline(x, 26, 28, "green")
    canvas.vline(79, 20, GROUND - 1, "black")
    canvas.vline(105, 20, GROUND - 1, "black")
    _cobbles(canvas, GROUND)
    return canvas


def stairs_down():
    """Worn steps going down into a hillside under an old stone door."""
    w, h = VIGNETTE_SIZE
    canvas = Canvas(w, h)
    _sky(canvas, 20)
    for x in range(w):
        canvas.vline(x, 20 - (2 if (x // 12) % 3 == 0 else 0), GROUND - 1, "darkgreen")
    for y in range(18, GROUND):
        for x in range(w):
            if dither_on(x, y, 0.2):
                canvas.set(x, y, "green")
    canvas.rect(76, 10, 40, GROUND - 10, "gray")
    canvas.frame(76, 10, 40, GROUND - 10, "darkgray")
    canvas.hline(76, 115, 11, "lightgray")
    _arch(canvas, 96, 15, 13, GROUND, "black")
    for step in range(5):
        canvas.hline(96 - 11 + 2 * step, 96 + 11 - 2 * step, 25 + step * 3, "darkgray")
    canvas.rect(0, GROUND, w, h - GROUND, "darkbrown")
    for y in range(GROUND, h):
        for x in range(w):
            if dither_on(x, y, 0.25):
                canvas.set(x, y, "brown")
    return canvas


def stairs_up():
    """A dungeon passage where a stair climbs towards daylight."""
    w, h = VIGNETTE_SIZE
    canvas = Canvas(w, h)
    _stone_wall(canvas, 0, GROUND)
    _arch(canvas, 94, 8, 12, GROUND, "black")
    for step in range(8):
        y = GROUND - 3 - step * 3
        shade = "lightgray" if step > 5 else ("gray" if step > 2 else "darkgray")
        canvas.hline(94 - 11 + step // 2, 94 + 11 - step // 2, y, shade)
    for y in range(8, 14):
        for x in range(84, 105):
            if canvas.get(x, y) == "black" and dither_on(x, y, 0.5):
                canvas.set(x, y, "yellow")
    _torch(canvas, 60, 14)
    canvas.rect(0, GROUND, w, h - GROUND, "darkbrown")
    canvas.hline(0, w - 1, GROUND, "black")
    for y in range(GROUND + 1, h):
        for x in range(w):
            if dither_on(x, y, 0.15):
                canvas.set(x, y, "brown")
    return canvas


def well():
    """The town square's well, a bucket on its rope."""
    w, h = VIGNETTE_SIZE
    canvas = Canvas(w, h)
    _sky(canvas, 26)
    canvas.rect(0, 26, w, GROUND - 26, "darkgreen")
    for x, hw, hh in ((0, 20, 14), (24, 16, 10), (108, 20, 13)):
        canvas.rect(x, GROUND - hh, hw, hh, "brown")
        for i in range(hw // 2 + 1):
            canvas.hline(x + i, x + hw - 1 - i, GROUND - hh - 1 - i, "darkred")
        canvas.rect(x + hw // 2 - 1, GROUND - 5, 3, 5, "darkbrown")
    canvas.rect(78, 24, 22, 14, "gray")
    canvas.frame(78, 24, 22, 14, "darkgray")
    canvas.hline(78, 99, 26, "lightgray")
    canvas.vline(80, 8, 23, "darkbrown")
    canvas.vline(97, 8, 23, "darkbrown")
    canvas.hline(78, 99, 8, "darkred")
    canvas.hline(79, 98, 7, "red")
    canvas.vline(89, 9, 16, "lightgray")
    canvas.rect(87, 17, 5, 4, "brown")
    canvas.hline(87, 91, 17, "darkbrown")
    _cobbles(canvas, GROUND)
    return canvas


def standing_stone():
    """A lone stone on a heath, older than the town."""
    w, h = VIGNETTE_SIZE
    canvas = Canvas(w, h)
    _sky(canvas, 28)
    for x in range(w):
        top = 28 - int(5 * (1 + ((x * 7) % 40 - 20) ** 2 / 400) / 2)
        canvas.vline(x, top, 30, "darkblue")
    canvas.rect(0, 30, w, h - 30, "darkgreen")
    for y in range(30, h):
        for x in range(w):
            if dither_on(x, y, 0.3):
                canvas.set(x, y, "purple" if (x * 5 + y) % 13 == 0 else "green")
    canvas.rect(88, 11, 12, 27, "gray")
    canvas.vline(88, 12, 37, "lightgray")
    canvas.vline(99, 12, 37, "darkgray")
    canvas.hline(89, 98, 10, "lightgray")
    for y in (18, 26):
        canvas.hline(91, 96, y, "darkgray")
    for y in range(GROUND, h):
        for x in range(w):
            canvas.set(x, y, "brown" if dither_on(x, y, 0.3) else "darkbrown")
    return canvas


VIGNETTES = {
    "mirror_hall": mirror_hall,
    "town_gate": town_gate,
    "stairs_down": stairs_down,
    "stairs_up": stairs_up,
    "well": well,
    "standing_stone": standing_stone,
}


def pictures():
    """Every picture by its path below the art folder, in a fixed order."""
    out = {}
    for name in FIGURES:
        out[f"encounters/{name}.png"] = figure(name)
    for name, draw in VIGNETTES.items():
        out[f"encounters/vignette_{name}.png"] = draw()
    out.update(art_services.pictures())
    return out
