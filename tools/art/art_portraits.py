# SPDX-License-Identifier: MIT
"""The adventurers' figures and the creatures, 16 x 16 like every figure on the combat grid.

A figure is what the party block, the vignette and the combat field show of an adventurer, and also
the portrait picked when a new adventurer is made. Figures face right, lit from the top left, with a
black outline. Each class is drawn once; the four appearances of a class swap the skin and hair
colours, and the women's figures add longer hair falling behind the shoulders.
"""

from art_icons import from_map

# S, s: skin and its shade; H, h: hair and its shade. The other characters are the icon key.
WARRIOR = (
    "................",
    "......lll.....w.",
    ".....lwllg....wl",
    ".....lwllgg...wl",
    ".....HSkSs....wl",
    "......SSss....wl",
    ".....glllg....wl",
    "....lwllllgg..wl",
    "...SlwlrRlgSSyyy",
    "...slwlrrlgg..b.",
    "....lwllllgg....",
    ".....bbyybb.....",
    ".....uuu.uu.....",
    ".....uu..uu.....",
    ".....bb..bbb....",
    "................",
)

RANGER = (
    "................",
    "......ddd....B..",
    ".....dGGGd....B.",
    "....dGGGddd...B.",
    "....dGSkSs....lB",
    ".....dSSss....lB",
    ".....dBBBd....lB",
    "....dGBBBBdd.SSB",
    "...SdGBBBBdd..lB",
    "...sdGbyybdd..lB",
    "....dGBBBBdd..B.",
    ".....bBBBBb..B..",
    ".....bbb.bb.....",
    ".....bb..bb.....",
    ".....bb..bbb....",
    "................",
)

WIZARD = (
    "........pp......",
    ".......ppp......",
    "......ppp....cc.",
    ".....cpppp..cwuc",
    "....nnnnnnn..un.",
    ".....HSkSs...Bb.",
    ".....HSSss...B..",
    ".....uuyuu..SB..",
    "....cuuyuuun.B..",
    "...Scuuyuuun.B..",
    "...scuuyuuun.B..",
    "....cuuuuuun.B..",
    "....cuuuuuuun...",
    "....nnnnnnnnn...",
    ".....bb..bb.....",
    "................",
)

# What sets the men and the women apart: the wizard's beard, and long hair below helmet, hood or hat
# that falls behind the shoulders. Pixels (x, y) painted in the hair colour.
MALE_HAIR = {
    "warrior": (),
    "ranger": ((6, 3),),
    "wizard": ((7, 6), (8, 6), (9, 6), (7, 7), (8, 7)),
}
FEMALE_HAIR = {
    "warrior": ((4, 4), (4, 5), (5, 5), (4, 6), (3, 7)),
    "ranger": ((6, 3), (3, 4), (3, 5), (3, 6), (2, 7)),
    "wizard": ((4, 5), (4, 6), (4, 7), (3, 8), (6, 4)),
}

# Skin, skin shade and hair; black hair would melt into the outline where it hangs free.
APPEARANCES = {
    "male_light": ({"S": "R", "s": "r", "H": "B"}, MALE_HAIR),
    "male_dark": ({"S": "B", "s": "b", "H": "k"}, MALE_HAIR),
    "female_light": ({"S": "R", "s": "r", "H": "y"}, FEMALE_HAIR),
    "female_dark": ({"S": "B", "s": "b", "H": "D"}, FEMALE_HAIR),
}

CLASS_FIGURES = {"warrior": WARRIOR, "ranger": RANGER, "wizard": WIZARD}


def figure(cls, appearance):
    colours, hair = APPEARANCES[appearance]
    rows = [list(r) for r in CLASS_FIGURES[cls]]
    for x, y in hair[cls]:
        rows[y][x] = "H"
    return from_map(tuple("".join(r) for r in rows), colours)


# The companions who are not made by the player, and the creatures.
HOUND = (
    "................",
    "................",
    "................",
    "................",
    "...........BB...",
    "..........BBBb..",
    "..........BkBBBk",
    "..B.......BBBBb.",
    "...B..BBBBBBb...",
    "...BBBBBBBBBb...",
    "....BBBBBBBBb...",
    "....BbBbbbBb....",
    "....B.B...B.B...",
    "....b.b...b.b...",
    "................",
    "................",
)

WOLF = (
    "................",
    "................",
    "................",
    "...........l.l..",
    "..........lggg..",
    "..........gkggl.",
    "..l.......gggggk",
    "...l..ggggggg...",
    "...gglgggggggg..",
    "....glgggggggg..",
    "....gDgDDDgDg...",
    "....g.g...g.g...",
    "....D.D...D.D...",
    "................",
    "................",
    "................",
)

SKELETON = (
    "................",
    "................",
    "......www.......",
    ".....wllll......",
    ".....lkklk......",
    "......llll......",
    "......g.g.......",
    ".....wlwlwg.....",
    "....l.lwl.gl....",
    "....l.wlwl.l....",
    "......lwl.......",
    ".....ll.ll......",
    ".....l...l......",
    ".....l...l......",
    "....ll...ll.....",
    "................",
)

IMP = (
    "................",
    "................",
    "................",
    ".....R...R......",
    ".....RRRRR......",
    "..p..RyRyR..p...",
    ".pp..RRRRR..pp..",
    ".ppp..RRr..ppp..",
    "..pppRRRRRppp...",
    "....RRRRRRr.....",
    ".....RRRRr......",
    ".....R...R....R.",
    ".....R...R...R..",
    "....rr...rrRR...",
    "................",
    "................",
)

GOBLIN = (
    "................",
    "................",
    "................",
    "....G.....G.....",
    "....GGdddGG.....",
    ".....dGkGkd.....",
    ".....dGGGGd.....",
    "......dwwd......",
    ".....bBBBBb..l..",
    "....GbBBBBbGl...",
    "....d.BBBB.dl...",
    "......bbbb..l...",
    "......d..d......",
    ".....dd..dd.....",
    "................",
    "................",
)


def figures():
    out = {}
    for cls in CLASS_FIGURES:
        for appearance in APPEARANCES:
            out[f"{cls}_{appearance}"] = figure(cls, appearance)
    for name, rows in (("hound", HOUND), ("wolf", WOLF), ("skeleton", SKELETON), ("imp", IMP),
                       ("goblin", GOBLIN)):
        out[name] = from_map(rows)
    return out
