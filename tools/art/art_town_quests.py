# SPDX-License-Identifier: MIT
"""The people, things and places of the town's quests, and the pictures of their journal notes.

Figures are 16 x 16 character maps in the icon key, facing left towards the party, like the other
people met on the map; vignettes are 128 x 48 with calm ground below row 38.
"""

from art_encounters import GROUND, SKIN, VIGNETTE_SIZE, _arch, _cobbles, _sky, _stone_wall, _torch
from art_icons import from_map
from art_services import _floor
from canvas import Canvas, dither_on

ALNWICK = (
    "................",
    "......llll......",
    ".....llllll.....",
    ".....kSSSll.....",
    ".....SSssl......",
    "......lll.......",
    ".....nnnnn......",
    "....nnnynnn.....",
    "...Snnnnnnn.....",
    "....nnnnnnnS....",
    "....nnnnnnn.....",
    "....nnnnnnn.....",
    "....nnnnnnn.....",
    ".....bb.bb......",
    "....bbb.bbb.....",
    "................",
)

SVETA = (
    "................",
    "......yyyy......",
    ".....yyyyyy.....",
    ".....kSSSyy.....",
    ".....SSsyyy.....",
    "......SS.yy.....",
    ".....GGGGG......",
    "....GGwwGGG.....",
    "...SGGGGGGGS....",
    ".....GGGGG......",
    "....GGGGGGG.....",
    "...GGGGGGGGG....",
    "...GGGGGGGGG....",
    "....GGGGGGG.....",
    ".....bb.bb......",
    "................",
)

BROWD = (
    "................",
    "................",
    ".....BBBBB......",
    "....BBBBBBB.....",
    ".....kSSSB......",
    ".....SSssH......",
    ".....HHHHH......",
    "....ggggggg.....",
    "...Sgggbgggg....",
    "...Sgggbggg.S...",
    "....gggbggg.....",
    "....bbbbbbb.....",
    ".....BB.BB......",
    ".....BB.BB......",
    "....bbb.bbb.....",
    "................",
)

MULE = (
    "................",
    "................",
    "..g.g...........",
    "..ggg...........",
    ".kggg...........",
    ".gggg...........",
    "..gggggggggggg..",
    "...gggggggggggg.",
    "...ggggggggggg.g",
    "...gggggggggggg.",
    "...gg.gg..gg.gg.",
    "...gg.gg..gg.gg.",
    "...gg.gg..gg.gg.",
    "...kk.kk..kk.kk.",
    "................",
    "................",
)

GANNIA = (
    "................",
    "................",
    "......rrrr......",
    ".....rrrrrr.....",
    ".....kSSSrr.....",
    ".....SSssrr.....",
    "......SS.rr.....",
    ".....ppppp......",
    "....ppwwwpp.....",
    "...Spwwwwwp.....",
    "....pwwwwwpS....",
    "....pwwwwwp.....",
    "....ppppppp.....",
    "....ppppppp.....",
    ".....bb.bb......",
    "................",
)

JOTHAM = (
    "................",
    "......BBBB......",
    ".....BBBBBB.....",
    "....bbbbbbbb....",
    ".....kSSSB......",
    ".....SSssB......",
    ".....BBBBB......",
    ".....rrrrr......",
    "....rrrrrrr.bb..",
    "...SrryrrrrSbb..",
    "....rrrrrrr.bb..",
    "....rrrrrrr.....",
    ".....uuuuu......",
    ".....uu.uu......",
    "....bbb.bbb.....",
    "................",
)

UMBERT = (
    "................",
    "......kkkk......",
    ".....kkkkkk.....",
    ".....kSSSkk.....",
    ".....SSssk......",
    "......SS........",
    ".....ppppp......",
    "....pyppppp.....",
    "...Sppppppp.....",
    "....pppppppS....",
    "....ppppppp.....",
    ".....ppppp......",
    ".....kk.kk......",
    ".....kk.kk......",
    "....kkk.kkk.....",
    "................",
)

# The grandfather's shade, as it was in life: a noble in a pale coat, a little transparent.
NOBLE = (
    "................",
    "......wwww......",
    ".....wwwwww.....",
    ".....klllww.....",
    ".....lllgw......",
    "......ll........",
    ".....ccccc......",
    "....cyccccc.....",
    "...lccccccc.....",
    "....ccccccc.l...",
    "....ccccccc.....",
    ".....c.c.c......",
    "......c.c.......",
    "................",
    "................",
    "................",
)

ARCHER = (
    "................",
    "......dddd......",
    ".....dddddd...b.",
    ".....kSSSd...b..",
    ".....SSssd..b...",
    "......SS...b....",
    ".....ddddd.b....",
    "....ddGGddSb....",
    "...SdGGGGddb....",
    "....dGGGGd.b....",
    ".....bbbbb..b...",
    ".....uuuuu...b..",
    ".....uu.uu....b.",
    ".....uu.uu......",
    "....bbb.bbb.....",
    "................",
)

CRYSTAL = (
    "................",
    ".......w........",
    "......wcw.......",
    "......ccc.......",
    ".....wcccc......",
    ".....ccwcc......",
    "....ccccccc.....",
    "....cccwccc.....",
    "....ccccccc.....",
    ".....ccwcc......",
    ".....ccccc......",
    "......ccc.......",
    "......ccc.......",
    "....uuuuuuu.....",
    "...nnnnnnnnn....",
    "................",
)

LICH = (
    "........y.y.y...",
    "........yyyyy...",
    ".......wwwwww...",
    ".......kwkwww...",
    ".......wwwww....",
    "........wkw.....",
    "......ppppppp...",
    ".....pppwppppp..",
    "....wppwwwpppw..",
    "....w.ppwpppp.w.",
    "......ppppppp...",
    ".....ppppppppp..",
    ".....ppppppppp..",
    "....ppppppppppp.",
    "....pkpkpkpkpkp.",
    "................",
)

ZORA = (
    "................",
    "......RRRR......",
    ".....RRRRRR.....",
    ".....kSSSRR.....",
    ".....SSssRR.....",
    "......SS.RR.....",
    ".....lllll......",
    "....lllllll.....",
    "...Slllllll.....",
    "....lllllllS....",
    ".....bbbbb......",
    ".....uuuuu......",
    ".....uu.uu......",
    ".....uu.uu......",
    "....bbb.bbb.....",
    "................",
)

WIZARD = (
    ".......u........",
    "......uuu.......",
    ".....uuuuu......",
    "....uuuuuuu..y..",
    ".....kSSSu...B..",
    ".....SSssww..B..",
    "......wwwww..B..",
    ".....uuwwwu..B..",
    "....uuuuuuuuSB..",
    "...Suuuuuuuu.B..",
    "....uuuuuuuu.B..",
    "....uuuuuuuu.B..",
    "....uuuuuuuu.B..",
    "....uuuuuuuu.B..",
    "....bb....bb.B..",
    "................",
)

KARL = (
    "................",
    "................",
    "......nnnn......",
    ".....nnnnnn.....",
    ".....kSSSwn.....",
    ".....SSssw......",
    ".....wwwww......",
    "....uuuuuuu.B...",
    "...Suuuuuuu.B...",
    "....uuuuuuuSB...",
    "....uuuuuuu.B...",
    ".....bbbbb..B...",
    ".....nn.nn..B...",
    ".....nn.nn..B...",
    "....bbb.bbb.B...",
    "................",
)

OAK = (
    "................",
    ".....dddddd.....",
    "...ddGGddGGdd...",
    "..dGGdddGGGddd..",
    ".ddGGGddGdGGddd.",
    ".dGdGGGGddGGGdd.",
    ".ddGGddGGGdGGdd.",
    "..ddGGGdddGGdd..",
    "...dddlBBdddd...",
    "......bBB.......",
    "......bBB.......",
    "......bBB.......",
    "......bBBb......",
    ".....bbBBBb.....",
    "....bbb..bbb....",
    "................",
)

GRAVE_OPEN = (
    "................",
    "......gggg......",
    ".....gllllg.....",
    ".....glkklg.....",
    ".....gllllg.....",
    ".....glkklg.....",
    ".....gllllg.....",
    "..bbbbbbbbbbbb..",
    "..bkkkkkkkkkkb..",
    "..bkkkkkkkkkkb..",
    "..bkkkkkkkkkkb..",
    "..bkkkkkkkkkkb..",
    "..bbbbbbbbbbbb..",
    ".BBB........BBB.",
    "................",
    "................",
)

GRAVE_CLOSED = (
    "................",
    "......gggg......",
    ".....gllllg.....",
    ".....glkklg.....",
    ".....gllllg.....",
    ".....glkklg.....",
    ".....gllllg.....",
    "..BBBBBBBBBBBB..",
    "..BbBBGBBbBBBB..",
    "..BBBBBBBBGBbB..",
    "..BBGBbBBBBBBB..",
    "..BbBBBBBGBBBB..",
    "..BBBBBBBBBBBB..",
    "................",
    "................",
    "................",
)

PORTAL = (
    "................",
    ".....pppppp.....",
    "....pnnnnnnp....",
    "...pnnuuuunnp...",
    "...pnuuccuunp...",
    "...pnuccwcunp...",
    "...pnuccccunp...",
    "...pnuccccunp...",
    "...pnuuccuunp...",
    "...pnnuuuunnp...",
    "...pnnnnnnnnp...",
    "...pnnnnnnnnp...",
    "...pnnnnnnnnp...",
    "..ppppppppppppp.",
    "..DDDDDDDDDDDDD.",
    "................",
)

REMAINS = (
    "................",
    "................",
    "................",
    ".........ww.....",
    "........wkkw....",
    "........wkww....",
    ".........ww.....",
    "...w.....w......",
    "....w...w.......",
    ".....w.w........",
    "......w.........",
    ".....w.w........",
    "....w...w.......",
    "...w.....w......",
    "................",
    "................",
)

FIGURES = {
    "alnwick": ALNWICK, "sveta": SVETA, "browd": BROWD, "mule": MULE, "gannia": GANNIA,
    "jotham": JOTHAM, "umbert": UMBERT, "noble": NOBLE, "archer": ARCHER, "crystal": CRYSTAL,
    "lich": LICH, "zora": ZORA, "wizard": WIZARD, "karl": KARL, "oak": OAK, "grave_open": GRAVE_OPEN,
    "grave_closed": GRAVE_CLOSED, "portal": PORTAL, "remains": REMAINS,
}


def _flagstones(canvas, top, base="darkgray", joint="black"):
    canvas.rect(0, top, canvas.width, canvas.height - top, base)
    for y in range(top, canvas.height):
        for x in range(canvas.width):
            if (y - top) % 5 == 0 or (x + 6 * ((y - top) // 5)) % 12 == 0:
                canvas.set(x, y, joint)


def frozen_room():
    """The ice room: walls of frost, a pale floor and the cold light of the crystal."""
    w, h = VIGNETTE_SIZE
    canvas = Canvas(w, h)
    for y in range(GROUND):
        for x in range(w):
            canvas.set(x, y, "white" if dither_on(x, y, 0.25 + 0.4 * (y / GROUND)) else "lightblue")
    for x in range(0, w, 9):
        length = 4 + (x * 7) % 9
        canvas.vline(x + 3, 0, length, "white")
        canvas.vline(x + 4, 0, length // 2, "lightgray")
    for x0, top in ((10, 6), (40, 12), (92, 8), (116, 14)):
        for y in range(top, GROUND):
            half = 2 + (y - top) // 8
            canvas.hline(x0 - half, x0 + half, y, "lightblue")
            canvas.set(x0 - half, y, "white")
            canvas.set(x0 + half, y, "blue")
        canvas.set(x0, top - 1, "white")
    _floor(canvas, "white", "lightgray", 0.5)
    return canvas


def bedroom():
    """Alnwick's room: a bed, a candle and books, in wood."""
    w, h = VIGNETTE_SIZE
    canvas = Canvas(w, h)
    canvas.rect(0, 0, w, GROUND, "brown")
    for x in range(0, w, 8):
        canvas.vline(x, 0, GROUND - 1, "darkbrown")
    canvas.rect(14, 10, 14, 12, "darkblue")
    canvas.frame(14, 10, 14, 12, "darkbrown")
    canvas.vline(21, 10, 21, "darkbrown")
    canvas.rect(4, 26, 36, 10, "red")
    canvas.rect(4, 24, 10, 4, "white")
    canvas.rect(2, 20, 3, 18, "darkbrown")
    canvas.rect(40, 26, 3, 12, "darkbrown")
    canvas.rect(50, 30, 8, 8, "darkbrown")
    canvas.vline(54, 25, 29, "white")
    canvas.set(54, 24, "yellow")
    for i, colour in enumerate(("darkred", "darkgreen", "blue", "purple")):
        canvas.rect(34 + 3 * i, 14, 2, 8, colour)
    canvas.hline(32, 48, 22, "darkbrown")
    canvas.rect(0, GROUND, w, h - GROUND, "darkbrown")
    for y in range(GROUND, h):
        for x in range(w):
            if (x + 2 * y) % 11 == 0:
                canvas.set(x, y, "brown")
    return canvas


def castle():
    """Umbert's family seat: a grey keep with a banner against the sky."""
    w, h = VIGNETTE_SIZE
    canvas = Canvas(w, h)
    _sky(canvas, GROUND)
    _stone_wall(canvas, 14, GROUND)
    for x in range(0, w, 8):
        canvas.rect(x, 10, 4, 4, "darkgray")
    canvas.rect(52, 2, 24, 12, "darkgray")
    for x in range(52, 76, 6):
        canvas.rect(x, 0, 3, 2, "darkgray")
    canvas.vline(64, 0, 1, "darkbrown")
    _arch(canvas, 64, 24, 6, GROUND, "black")
    canvas.rect(78, 4, 6, 4, "purple")
    canvas.vline(78, 2, 12, "darkbrown")
    _cobbles(canvas, GROUND)
    return canvas


def cave():
    """A dark cave mouth in grey rock."""
    w, h = VIGNETTE_SIZE
    canvas = Canvas(w, h)
    canvas.rect(0, 0, w, GROUND, "darkgray")
    for y in range(GROUND):
        for x in range(w):
            if dither_on(x, y, 0.2):
                canvas.set(x, y, "gray")
    _arch(canvas, 64, 6, 22, GROUND, "black")
    _torch(canvas, 34, 16)
    _flagstones(canvas, GROUND, "darkbrown", "black")
    return canvas


def cemetery():
    """The churchyard at dusk: stones in rows and a low wall."""
    w, h = VIGNETTE_SIZE
    canvas = Canvas(w, h)
    _sky(canvas, 30, "purple", "darkblue")
    canvas.rect(0, 30, w, GROUND - 30, "darkgreen")
    for x in range(6, w, 18):
        canvas.rect(x, 22, 8, 12, "gray")
        canvas.hline(x + 1, x + 6, 21, "gray")
        canvas.vline(x + 3, 25, 29, "darkgray")
        canvas.hline(x + 2, x + 5, 26, "darkgray")
    _floor(canvas, "darkbrown", "darkgreen", 0.4)
    return canvas


def lich_hall():
    """The lich's hall: black stone, purple light and a throne of bones."""
    w, h = VIGNETTE_SIZE
    canvas = Canvas(w, h)
    _stone_wall(canvas, 0, GROUND, "darkblue", "black", "purple")
    _arch(canvas, 64, 4, 14, GROUND, "black")
    canvas.rect(56, 20, 16, 18, "lightgray")
    canvas.rect(58, 14, 12, 6, "lightgray")
    for x in (58, 62, 66):
        canvas.rect(x, 16, 2, 2, "black")
    _torch(canvas, 20, 14)
    _torch(canvas, 108, 14)
    _flagstones(canvas, GROUND, "darkgray", "black")
    return canvas


VIGNETTES = {
    "frozen_room": frozen_room, "bedroom": bedroom, "castle": castle, "cave": cave,
    "cemetery": cemetery, "lich_hall": lich_hall,
}


def pictures():
    """Every picture by its path below the art folder, in a fixed order."""
    out = {}
    for name, rows in FIGURES.items():
        out[f"town_quests/{name}.png"] = from_map(rows, SKIN)
    for name, draw in VIGNETTES.items():
        out[f"town_quests/vignette_{name}.png"] = draw()
    return out
