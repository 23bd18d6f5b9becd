# SPDX-License-Identifier: MIT
"""The walking, talking monsters: frogmen, gillmen, pirates, monks gone wrong, the snake-folk of the
aspis and the dead knights of the barrows. Same rules as art_creatures: 16 x 16 maps in the icons' key,
facing right, a body shared by kin and small overlays for what sets one apart ("." keeps the pixel
below, "_" clears it).
"""

from art_maps import band, pole
from art_portraits import GOBLIN

# A squat frogman standing up: goggling eyes on top, a wide mouth, a pale belly.
FROGMAN = (
    "................",
    "................",
    "................",
    "......GG..GG....",
    ".....GkyGGkyG...",
    ".....GGGGGGGGG..",
    "....dGGGGGGGGG..",
    "....dGGrrrrrrr..",
    ".....dGGGGGGd...",
    "....ddyyyyyGdd..",
    "...Gd.yyyyyG.dG.",
    "..GG..yyyyyd..GG",
    "......dGGGGd....",
    ".....dG...dG....",
    "....GGG...GGG...",
    "................",
)
FROG_SPEAR = pole(0, ("..............w.", ".............wlw"), 14, 12)
THROAT_SAC = band(
    8,
    "..........RR....",
    ".........RRRr...",
    "..........rr....",
)
SHAMAN_FEATHERS = band(
    0,
    "......R.u.y.....",
    "......R.u.y.....",
    ".......RuyR.....",
    "................",
    "................",
    "................",
    "................",
    "................",
    "..............w.",
    ".............wkw",
    "..............b.",
    "..............b.",
    "..............b.",
    "..............b.",
)
FROG_CROWN = band(
    1,
    "......y.y.y.....",
    "......yyyyy.....",
    "................",
    "................",
    "................",
    "................",
    "...............y",
    "..............yy",
    ".............y.y",
    "............b...",
    "...........b....",
)

# A tall fish-man: a finned crest, gills at the neck, scales down the chest.
GILLMAN = (
    "................",
    "......c.c.c.....",
    ".....cucucu.....",
    ".....uuuuuuu....",
    ".....uuuwkuu....",
    ".....nuuuuuuc...",
    "......nuuuww....",
    ".....ccuuuc.....",
    "....cuucccuuc...",
    "...cu.uccuu.uc..",
    "...u..ucccu..u..",
    "...c..uuuuu..c..",
    ".....uu...uu....",
    ".....nu...nu....",
    "....cnn...nnc...",
    "................",
)
HARPOON = pole(1, ("..............l.", ".............lwl", "..............l."), 14, 12)
NET = band(
    7,
    "..............l.",
    ".............l.l",
    "............l.l.",
    ".............l.l",
    "............l.l.",
    ".............l..",
)
SHELL_STAFF = pole(0, (".............ww.", "............wlRw", ".............wl."), 14, 12)

# What the pirates wear over the outlaw's body (art_creatures.OUTLAW).
TRICORN = band(
    1,
    "................",
    "....kkkkkkk.....",
    ".....kkkkk......",
)
FEATHERED_TRICORN = band(
    0,
    "........yy......",
    ".......yy.......",
    "....kkkkkkk.....",
    ".....kkkkk......",
)
BANDANA = band(
    2,
    "......RRR.......",
    ".....RwRRR......",
    "..........R.....",
)
CUTLASS = band(
    3,
    "..............w.",
    ".............wl.",
    "............wl..",
    "...........wl...",
    "..........yl....",
    "...........y....",
)
KNIFE = band(
    7,
    "............w...",
    "...........wl...",
    "..........y.....",
)
CROSSBOW = band(
    6,
    ".............B..",
    "..............B.",
    "..........bbbbbB",
    "..............B.",
    ".............B..",
)
HOOK = band(
    8,
    "................",
    "...l............",
    "..l.l...........",
    "....l...........",
)

# A robed brother, hood up, a rope belt.
MONK = (
    "................",
    "................",
    "......bbbb......",
    ".....bbbbbb.....",
    ".....bbRkRb.....",
    ".....bbRRrb.....",
    "......bbbb......",
    ".....bBBBBb.....",
    "....bbBBBBbb....",
    "....RbByyBbR....",
    "....rbBBBBbr....",
    ".....bBBBBb.....",
    ".....bBBBBb.....",
    "....bBBBBBBb....",
    "....bbbbbbbb....",
    "................",
)
BLACK_BOOK = band(
    8,
    "...........pp...",
    "..........pnpp..",
    "..........ppp...",
)
# Goblins in stolen habits: a hood over the ears, and what each of them carries.
GOBLIN_HOOD = band(
    3,
    "....bbbbbbb.....",
    "....bb...bb.....",
)
CANDLE = band(
    6,
    ".............y..",
    ".............R..",
    ".............w..",
    "............lw..",
    "............l...",
)
HAND_BELL = band(
    7,
    ".............y..",
    "............yyy.",
    "............yyy.",
    "...........B.y..",
)
CROOK = pole(0, ("..........yyy...", ".........y...y..", ".............y..", ".............y.."), 13, 13)

# A snake-folk: a hooded head on a man's chest, and a tail instead of legs.
ASPIS = (
    "................",
    "................",
    "......GGG.......",
    ".....GGGGG......",
    "....GGGkGyG.....",
    "....GGGGGGG.....",
    ".....dGGGRr.....",
    "......GyG.......",
    ".....dGyGd......",
    "....dG.yG.Gd....",
    "....G..yG..G....",
    ".......yGG......",
    "........GGG.....",
    "..GG.....GGd....",
    "...GGGGGGGGd....",
    "................",
)
ROUND_SHIELD = band(
    7,
    "..BBB...........",
    ".BByBB..........",
    ".ByyyB..........",
    ".BByBB..........",
    "..BBB...........",
)
SNAKE_STAFF = pole(1, (".............R..", "............GGG.", ".............G..", "............Gb.."), 13, 12)

# A knight in closed armour, a light behind the visor.
KNIGHT = (
    "................",
    "......gggg......",
    ".....glllgg.....",
    ".....gkckkg.....",
    ".....gggggg.....",
    "......gDDg......",
    "....ggllllgg....",
    "...glglllDlgg...",
    "...gDglllDgDg...",
    "...lDglllDgDl...",
    "....Dgggggg.....",
    ".....gg..gg.....",
    ".....gD..gD.....",
    ".....gD..gD.....",
    "....ggD..ggD....",
    "................",
)
LONGSWORD = band(
    0,
    "..............w.",
    ".............wl.",
    ".............wl.",
    "............wl..",
    "............wl..",
    "...........wl...",
    "...........wl...",
    "..........yyy...",
    "..........b.....",
)
KNIGHT_CROWN = band(
    0,
    ".....y.y.y......",
    ".....yyyyy......",
)

FIGURES = {
    "frogling": (FROGMAN, {"y": "l", "G": "G", "r": "d"}, ()),
    "frogman_spearman": (FROGMAN, None, (FROG_SPEAR,)),
    "frogman_croaker": (FROGMAN, {"y": "l"}, (THROAT_SAC,)),
    "frogman_shaman": (FROGMAN, {"y": "B"}, (SHAMAN_FEATHERS,)),
    "frogman_brute": (FROGMAN, {"G": "d", "d": "k", "y": "G"}, ()),
    "croaking_king": (FROGMAN, {"y": "p"}, (FROG_CROWN,)),
    "gillman_harpooner": (GILLMAN, None, (HARPOON,)),
    "gillman_netcaster": (GILLMAN, {"u": "d", "c": "G", "n": "k"}, (NET,)),
    "gillman_tidecaller": (GILLMAN, {"u": "p", "c": "c", "n": "n"}, (SHELL_STAFF,)),
    "fallen_brother": (MONK, {"b": "n", "B": "D", "R": "l", "r": "g", "y": "R"}, (BLACK_BOOK,)),
    "goblin_novice": (GOBLIN, {"B": "B", "b": "b", "l": "_"}, (GOBLIN_HOOD, CANDLE)),
    "goblin_chanter": (GOBLIN, {"B": "g", "b": "D", "l": "_"}, (GOBLIN_HOOD, HAND_BELL)),
    "goblin_abbot": (GOBLIN, {"B": "w", "b": "l", "l": "_"}, (GOBLIN_HOOD, CROOK)),
    "aspis_warrior": (ASPIS, None, (ROUND_SHIELD, FROG_SPEAR)),
    "aspis_venomcaster": (ASPIS, {"G": "p", "d": "n", "y": "c"}, (SNAKE_STAFF,)),
    "barrow_knight": (KNIGHT, {"l": "g", "g": "D", "c": "G"}, (LONGSWORD,)),
    "dread_knight": (KNIGHT, {"l": "p", "g": "n", "D": "k", "c": "R"}, (LONGSWORD,)),
    "robber_knight": (KNIGHT, {"g": "b", "l": "B", "c": "R"}, (LONGSWORD,)),
    "barrow_king": (KNIGHT, {"l": "y", "g": "B", "D": "b", "c": "G"}, (KNIGHT_CROWN, LONGSWORD)),
}

# The pirates wear the outlaw's body: these maps go on art_creatures.OUTLAW.
OUTLAW_FIGURES = {
    "deckhand": ({"d": "R", "B": "w", "b": "l"}, (BANDANA, KNIFE)),
    "sea_dog": ({"B": "u", "b": "n"}, (TRICORN, CUTLASS)),
    "pirate_crossbowman": ({"d": "u", "B": "G", "b": "d"}, (BANDANA, CROSSBOW)),
    "pirate_bosun": ({"d": "R", "B": "u", "b": "n"}, (BANDANA, CUTLASS, HOOK)),
    "ghost_corsair": ({"d": "c", "B": "c", "b": "u", "D": "n", "R": "l", "r": "g", "y": "w"},
                      (TRICORN, CUTLASS)),
    "captain_saltblood": ({"B": "r", "b": "R", "y": "y"}, (FEATHERED_TRICORN, CUTLASS, HOOK)),
    "footpad": ({"d": "B", "B": "g", "b": "D"}, (KNIFE,)),
    "bandit_cutthroat": ({"d": "k", "B": "D", "b": "k"}, (KNIFE, HOOK)),
}
