# SPDX-License-Identifier: MIT
"""The options menu's line icons: 16 x 16 pictures in the style of the item icons (lit from the top
left, ringed in black), one for each line of the menu."""

from art_icons import from_map

MUSIC = (
    "................",
    "................",
    "........wwwwwww.",
    "........wllllll.",
    "........wggggll.",
    "........w.....l.",
    "........w.....l.",
    "........w.....l.",
    "........w.....l.",
    "........w.....l.",
    "....yyyyw..yyyyl",
    "...ywwyyg.ywwyyg",
    "...yyyyyg.yyyyyg",
    "....gggg...gggg.",
    "................",
    "................",
)

SOUND = (
    "................",
    "................",
    "........l.......",
    ".......ll....c..",
    "......lwl..c..c.",
    "..gglwwwl...c..c",
    "..lwwwwwl.c..c.c",
    "..lwwwwwl.c..c.c",
    "..lwwwwwl.c..c.c",
    "..gglgwwl...c..c",
    "......lgl..c..c.",
    ".......gl....c..",
    "........g.......",
    "................",
    "................",
    "................",
)

FAST = (
    "................",
    "................",
    "................",
    "...yy.....yy....",
    "...ywy....ywy...",
    "...ywwy...ywwy..",
    "...ywwwy..ywwwy.",
    "...ywwwwy.ywwwwy",
    "...ywwwwB.ywwwwB",
    "...ywwwB..ywwwB.",
    "...ywwB...ywwB..",
    "...ywB....ywB...",
    "...BB.....BB....",
    "................",
    "................",
    "................",
)

COMPARE = (
    "................",
    ".......yy.......",
    ".......yy.......",
    "..yyyyyyyyyyyy..",
    "..y....yB....B..",
    ".yy....yB....BB.",
    ".y.y...yB...B.B.",
    "y...y..yB..B...B",
    "ccccc..yB..RRRRR",
    "luuun..yB..rrrrr",
    ".....yyyBBB.....",
    "....yyyyBBBB....",
    "................",
    "................",
    "................",
    "................",
)

MAP = (
    "................",
    "................",
    "..wwww.llll.gggg",
    "..wGGw.lccl.gGGg",
    "..wGGwwlcclggGGg",
    "..wGcccccccccdGg",
    "..wGGwGlGGlgGdGg",
    "..wGGwGlGGlgGGGg",
    "..wyBwGlGGlgGGRg",
    "..wBBBBlGGlgGRRg",
    "..wGGwGlGBlgGGGg",
    "..wGGwwlBBlggGGg",
    "..wwww.llll.gggg",
    "................",
    "................",
    "................",
)

AUTOSAVE = (
    "................",
    "................",
    "..nnnnnnnnnnnn..",
    "..nuwwwwwwwwun..",
    "..nuwlllllllun..",
    "..nuwwwwwwwwun..",
    "..nuwlllllllun..",
    "..nuuuuuuuuuun..",
    "..nuuuuuuuuuun..",
    "..nuullllllluun.",
    "..nuullDDllluun.",
    "..nuullDDllluun.",
    "..nuullllllluun.",
    "..nnnnnnnnnnnnn.",
    "................",
    "................",
)

PATHFINDING = (
    "................",
    "...........RRR..",
    "..........wRRRR.",
    "..........wRR...",
    "..........w.....",
    "..........w.....",
    ".........BBB....",
    "................",
    "......yy........",
    "......yy........",
    "................",
    "..yy............",
    "..yy......yy....",
    "..........yy....",
    "......yy........",
    "......yy........",
)

EXIT = (
    "................",
    "................",
    "...bbbbbbbb.....",
    "...bBBBBBBb.....",
    "...bBbbbbBb.....",
    "...bBb..bBb.....",
    "...bBb..bBb..y..",
    "...bBb.ybBb..yy.",
    "...bBb..bByyyyyy",
    "...bBb..bByyyyy.",
    "...bBb..bBb..yy.",
    "...bBb..bBb..y..",
    "...bBb..bBb.....",
    "...bBBBBBBb.....",
    "...bbbbbbbb.....",
    "................",
)

OPTION_ICONS = {
    "music": MUSIC,
    "sound": SOUND,
    "fast_combat": FAST,
    "compare_view": COMPARE,
    "map": MAP,
    "autosave": AUTOSAVE,
    "pathfinding": PATHFINDING,
    "exit": EXIT,
}


def option_icon(name):
    return from_map(OPTION_ICONS[name])
