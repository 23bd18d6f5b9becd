# SPDX-License-Identifier: MIT
"""The beasts and oddities of the catalogue: walking mushrooms, bats, a tunnel centipede, a snow cat,
trolls, a griffon, a basilisk and a candle that should have stayed on its altar. Same rules as
art_creatures: 16 x 16 maps in the icons' key, facing right, kin sharing a body with overlays on top.
"""

from art_maps import band

# A toadstool on little root feet: spotted cap, two eyes in the stalk.
MUSHROOM = band(
    5,
    "......RRRR......",
    "....RRwRRwRR....",
    "...RwRRRRRRRR...",
    "...RRRRRwRRRr...",
    "....rrrrrrrr....",
    "......wkwk......",
    "......wwww......",
    ".....lwwwwl.....",
    "......wwww......",
    ".....ll..ll.....",
)
# The big ones grow arms of root and a taller cap.
SHAMBLER_GROWTH = band(
    2,
    "......pppp......",
    "....pppwpppp....",
    "...pppppppppp...",
    "................",
    "................",
    "................",
    "................",
    "................",
    "...b........b...",
    "..b.b......b.b..",
)

BAT = band(
    4,
    "..D.........D...",
    "..DD..D.D..DD...",
    "..DDD.DDD.DDD...",
    ".DDDDDDRDRDDDD..",
    ".DDDDDDDDDDDDD..",
    "DDD.DDDwDwDD.DDD",
    "DD...DDDDD...DD.",
    "D.....DDD.....D.",
    "........D.......",
)

CENTIPEDE = band(
    7,
    "..............R.",
    "............rRR.",
    "..rRr.rRr.rRRkRw",
    ".rRRRrRRRrRRRRR.",
    ".rrrrrrrrrrrrr..",
    ".b.b.b.b.b.b.b..",
    "b.b.b.b.b.b.b...",
)

# A long-legged cat of the snowfields, spotted grey on white.
SNOW_CAT = band(
    4,
    "...........w.w..",
    "..........wwwww.",
    "..........wkwwk.",
    "..w.......wwwwl.",
    "...w.wwwwwwww...",
    "...wwwwwwwwwl...",
    "....wlwlwwwwl...",
    "....wlllllwl....",
    "....w.w...w.w...",
    "....l.l...l.l...",
)

# Hunched, long in the arm, tusked.
TROLL = (
    "................",
    "................",
    "......dd........",
    ".....dGGd.......",
    ".....GkGkw......",
    ".....dGGGG......",
    "....ddGGGd......",
    "...dGGGGGGd.....",
    "..dGGbGGGGGd....",
    "..GG.bbbbb.GG...",
    "..G..GGGGG..G...",
    ".GG..G...G..GG..",
    ".....G...G......",
    "....dG...dG.....",
    "...ddd...ddd....",
    "................",
)

# Eagle in front, lion behind, wings up.
GRIFFON = (
    "................",
    "..y.............",
    "..yy.......ww...",
    "..yyy.....wwkw..",
    "...yyy....wwwyy.",
    "....yyy..Bwww.y.",
    ".....yyyBBBw....",
    "...BBByBBBB.....",
    "..BBBBBBBBBB....",
    ".B.BBBBBBBBB....",
    ".B.BbBBBBbBB....",
    "...Bb.b..Bb.b...",
    "...b..b..b..b...",
    "...y..y..y..y...",
    "................",
    "................",
)

# A low, crested lizard whose stare is the dangerous end.
BASILISK = band(
    6,
    "...........GGG..",
    "..........GGRGy.",
    "...y.y.y.GGGGGGw",
    "..GGGGGGGGGGGG..",
    ".GdGGGGGGGGGd...",
    "G..dGdGGdGdd....",
    "...d.d..d.d.....",
    "..dd.dd.dd.dd...",
)

# An altar candle that has learned to walk, and to burn what it walks into.
WISP = band(
    3,
    "........y.......",
    ".......yw.......",
    "......yww.......",
    "......ywwy......",
    "......Ryyy......",
    ".......RR.......",
    "......wwwl......",
    "......wwwl......",
    "......wwwl......",
    ".....ywwwly.....",
    ".....yyyyyy.....",
)

# The old ones of the deep caves: a broad grey cap that sheds a cloud when it shakes.
GLOOMCAP_GROWTH = band(
    3,
    ".......D........",
    "....DDDgDDD.....",
    "..DDgDDDDDgDD...",
    ".DDDDDDgDDDDDD..",
    ".DgDDDDDDDDgDD..",
    "..kkkkkkkkkkk...",
)

# Three heads on three necks, one temper between them.
HYDRA = (
    "................",
    "................",
    "..........GG....",
    ".....GG..GkGG...",
    "....GkGG.GGGGw..",
    "....GGGw.GG.....",
    ".GG..GG..GG.....",
    "GkGG.GG.GG......",
    "GGGw.GG.GG......",
    "..GG.GGGG.......",
    "...GGGGGGG......",
    "..dGGyyyGGd.....",
    ".dGGyyyyyGGd....",
    ".dGGGGGGGGGd....",
    "..d.d...d.d.....",
    "................",
)

FIGURES = {
    "marsh_hydra": (HYDRA, None, ()),
    "puffcap": (MUSHROOM, None, ()),
    "toadstool_shambler": (MUSHROOM, {"R": "p", "r": "n"}, (SHAMBLER_GROWTH,)),
    "gloomcap": (MUSHROOM, {"w": "g", "l": "D", "R": "D", "r": "n"}, (GLOOMCAP_GROWTH,)),
    "dusk_bat": (BAT, None, ()),
    "tunnel_crawler": (CENTIPEDE, None, ()),
    "snow_stalker": (SNOW_CAT, None, ()),
    "forest_troll": (TROLL, None, ()),
    "ice_troll": (TROLL, {"G": "c", "d": "u", "b": "w"}, ()),
    "griffon": (GRIFFON, None, ()),
    "roc": (GRIFFON, {"B": "D", "b": "k", "y": "g"}, ()),
    "basilisk": (BASILISK, None, ()),
    "candle_wisp": (WISP, None, ()),
}
