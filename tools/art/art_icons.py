# SPDX-License-Identifier: MIT
"""Item, spell and combat icons: 16 x 16 pictures, one scene unit each.

Every icon is drawn as a silhouette in a few colours, lit from the top left (light edges up and left,
shade down and right), and then ringed with a one-pixel black outline so it reads on the dark blue
windows and on the grassy combat field alike. Icons are written as character maps; the key below
names the palette colour of each character.
"""

from canvas import Canvas

SIZE = 16

KEY = {
    "k": "black", "D": "darkgray", "g": "gray", "l": "lightgray", "w": "white",
    "r": "darkred", "R": "red", "b": "darkbrown", "B": "brown", "y": "yellow",
    "G": "green", "d": "darkgreen", "c": "lightblue", "u": "blue", "n": "darkblue", "p": "purple",
}


def from_map(rows, recolour=None, outline=True):
    """A canvas from a 16-row character map; `recolour` swaps map characters before drawing."""
    assert len(rows) == SIZE and all(len(r) == SIZE for r in rows), rows
    canvas = Canvas(SIZE, SIZE)
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch == ".":
                continue
            ch = (recolour or {}).get(ch, ch)
            canvas.set(x, y, KEY[ch])
    if outline:
        add_outline(canvas)
    return canvas


def add_outline(canvas, colour="black"):
    """Rings every drawn pixel with `colour` on its four sides, where the picture is empty."""
    filled = {(x, y) for y in range(canvas.height) for x in range(canvas.width) if canvas.get(x, y)}
    for x, y in filled:
        for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if 0 <= nx < canvas.width and 0 <= ny < canvas.height and (nx, ny) not in filled:
                canvas.set(nx, ny, colour)


# Weapons. Blades point to the top right; the hand holds them at the bottom left.
SWORD = (
    "................",
    ".............w..",
    "............wwl.",
    "...........wwl..",
    "..........wwl...",
    ".........wwl....",
    "........wwl.....",
    ".......wwl......",
    "...y..wwl.......",
    "....ywwl........",
    ".....yl.........",
    "....BBy.........",
    "...BB..y........",
    "..BB............",
    ".yy.............",
    "................",
)

DAGGER = (
    "................",
    "................",
    "................",
    "................",
    "...........w....",
    "..........wwl...",
    ".........wwl....",
    "........wwl.....",
    "....y..wwl......",
    ".....ywwl.......",
    "......yl........",
    ".....BBy........",
    "....BB..y.......",
    "...yy...........",
    "................",
    "................",
)

AXE = (
    "................",
    "........www.....",
    ".......wlllg....",
    "......wlllggg...",
    "......wllbBgg...",
    ".......gbBggg...",
    "........BBgg....",
    ".......BB.g.....",
    "......BB........",
    ".....BB.........",
    "....BB..........",
    "...BB...........",
    "..BB............",
    "..b.............",
    "................",
    "................",
)

MACE = (
    "................",
    "..........l.l...",
    ".........lwwl...",
    "........lwwlgl..",
    ".........wlggg..",
    "........lggggl..",
    "........bgggl...",
    ".......BB.l.....",
    "......BB........",
    ".....BB.........",
    "....BB..........",
    "...BB...........",
    "..yy............",
    "..yy............",
    "................",
    "................",
)

SPEAR = (
    "................",
    ".............w..",
    "...........wwl..",
    "..........wwl...",
    "...........l....",
    ".........BB.....",
    "........BB......",
    ".......BB.......",
    "......BB........",
    ".....BB.........",
    "....BB..........",
    "...BB...........",
    "..BB............",
    ".bB.............",
    "................",
    "................",
)

STAFF = (
    "................",
    "..........cc....",
    ".........cwuc...",
    ".........cuun...",
    "..........nBb...",
    ".........BB.....",
    "........BB......",
    ".......BB.......",
    "......BB........",
    ".....BB.........",
    "....BB..........",
    "...BB...........",
    "..BB............",
    ".bb.............",
    "................",
    "................",
)

BOW = (
    "................",
    "......bB........",
    "......l.BB......",
    "......l...B.....",
    "......l....B....",
    "......l.....B...",
    ".w....l.....B...",
    "..wBBBBBBBBBBBwl",
    ".w....l.....B...",
    "......l.....B...",
    "......l....B....",
    "......l...B.....",
    "......l.BB......",
    "......bB........",
    "................",
    "................",
)

CROSSBOW = (
    "................",
    "................",
    "...B........B...",
    "....B......B....",
    ".....B....B.....",
    "......BllB......",
    ".....lbBBbl.....",
    "....l..BB..l....",
    "...l...BB...l...",
    ".......BB.......",
    ".......bB.......",
    ".......bB.......",
    ".......bb.......",
    "................",
    "................",
    "................",
)

SLING = (
    "................",
    "................",
    "....b...........",
    "....B...........",
    ".....B..........",
    ".....B..........",
    "......B.........",
    "......B....gg...",
    ".......B..gwlg..",
    ".......B..glgg..",
    "........BBbgg...",
    "........B.......",
    ".......B........",
    "......b.........",
    "................",
    "................",
)

# Shields face the viewer, their left side catching the light.
BUCKLER = (
    "................",
    "................",
    ".....llllll.....",
    "....lwBBBBgl....",
    "...lwBBBBBBgl...",
    "...lBBByyBBgl...",
    "...lBByllyBgl...",
    "...lBByllyBgl...",
    "...lBBByyBBgl...",
    "...lBBBBBBbgl...",
    "....lgbbbbgl....",
    ".....llllll.....",
    "................",
    "................",
    "................",
    "................",
)

KITE = (
    "................",
    "..llllllllllll..",
    "..lwuuuuuuuunl..",
    "..lwuuuyyuuunl..",
    "..lwuuuyyuuunl..",
    "..lwuyyyyyyunl..",
    "..lwuyyyyyyunl..",
    "...lwuuyyuunl...",
    "...lwuuyyuunl...",
    "....lwuyyunl....",
    "....lwuuuunl....",
    ".....lwuunl.....",
    "......lwnl......",
    ".......ll.......",
    "................",
    "................",
)

TOWER = (
    "................",
    "..wwwwwwwwwwww..",
    "..wRRRRRRRRRrl..",
    "..wRlRRRRRRlrl..",
    "..wRRRRRRRRRrl..",
    "..wRRRwwwwRRrl..",
    "..wRRRwRRrRRrl..",
    "..wRRRwRRrRRrl..",
    "..wRRRwrrrRRrl..",
    "..wRRRRRRRRRrl..",
    "..wRlRRRRRRlrl..",
    "..wRRRRRRRRRrl..",
    "..wrrrrrrrrrrl..",
    "..llllllllllll..",
    "................",
    "................",
)

# Hats
CAP = (
    "................",
    "................",
    "................",
    "................",
    "................",
    "......BBBb......",
    ".....BwBBBb.....",
    "....BwBBBBbb....",
    "....BBByBBbb....",
    "....BBBBBBbb....",
    "..BBbbbbbbbbBb..",
    "...bbbbbbbbbb...",
    "................",
    "................",
    "................",
    "................",
)

HELM = (
    "................",
    "................",
    ".......ww.......",
    ".....wwllgg.....",
    "....wlllllgg....",
    "...wllllllllg...",
    "...wlllllllgg...",
    "...wlkkkkkkgg...",
    "...wllllglllg...",
    "...wlllglgllg...",
    "...wlllglgllg...",
    "...ggg.g.g.ggg..",
    "................",
    "................",
    "................",
    "................",
)

WIZARD_HAT = (
    "................",
    "..........pp....",
    ".........pppp...",
    "........cppp....",
    ".......cppp.....",
    "......cpppp.....",
    "......cpypp.....",
    ".....cpppppp....",
    ".....cppppyp....",
    "....cppppppnp...",
    "..nnnnnnnnnnnnn.",
    "...nnnnnnnnnnn..",
    "................",
    "................",
    "................",
    "................",
)

CROWN = (
    "................",
    "................",
    "................",
    "................",
    "..y....y....y...",
    "..yy..yRy..yy...",
    "..yyy.yyy.yyy...",
    "..wyyyyyyyyyb...",
    "..wycyyRyycyb...",
    "..wyyyyyyyyyb...",
    "..bbbbbbbbbbb...",
    "................",
    "................",
    "................",
    "................",
    "................",
)

HOOD = (
    "................",
    "................",
    "......dddd......",
    ".....dGGGdd.....",
    "....dGGddddd....",
    "....dGdkkkdd....",
    "...dGdkkkkkdd...",
    "...dGdkckckdd...",
    "...dGdkkkkkdd...",
    "...dGddkkkddd...",
    "..dGGdddddddd...",
    "..dddddddddddd..",
    "................",
    "................",
    "................",
    "................",
)

# Body armour
LEATHER = (
    "................",
    "..bBB.....BBb...",
    ".bBBBBbbbBBBBb..",
    ".bBBBBBBBBBBBb..",
    ".bBBBBBBBBBBBb..",
    "..bbBBBBBBBbb...",
    "....BBByBBBb....",
    "....BBBBBBBb....",
    "....BbbbbbBb....",
    "....BBBBBBBb....",
    "....BBByBBBb....",
    "....BBBBBBBb....",
    "....bbbbbbbb....",
    "................",
    "................",
    "................",
)

CHAIN = (
    "................",
    "..wll.....llg...",
    ".wlglglglglglg..",
    ".wglglglglglgl..",
    ".wlglglglglglg..",
    "..ggglglglggg...",
    "....wlglglgg....",
    "....wglglglg....",
    "....wlglglgg....",
    "....wglglglg....",
    "....wlglglgg....",
    "....wglglglg....",
    "....gggggggg....",
    "................",
    "................",
    "................",
)

PLATE = (
    "................",
    "..wwl.....llg...",
    ".wwllwwwwwlllg..",
    ".wlllllllllllg..",
    ".wlllwllllgllg..",
    "..gglwllllggg...",
    "....wwlllllg....",
    "....wllllllg....",
    "....gggggggg....",
    "....wllllllg....",
    "....wlllgllg....",
    "....wllllllg....",
    "....gggggggg....",
    "................",
    "................",
    "................",
)

ROBE = (
    "................",
    "......uuuu......",
    ".....uunnuu.....",
    "....cuuyyuun....",
    "....cuuuuuun....",
    "...cuuuuuuuun...",
    "...cuuuyuuuun...",
    "...cuuuyuuuun...",
    "..cuuuuyuuuuun..",
    "..cuuuuyuuuuun..",
    "..cuuuuuuuuuun..",
    ".cuuuuuuuuuuuun.",
    ".nnnnnnnnnnnnnn.",
    "................",
    "................",
    "................",
)

# Jewellery
AMULET = (
    "................",
    "...y.......y....",
    "...y.......y....",
    "....y.....y.....",
    "....y.....y.....",
    ".....y...y......",
    "......y.y.......",
    "......yyy.......",
    ".....ywcuy......",
    "....ywccuny.....",
    "....ycccunb.....",
    "....yccunnb.....",
    ".....yunnb......",
    "......bbb.......",
    "................",
    "................",
)

RING = (
    "................",
    "................",
    "................",
    "......wRR.......",
    ".....wRRRr......",
    "......Rrr.......",
    ".....yyyyy......",
    "....yy...yb.....",
    "...yy.....yb....",
    "...y......yb....",
    "...y......yb....",
    "...yy....yyb....",
    "....yyyyybb.....",
    "......bbb.......",
    "................",
    "................",
)

TALISMAN = (
    "................",
    "................",
    ".......ll.......",
    "......l..g......",
    ".......gg.......",
    "......wddG......",
    ".....wdGGdG.....",
    "....wdGwGGdG....",
    "....wdGGGGdd....",
    ".....wdGGdd.....",
    "......wddd......",
    ".......dd.......",
    "................",
    "................",
    "................",
    "................",
)

# Things to use
POTION = (
    "................",
    "................",
    "......BBB.......",
    "......bbb.......",
    ".......l........",
    ".......l........",
    "......wlg.......",
    ".....wRRRg......",
    "....wRwRRRg.....",
    "....wRRRRRg.....",
    "....wRRRRrg.....",
    "....wRRRrrg.....",
    ".....grrrg......",
    "......ggg.......",
    "................",
    "................",
)

WAND = (
    "................",
    "............y...",
    "..........y.w.y.",
    "...........wyw..",
    "..........ywyw..",
    ".........bB.y...",
    "........bB......",
    ".......bB.......",
    "......bB........",
    ".....bB.........",
    "....bB..........",
    "...bB...........",
    "..yy............",
    "................",
    "................",
    "................",
)

SCROLL = (
    "................",
    "................",
    "..ywwwwwwwwwwy..",
    "..ybllllllllby..",
    "...wlDDDDDDlg...",
    "...wllllllllg...",
    "...wlDDDDDllg...",
    "...wllllllllg...",
    "...wlDDDDDDlg...",
    "...wllllllllg...",
    "...wlDDDlllRg...",
    "..ywllllllRRgy..",
    "..ybggggggggby..",
    "................",
    "................",
    "................",
)

BOOK = (
    "................",
    "................",
    "...nnnnnnnnnn...",
    "..nuuuuuuuuuwl..",
    "..nuyyyyyyuuwl..",
    "..nuyuuuuyuuwl..",
    "..nuyuuuuyuuwl..",
    "..nuyyyyyyuuwl..",
    "..nuuuuuuuuuwl..",
    "..nuuuuuuuuuwl..",
    "..nuuuuuuuuuwl..",
    "..nnnnnnnnnnwl..",
    "...wwwwwwwwwwl..",
    "................",
    "................",
    "................",
)

ACORN = (
    "................",
    "................",
    ".......b........",
    "......bb........",
    "....bBBBBbb.....",
    "...bByByBBbb....",
    "...BBBBBBBBb....",
    "...bbbbbbbbb....",
    "....yBBBBBb.....",
    "....yBBBBBb.....",
    "....yBBBBBb.....",
    ".....yBBBb......",
    "......yBb.......",
    ".......b........",
    "................",
    "................",
)

GOBLET = (
    "................",
    "................",
    "...yyyyyyyyy....",
    "...ywwwwwwwyb...",
    "...ywpppppyyb...",
    "...yypppppyyb...",
    "....yyppyyyb....",
    ".....yyyyyb.....",
    "......yyyb......",
    ".......yb.......",
    ".......yb.......",
    "......yyyb......",
    ".....yyyyyb.....",
    ".....bbbbbb.....",
    "................",
    "................",
)

GEM = (
    "................",
    "................",
    "................",
    ".....wwwwww.....",
    "....wccccccu....",
    "...wcwccccuun...",
    "...ccccccuuun...",
    "....cccuuuun....",
    ".....ccuuun.....",
    "......cuun......",
    ".......un.......",
    "................",
    "................",
    "................",
    "................",
    "................",
)

# What a ranged attack shoots; small, so they fly over the grid without hiding anything.
ARROW = (
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "..w.w..........w",
    "...wBBBBBBBBBBwl",
    "..w.w..........l",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
)

STONE = (
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    ".......wl.......",
    "......wlgg......",
    "......lggD......",
    ".......gD.......",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
)

ITEM_ICONS = {
    "sword": (SWORD, None),
    "sword_rune": (SWORD, {"w": "c", "l": "u", "y": "p"}),
    "sword_dark": (SWORD, {"w": "D", "l": "k", "y": "R"}),
    "dagger": (DAGGER, None),
    "dagger_venom": (DAGGER, {"w": "G", "l": "d"}),
    "axe": (AXE, None),
    "axe_moon": (AXE, {"w": "c", "l": "w", "g": "l"}),
    "mace": (MACE, None),
    "spear": (SPEAR, None),
    "staff": (STAFF, None),
    "staff_fire": (STAFF, {"c": "y", "w": "w", "u": "R", "n": "r"}),
    "bow": (BOW, None),
    "bow_elven": (BOW, {"B": "G", "l": "w"}),
    "crossbow": (CROSSBOW, None),
    "sling": (SLING, None),
    "buckler": (BUCKLER, None),
    "kite_shield": (KITE, None),
    "tower_shield": (TOWER, None),
    "aegis": (KITE, {"u": "y", "y": "w", "n": "b"}),
    "cap": (CAP, None),
    "helm": (HELM, None),
    "helm_gold": (HELM, {"l": "y", "w": "w", "g": "b"}),
    "wizard_hat": (WIZARD_HAT, None),
    "crown": (CROWN, None),
    "hood": (HOOD, None),
    "leather_armour": (LEATHER, None),
    "chain_mail": (CHAIN, None),
    "plate_armour": (PLATE, None),
    "dragon_plate": (PLATE, {"w": "R", "l": "r", "g": "b"}),
    "robe": (ROBE, None),
    "robe_dark": (ROBE, {"c": "p", "u": "D", "n": "k", "y": "R"}),
    "amulet": (AMULET, None),
    "amulet_red": (AMULET, {"c": "R", "u": "r", "n": "b"}),
    "ring": (RING, None),
    "ring_green": (RING, {"R": "G", "r": "d"}),
    "ring_blue": (RING, {"R": "c", "r": "u"}),
    "talisman": (TALISMAN, None),
    "potion_red": (POTION, None),
    "potion_blue": (POTION, {"R": "c", "r": "u"}),
    "potion_green": (POTION, {"R": "G", "r": "d"}),
    "potion_gold": (POTION, {"R": "y", "r": "B"}),
    "wand": (WAND, None),
    "wand_storm": (WAND, {"y": "c", "w": "w", "B": "l", "b": "g"}),
    "scroll": (SCROLL, None),
    "tome": (BOOK, None),
    "tome_red": (BOOK, {"u": "R", "n": "r"}),
    "acorn": (ACORN, None),
    "ambrosia": (GOBLET, None),
    "gem": (GEM, None),
    "arrow": (ARROW, None),
    "bolt": (ARROW, {"B": "g", "w": "l"}),
    "stone": (STONE, None),
}


def item_icon(name):
    rows, recolour = ITEM_ICONS[name]
    return from_map(rows, recolour)
