# SPDX-License-Identifier: MIT
"""The people, creatures and quest items of the country's quests: Milos the miller and Walek who
robbed him, Leszek the woodcutter and the wild man Zivan, the two mushroom kings of the fairy ring
with their small subjects, the old hare, and the quern and the axe that change hands.

Figures are 16 x 16 character maps in the icon key (art_icons.KEY), facing left towards the party and
ringed with a black outline, as the other encounter figures are. S and s stand for skin and its shade.
"""

from art_icons import from_map

SKIN = {"S": "R", "s": "r"}

# A stout miller in a floury apron, a sack over one shoulder.
MILOS = (
    "................",
    ".....wwww.......",
    "....wwwwww......",
    ".....SSSl.......",
    ".....kSSl..ll...",
    ".....SSsl.llll..",
    "......SS..llll..",
    "....BwwwwwBll...",
    "...SBwwwwwB.....",
    "...SBwwwwwBS....",
    "....Bwwwwwb.....",
    ".....wwwww......",
    ".....bb.bb......",
    ".....bb.bb......",
    "....bbb.bbb.....",
    "................",
)

# A lanky thief in a dark hood, the stolen quern under his arm.
WALEK = (
    "................",
    "......DDD.......",
    ".....DDDDD......",
    "....DkSSDD......",
    "....DSSsDD......",
    ".....SSDD.......",
    "....ndddn.......",
    "...nddddnglg....",
    "...SddddSgkgg...",
    "....ddddnglg....",
    "....bbbbb.......",
    ".....nnnn.......",
    ".....nn.nn......",
    ".....nn.nn......",
    "....kkk.kkk.....",
    "................",
)

# A woodcutter with a red beard and a checked shirt, empty-handed.
LESZEK = (
    "................",
    ".....BBBB.......",
    "....BBBBBB......",
    ".....SSSB.......",
    ".....kSSB.......",
    ".....RRRR.......",
    "......RR........",
    "....RrRrRrR.....",
    "...SrRrRrRrS....",
    "...S.RrRrRr.S...",
    ".....bbybb......",
    ".....uuuuu......",
    ".....uu.uu......",
    ".....uu.uu......",
    "....bbb.bbb.....",
    "................",
)

# The wild man of the woods: shaggy, bark-brown, with a club of root.
ZIVAN = (
    "................",
    "....dBdBd.......",
    "...BdBdBdB......",
    "...BkSSsBd......",
    "...dSSssBB......",
    "...BRwwRBd....b.",
    "..dBBssBBdB..bb.",
    "..BdBBBBdBdBbb..",
    "..sBdBBdBBSbb...",
    "..s.BdBBdB......",
    "....dBddBd......",
    ".....BB.BB......",
    ".....BB.BB......",
    ".....ss.ss......",
    "....sss.sss.....",
    "................",
)

# The kings: a fat brown Bolete with a crown, a tall red Amanita with white spots and a crown.
BOLETE_KING = (
    "......y.y.y.....",
    "......yyyyy.....",
    "....bbbbbbbb....",
    "...bBBBBBBBBb...",
    "..bBBBBBBBBBBb..",
    "..BBBBBBBBBBBB..",
    "...yyyyyyyyyy...",
    ".....wwwwww.....",
    ".....wkwwkw.....",
    ".....wwwwww.....",
    ".....wwrrww.....",
    "....wwwwwwww....",
    "....wwwwwwww....",
    "....wwwwwwww....",
    "...dddddddddd...",
    "................",
)

AMANITA_KING = (
    "......y.y.y.....",
    "......yyyyy.....",
    ".....RRRRRR.....",
    "....RwRRRwRR....",
    "...RRRRwRRRRR...",
    "..RwRRRRRRwRRR..",
    "..RRRRwRRRRRRR..",
    "....llllllll....",
    "......wwww......",
    "......kwkw......",
    "......wwww......",
    ".....lwwwwl.....",
    "......wwww......",
    "......wwww......",
    "....dddddddd....",
    "................",
)

# Their subjects: small mushrooms of the ring.
MUSHROOM_RED = (
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    ".........RRRR...",
    "........RwRRwR..",
    "........RRRRRR..",
    ".........llll...",
    "..BBB.....ww....",
    ".BBBBB....ww....",
    ".BBBBB....ww....",
    "..www....www....",
    ".dwwwddddwwwd...",
    "................",
)

MUSHROOM_BROWN = (
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "...bbbb.........",
    "..bBBBBb........",
    "..BBBBBB........",
    "...yyyy....BB...",
    "....ww....BBBB..",
    "....ww.....ww...",
    "....ww.....ww...",
    "...www....www...",
    "..dwwwdddwwwwd..",
    "................",
)

# An old brown hare sitting up, one ear bent.
HARE = (
    "................",
    ".....B..........",
    "....BlB.BB......",
    "....BlB.BlB.....",
    "....BlBBBlB.....",
    ".....BBBBB......",
    "....BkBBBBB.....",
    "...rBBBBBBB.....",
    "....BBwBBBBB....",
    ".....wwBBBBBB...",
    ".....wwBBBBBBB..",
    "....BwwBBBBBBBw.",
    "....BBBBBBBBBww.",
    "....BB.BBBBBB...",
    "...BBB..BBBB....",
    "................",
)

# The quern: two round millstones with a wooden handle.
QUERN = (
    "................",
    "................",
    "..........b.....",
    "..........b.....",
    "..........B.....",
    "....gggggggg....",
    "...glllllllgg...",
    "..glllDDlllllg..",
    "..gglllllllggg..",
    "...DggggggggD...",
    "..DDgggggggDDD..",
    "..DgggggggggDD..",
    "..DDggggggggDD..",
    "...DDDDDDDDDD...",
    "................",
    "................",
)

# The woodcutter's axe: a broad head on a long haft, handle bottom left like the other weapons.
WOODCUTTER_AXE = (
    "................",
    "..........ll....",
    ".........llgl...",
    "........lgwwgl..",
    "........gwwBgl..",
    ".........gBBg...",
    "........BB.g....",
    ".......BB.......",
    "......BB........",
    ".....BB.........",
    "....BB..........",
    "...BB...........",
    "..bB............",
    "..b.............",
    "................",
    "................",
)

# The stump where Leszek dropped his axe, with the axe bitten into it.
STUMP = (
    "................",
    "................",
    "................",
    "........l.......",
    ".......lgl......",
    "......lgwwl.....",
    "......gwwgl.....",
    "......BBBg......",
    "....bbbBbbbb....",
    "...bBBBBBBBBb...",
    "...bbBbbbBbbb...",
    "...bbBbbbBbbb...",
    "...bbbbBbbbbb...",
    "..dbbbbBbbbbbd..",
    ".dddddddddddddd.",
    "................",
)

FIGURES = {
    "milos": MILOS,
    "walek": WALEK,
    "leszek": LESZEK,
    "zivan": ZIVAN,
    "bolete_king": BOLETE_KING,
    "amanita_king": AMANITA_KING,
    "mushroom_red": MUSHROOM_RED,
    "mushroom_brown": MUSHROOM_BROWN,
    "hare": HARE,
    "quern": QUERN,
    "woodcutter_axe": WOODCUTTER_AXE,
    "stump": STUMP,
}


def pictures():
    return {f"wild_quests/{name}.png": from_map(rows, SKIN) for name, rows in FIGURES.items()}
