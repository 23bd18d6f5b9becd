# SPDX-License-Identifier: MIT
"""The monsters of the catalogue and their missiles, 16 x 16 like every figure on the combat grid.

Figures face right, lit from the top left, and get the black outline of the portraits; the generator
stores them facing left. Kin share one body: a map of the body, recoloured, with a small overlay map
on top for what sets one apart (a weapon, a crown, wings). In an overlay "." keeps the pixel below and
"_" clears it. The key is the icons' key (art_icons.KEY).
"""

import art_creatures_beasts as beasts
import art_creatures_folk as folk
from art_icons import from_map
from art_maps import band, pole
from art_portraits import GOBLIN, SKELETON, WOLF


RAT = (
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "...........r.r..",
    "......ggggggggg.",
    ".....glllggggkgg",
    "....gllgggggggGR",
    "..D.gggggggggD..",
    ".D...gDggggDg...",
    ".D...D.D...D.D..",
    "..DD............",
    "................",
)

LEECH = (
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "..........ppp...",
    "........pppGppp.",
    "......pppGGpppRr",
    "....ppGGGppppprR",
    "..ppGGpppppdpp..",
    ".pGpppdpppdppd..",
    ".ddddddddddddd..",
    "................",
    "................",
)

TOAD = (
    "................",
    "................",
    "................",
    "................",
    "................",
    ".........GG.GG..",
    "........GkGGkG..",
    "......GGGGGGGGG.",
    "....GGGGGGGGGGGG",
    "...GGddGGGrrrrr.",
    "...GGdGGdyyyyyG.",
    "...GdGGGyyyyyyd.",
    "...dGddyyyyyydd.",
    "..GGd.ddddd.GGd.",
    "..dd.......ddd..",
    "................",
)

SPIDER = (
    "................",
    "................",
    "................",
    "................",
    "................",
    "......DD...D.D..",
    "....DDDDD.D...D.",
    "...DDpDDDD..D.D.",
    "...DpgpDDDDDDD..",
    "...DDpDDDDDRkRD.",
    "..D.DDDD.DDDDD.D",
    ".D..D.D..D.D.D..",
    ".D.D..D.D..D..D.",
    "..D..D..D...D...",
    "................",
    "................",
)

# A human outlaw: hood, face, coat and boots.
OUTLAW = (
    "................",
    "................",
    "......ddd.......",
    ".....dddd.......",
    ".....dRkRd......",
    ".....dRRrd......",
    "......bbb.......",
    ".....bBBBb......",
    "....RbBBBbR.....",
    "....rbBBBbr.....",
    "....rbByBbr.....",
    ".....bBBBb......",
    ".....DD.DD......",
    ".....DD.DD......",
    ".....kk.kk......",
    "................",
)
CUTPURSE = band(
    7,
    "...........w....",
    "..........w.....",
    ".........B......",
)
BOWMAN = band(
    2,
    "............B...",
    ".............B..",
    ".............lB.",
    ".............lB.",
    ".............lB.",
    "..........RRRlB.",
    ".............lB.",
    ".............lB.",
    ".............lB.",
    ".............B..",
    "............B...",
)
CHIEF = band(
    2,
    ".....rrrr.......",
    "....rRRRRr......",
    "................",
    "................",
    "................",
    "...............l",
    "..............l.",
    "............wl..",
    "...........yl...",
    "...........b....",
)

BOAR = (
    "................",
    "................",
    "................",
    "................",
    "................",
    ".....b.b.b......",
    "....bbbbbbbbb...",
    "...bBBBBBBBBbBB.",
    "..bBBBBBBBBBBkBB",
    "..BBBBBBBBBBBBBr",
    "..bBBBBBBBBBBww.",
    "...bBBBBBBBBb.w.",
    "...bbB.bbb.bB...",
    "...bb..bb..bb...",
    "...k...k...k....",
    "................",
)

CRAB = (
    "................",
    "................",
    "................",
    "...RR......RR...",
    "..R.RR....R.RR..",
    "..RR.R....RR.R..",
    "...RRR....RRR...",
    "....R..k.k.R....",
    "....R..R.R.R....",
    "...RRRRRRRRRR...",
    "..RRRRRRRRRRRR..",
    "..rRRRRRRRRRRr..",
    "...rrrrrrrrrr...",
    "..r.r.r..r.r.r..",
    ".r..r..r..r..r..",
    "................",
)

# A broad orc in a leather kilt.
ORC = (
    "................",
    "................",
    "................",
    "......dddd......",
    ".....dGdkGk.....",
    ".....dGGGGG.....",
    ".....ddwGwd.....",
    "....bbBBBBbb....",
    "...dbBBBBBBbd...",
    "...dbBBBBBBbd...",
    "...d.bbbbbb.d...",
    ".....BbBBbB.....",
    ".....dd..dd.....",
    ".....dd..dd.....",
    "....bbb..bbb....",
    "................",
)
REAVER = band(
    2,
    "..........l.....",
    "..........ll....",
    "..........lllb..",
    "............b...",
    "...........b....",
    "...........b....",
    "...........b....",
)
LONGSHOT = band(
    2,
    ".............B..",
    "..............B.",
    ".............lB.",
    ".............lB.",
    ".............lB.",
    ".............lB.",
    "...........llllB",
    ".............lB.",
    ".............lB.",
    ".............lB.",
    "..............B.",
    ".............B..",
)
BLOODCHIEF = band(
    2,
    "....w......w....",
    ".....wgggggw....",
    ".....gglggg.....",
    "................",
    "................",
    "....rrRRRRrr....",
    "...drRRRRRRrd..l",
    "...drRRRRRRrd.ll",
    "..............l.",
    ".............b..",
)

GHOUL = (
    "................",
    "................",
    "................",
    "................",
    "........GGG.....",
    ".......GlkGk....",
    ".......GGGGw....",
    "......GdGGG.....",
    "....GdddGGdG....",
    "...GddddddGdG...",
    "...GddddddG.GG..",
    "...dGddddd...G..",
    "....dG..dG......",
    "....dG..dG......",
    "...GG..GG.......",
    "................",
)

# The hulking heap of weed and mud of the marshes.
LURKER = (
    "................",
    "................",
    ".......dd.......",
    ".....ddGGd......",
    "....dGGyGyd.....",
    "...ddGGGGGdd....",
    "..dGdbGGGbdGd...",
    ".dGGdbbGbbdGGd..",
    ".dGd.ddbdd.dGd..",
    ".dGd.dGGGd.dGd..",
    ".bd..dGGGd..bd..",
    ".b...dGdGd...b..",
    ".....dd.dd......",
    "....bdd.ddb.....",
    "....bbb.bbb.....",
    "................",
)

# A giant fills the picture from head to foot.
GIANT = (
    "................",
    ".....BBBB.......",
    "....BRRRRB......",
    "....BRkRkR......",
    "....BRRRRr......",
    "...bbBRRrBbb....",
    "..RbBBBBBBBbR...",
    ".RRbBBBBBBBbRR..",
    ".RR.bBBBBBb.RR..",
    ".RR.bBBBBBb.Rr..",
    ".Rr.bbbbbbb.r...",
    "....BBbbBBb.....",
    "....RR...RR.....",
    "....RR...Rr.....",
    "...bbb..bbb.....",
    "................",
)
CLUB = band(
    4,
    "..............b.",
    ".............bBb",
    "............bBb.",
    "...........bBb..",
    "..........bBb...",
    ".........bb.....",
)
BOULDER = band(
    0,
    ".........gllg...",
    "........gllggg..",
    "........glgggD..",
    ".........gggD...",
    "................",
    "................",
    "..............R.",
)

EMBER = (
    "................",
    "................",
    "................",
    "........y.......",
    ".......yR...y...",
    "......yRR..yR...",
    "......RRRRRRR...",
    ".....RRyRyRRR...",
    ".....RRRRRRRr...",
    "....RyRRRRRRr...",
    "....Ry.RRRRr.R..",
    "......RRyRRr....",
    "......RyyyRr....",
    ".......RyRr.....",
    "........rr......",
    "................",
)

# A horned, hoofed fiend; the lords add wings.
FIEND = (
    "................",
    "...w.......w....",
    "...ww.....ww....",
    "....wrrrrrw.....",
    ".....ryRyR......",
    ".....rRRRR......",
    ".....rrwwr......",
    "...rrRRRRRRr....",
    "..rRRRRRRRRRr...",
    "..Rr.RRRRRr.Rr..",
    ".RR..rRRRRr..R..",
    ".R....rrrr...y..",
    "......rR.rR.....",
    "......rR..rR....",
    ".....kk....kk...",
    "................",
)
WINGS = band(
    2,
    "p..........p....",
    "pp........pp....",
    "ppp......ppp....",
    "pppp....pppp....",
    ".ppp....ppp.....",
    "..p......p......",
)
SOVEREIGN_CROWN = band(
    1,
    "...y.y.y........",
    "...yyyyy........",
)

# A drowned deckhand, bloated and blue, with weed on his shoulders.
SAILOR = (
    "................",
    "................",
    ".....nnnnnn.....",
    "....nnnnnnnnn...",
    ".....clkclk.....",
    ".....ccccccc....",
    "......cddc......",
    ".....dwuwuwd....",
    "....cwuwuwuwc...",
    "....c.wuwuw..c..",
    "....d.uuuuu..c..",
    "......bbbbb.....",
    "......nn.nn.....",
    "......cc.cc.....",
    ".....cc..cc.....",
    "................",
)

# A hooded shape floating above the ground; the lords and the necromancer dress it up.
SHROUD = (
    "................",
    "................",
    "......DDDD......",
    ".....DDDDDD.....",
    ".....DkckcD.....",
    ".....DkkkkD.....",
    "....DDDkkDDD....",
    "...DpDDDDDDpD...",
    "..DpDDDDDDDDpc..",
    "..c.DDDDDDDD....",
    "....DDDDDDDD....",
    "....DDpDDpDD....",
    ".....D.D.D.D....",
    "......D...D.....",
    "................",
    "................",
)
NECRO = band(
    1,
    "............y...",
    "...........yry..",
    "............y...",
    "......wwww..b...",
    "......kwwk..b...",
    "......wkkw..b...",
    "............b...",
    "............b...",
    "............b...",
    "............b...",
    "............b...",
    "............b...",
)
HOLLOW_CROWN = band(
    1,
    ".....y.y.y......",
    ".....yyyyy......",
)

WITCH = (
    "........p.......",
    ".......pp.......",
    "......ppp.......",
    "....ppppppp.....",
    ".....DGkGG......",
    ".....DGGGGG.....",
    "......GGdD......",
    ".....DpppD...b..",
    "....GDpppDG.b...",
    "....DppppDDb....",
    "....pppppppG....",
    "...pppppppp.....",
    "...ppppppppp....",
    "..pppppppppp....",
    "....kk..kk......",
    "................",
)

# A winged fire-breather; the three of its kind differ in their scales.
DRAGON = (
    "................",
    "....rr..........",
    "...rRRr.....RR..",
    "..rRRRRr...RRkRR",
    "..RRRRRRr.RRRRRR",
    "...RRRRRr.RRRww.",
    "....RRRRr.RR....",
    "......RRRRRR....",
    "....RRRRRRRR....",
    "...RRRyyyRRR....",
    "..RRRyyyyRRr....",
    ".RR.RRyyRRRr....",
    "RR..RRRRRRr.....",
    "R...Rr...Rr.....",
    "...ww...ww......",
    "................",
)

SERPENT = (
    "................",
    "................",
    "..........uuu...",
    ".........uuuuu..",
    ".........ukuucu.",
    ".........uuuuuuw",
    "..........cuuu..",
    "...........uuu..",
    "..c........uuc..",
    ".uuc.......uuc..",
    ".uuuc.....uuuc..",
    "..uuuc...uuuc...",
    "...uuuuuuuuc....",
    "n...nuuuuun...n.",
    ".nnn..nnn..nnn..",
    "................",
)

# Mouth first: a grey-purple horror of the deep with grasping arms.
MAW = (
    "................",
    "................",
    "......pppppp....",
    "....pppppppppp..",
    "...ppppppyppppp.",
    "...pppppkkppppp.",
    "...ppppppwwwwww.",
    "...pppppkrrrrrr.",
    "...ppppppwwwwww.",
    "....pppppppppp..",
    "..p.ppp.pp.pp...",
    ".p..p..p.p..p...",
    ".p.p..p..p...p..",
    "..p..p...p..p...",
    "......p.....p...",
    "................",
)

GOLEM = (
    "................",
    "................",
    "......gggg......",
    ".....glccg......",
    ".....glgggD.....",
    "..llgggggggDgD..",
    ".glggDggggDDggD.",
    ".glg.gglggDD.gD.",
    ".glg.gggggDD.gD.",
    ".ggD.gggggDD.gD.",
    ".lcl.ggDDggD.lcl",
    ".....ggD.ggD....",
    ".....ggD.ggD....",
    "....gggD.gggD...",
    "....DDDD.DDDD...",
    "................",
)

SLING = band(
    8,
    "...........gb...",
    "...........bb...",
    "..........b.....",
    "............_...",
)
HEX_STAFF = band(
    1,
    "............R...",
    "...........RyR..",
    "............R...",
    "............b...",
    "............b...",
    "............b...",
    "............b...",
    "...........Gb...",
    "............b...",
    "............b...",
    "............b...",
    "............b...",
)


BONE_STAFF = pole(1, ("............ww..", "...........wkw..", "............ww.."), 12, 12)
IRON_HELM = band(
    2,
    "......gggg......",
    ".....glllgg.....",
)
LIGHTNING = band(
    0,
    "..............y.",
    ".............y..",
    "............yy..",
    ".............y..",
    "............y...",
)
THANE_CROWN = band(
    0,
    "....y.y.y.......",
    "....yyyyy.......",
)
DRAGON_HORNS = band(
    1,
    "..........w..w..",
    "...........ww...",
)
HORNED_HELM = band(
    1,
    "...w.......w....",
    "...ww.....ww....",
    "....wggggg......",
)
GUARD_HELM = band(
    1,
    "......ggg.......",
    ".....gDDDg......",
)
GUARD_SHIELD = band(
    7,
    "..rrr...........",
    ".rRRRr..........",
    ".rRyRr..........",
    ".rRRRr..........",
    "..rrr...........",
)


def body(rows, recolour=None, *overlays):
    """A body map, recoloured ("_" clears), with overlays painted on in their own colours, outlined."""
    grid = [[(recolour or {}).get(ch, ch) for ch in row] for row in rows]
    grid = [["." if ch == "_" else ch for ch in row] for row in grid]
    for overlay in overlays:
        assert len(overlay) == 16 and all(len(r) == 16 for r in overlay), overlay
        for y, row in enumerate(overlay):
            for x, ch in enumerate(row):
                if ch == "_":
                    grid[y][x] = "."
                elif ch != ".":
                    grid[y][x] = ch
    return from_map(tuple("".join(r) for r in grid))


# Picture name: (body, recolour, overlays). The catalogue names these pictures.
FIGURES = {
    "gnawer": (RAT, None, ()),
    "mire_leech": (LEECH, None, ()),
    "goblin_pebbler": (GOBLIN, {"B": "D", "b": "k", "l": "_"}, (SLING,)),
    "goblin_hexer": (GOBLIN, {"B": "p", "b": "n", "l": "_"}, (HEX_STAFF,)),
    "cutpurse": (OUTLAW, {"d": "D"}, (CUTPURSE,)),
    "bandit_bowman": (OUTLAW, None, (BOWMAN,)),
    "brigand_chief": (OUTLAW, {"d": "r", "B": "R", "b": "r", "D": "b"}, (CHIEF,)),
    "bloat_toad": (TOAD, None, ()),
    "webspinner": (SPIDER, None, ()),
    "thornback_boar": (BOAR, None, ()),
    "shellclaw": (CRAB, None, ()),
    "orc_reaver": (ORC, None, (REAVER,)),
    "orc_longshot": (ORC, {"B": "b"}, (LONGSHOT,)),
    "orc_bloodchief": (ORC, None, (BLOODCHIEF,)),
    "gravegnawer": (GHOUL, {"G": "l", "d": "g"}, ()),
    "mire_lurker": (LURKER, None, ()),
    "rockgut_ogre": (GIANT, None, (CLUB,)),
    "craghurler": (GIANT, {"R": "g", "r": "D", "B": "b"}, (BOULDER,)),
    "rime_giant": (GIANT, {"R": "c", "r": "u", "B": "w", "b": "l"}, (CLUB,)),
    "emberling": (EMBER, None, ()),
    "horned_ravager": (FIEND, None, ()),
    "flame_tyrant": (FIEND, {"p": "r"}, (WINGS,)),
    "night_sovereign": (FIEND, {"R": "p", "r": "n", "y": "c"}, (WINGS, SOVEREIGN_CROWN)),
    "drowned_sailor": (SAILOR, None, ()),
    "pack_mother": (WOLF, {"g": "l", "l": "w", "D": "g"}, ()),
    "hollow_wraith": (SHROUD, None, ()),
    "bone_caller": (SHROUD, {"D": "r", "p": "R"}, (NECRO,)),
    "hollow_king": (SHROUD, {"D": "n", "p": "u"}, (HOLLOW_CROWN,)),
    "fen_witch": (WITCH, None, ()),
    "ember_drake": (DRAGON, {"R": "B", "r": "b"}, ()),
    "cinderwing": (DRAGON, None, ()),
    "ashen_wyrm": (DRAGON, {"R": "g", "r": "D", "y": "R"}, ()),
    "tide_serpent": (SERPENT, None, ()),
    "gulfmaw": (MAW, None, ()),
    "deepstone_golem": (GOLEM, None, ()),
    "bone_guard": (SKELETON, None, (GUARD_HELM, GUARD_SHIELD)),
    "skeleton_archer": (SKELETON, {"w": "l", "l": "g"}, (BOWMAN,)),
    "restless_shade": (SHROUD, {"D": "l", "p": "w", "c": "u"}, ()),
    "barrow_shambler": (GHOUL, None, ()),
    "frost_wight": (SHROUD, {"D": "u", "p": "c", "c": "w"}, ()),
    "dire_wolf": (WOLF, {"g": "b", "l": "B", "D": "k"}, ()),
    "orc_scout": (ORC, {"B": "d"}, (folk.KNIFE,)),
    "orc_bonecaster": (ORC, {"B": "D", "b": "k"}, (BONE_STAFF,)),
    "orc_ironhide": (ORC, {"B": "g", "b": "D"}, (IRON_HELM, REAVER)),
    "chieftain_snagtooth": (GOBLIN, {"B": "r", "b": "k", "l": "_"}, (HORNED_HELM, REAVER)),
    "storm_giant": (GIANT, {"R": "u", "r": "n", "B": "y", "b": "B"}, (LIGHTNING,)),
    "stonebrow_giant": (GIANT, {"R": "B", "r": "b", "B": "g", "b": "D"}, (BOULDER,)),
    "bone_colossus": (GIANT, {"R": "w", "r": "l", "B": "l", "b": "g"}, ()),
    "giant_thane": (GIANT, {"B": "R", "b": "r"}, (THANE_CROWN, CLUB)),
    "wyvern": (DRAGON, {"R": "G", "r": "d"}, ()),
    "bone_dragon": (DRAGON, {"R": "w", "r": "l", "y": "D"}, ()),
    "vorgrath": (DRAGON, {"R": "p", "r": "n", "y": "R"}, (DRAGON_HORNS,)),
    "thunder_eel": (SERPENT, {"u": "y", "c": "w", "n": "B"}, ()),
    "leviathan": (SERPENT, {"u": "n", "c": "p", "n": "u"}, ()),
    "obsidian_colossus": (GOLEM, {"g": "D", "l": "g", "c": "R", "D": "n"}, ()),
    **folk.FIGURES,
    **{name: (OUTLAW, recolour, overlays) for name, (recolour, overlays) in folk.OUTLAW_FIGURES.items()},
    **beasts.FIGURES,
}

ARROW = band(
    7,
    "..w.........l...",
    "..wwBBBBBBBBll..",
    "..w.........l...",
)
BOLT = band(
    7,
    ".....g......l...",
    ".....gDDDDDDgl..",
    ".....g......l...",
)
ROCK = band(
    6,
    "......ggg.......",
    ".....glggg......",
    ".....ggggD......",
    "......gDD.......",
)
SPIT = band(
    7,
    "....d..dG.......",
    "..d..dGGGG......",
    "....d..dG.......",
)
FIRE = band(
    6,
    "........RRR.....",
    "...R..RRyyRR....",
    ".R..RRRyywyR....",
    "...R..RRyyRR....",
    "........RRR.....",
)

HARPOON = band(
    7,
    ".l..........l...",
    "..lbbbbbbbbwwl..",
    ".l..........l...",
)

# Missiles fly to the right, like the figures look.
PROJECTILES = {"arrow": ARROW, "bolt": BOLT, "rock": ROCK, "spit": SPIT, "fire": FIRE, "harpoon": HARPOON}


def creature_figure(name):
    rows, recolour, overlays = FIGURES[name]
    return body(rows, recolour, *overlays)


def projectile(kind):
    return from_map(PROJECTILES[kind])
