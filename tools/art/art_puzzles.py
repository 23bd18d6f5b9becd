# SPDX-License-Identifier: MIT
"""The mechanisms of the dungeons below the old halls: levers, floor plates, a push-block, a wire,
the white and black gates, spikes, an illusory wall, a teleporter pad, the boulder and its rubble.

Each is a 16 x 16 character map with the icon key, drawn over the floor tile of its cell, so the
floor shows through where the map leaves a dot.
"""

from art_icons import from_map

LEVER_ON = (
    "................",
    "................",
    "..........yy....",
    ".........yyy....",
    "........bb......",
    ".......bb.......",
    "......bb........",
    ".....bb.........",
    "....bb..........",
    "....DggggggD....",
    "....glllllgg....",
    "....glDDDlgg....",
    "....gllllllg....",
    "....DggggggD....",
    "................",
    "................",
)

LEVER_OFF = (
    "................",
    "................",
    "....yy..........",
    "....yyy.........",
    "......bb........",
    ".......bb.......",
    "........bb......",
    ".........bb.....",
    "..........bb....",
    "....DggggggD....",
    "....glllllgg....",
    "....glDDDlgg....",
    "....gllllllg....",
    "....DggggggD....",
    "................",
    "................",
)

PLATE = (
    "................",
    "................",
    "................",
    "................",
    "..DDDDDDDDDDDD..",
    "..DggggggggggD..",
    "..DglllllllgkD..",
    "..Dgl......lkD..",
    "..Dgl......lkD..",
    "..Dgl......lkD..",
    "..Dgl......lkD..",
    "..DglllllllgkD..",
    "..DgkkkkkkkkkD..",
    "..DDDDDDDDDDDD..",
    "................",
    "................",
)

BLOCK = (
    "................",
    "..llllllllllll..",
    "..lwwwwwwwwwwg..",
    "..lwgggggggglD..",
    "..lwggDggggglD..",
    "..lwgggggDgglD..",
    "..lwggggggggkD..",
    "..lwgDgggggglD..",
    "..lwggggggDglD..",
    "..lwgggDgggglD..",
    "..lwggggggggkD..",
    "..lwgggggDgglD..",
    "..lglllllllllD..",
    "..gDDDDDDDDDDD..",
    "...kkkkkkkkkkk..",
    "................",
)

TRIPWIRE = (
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    ".b..............",
    ".bl.............",
    ".b.ll...........",
    ".b...lll........",
    ".b......lll.....",
    ".b.........lll.b",
    "..............lb",
    "...............b",
    "................",
    "................",
)

GATE = (
    "kkkkkkkkkkkkkkkk",
    "kwDwDwDwDwDwDwDk",
    "kwkwkwkwkwkwkwkk",
    "kwwwwwwwwwwwwwwk",
    "kwkwkwkwkwkwkwkk",
    "kwkwkwkwkwkwkwkk",
    "kwkwkwkwkwkwkwkk",
    "kwwwwwwwwwwwwwwk",
    "kwkwkwkwkwkwkwkk",
    "kwkwkwkwkwkwkwkk",
    "kwkwkwkwkwkwkwkk",
    "kwwwwwwwwwwwwwwk",
    "kwkwkwkwkwkwkwkk",
    "kwkwkwkwkwkwkwkk",
    "kvkvkvkvkvkvkvkk",
    "kkkkkkkkkkkkkkkk",
)

SPIKES = (
    "................",
    "................",
    "................",
    "...l.....l......",
    "...w.....w...l..",
    "..lwg...lwg..w..",
    "..lwg...lwg.lwg.",
    ".l.....l....lwg.",
    ".w.....w..l.....",
    "lwg...lwg.w.....",
    "lwg...lwglwg....",
    "DDD...DDDlwg....",
    "..........DDD...",
    "................",
    "................",
    "................",
)

ILLUSORY_WALL = (
    "gggggggggggggggg",
    "lllllllDllllllll",
    "lllllllDllllllll",
    "DDDDDDDDDDDDDDDD",
    "llllDllllllllDll",
    "llllDllllllllDll",
    "DDDDDDDDDDDDDDDD",
    "lllllllDllllllll",
    "lllllllDllllllll",
    "DDDDDDDDDDDDDDDD",
    "llllDllllllllDll",
    "llllDllllllllDll",
    "DDDDDDDDDDDDDDDD",
    "lllllllDllllllll",
    "lllllllDllllllll",
    "DDDDDDDDDDDDDDDD",
)

TELEPORT_PAD = (
    "................",
    "................",
    ".....pppppp.....",
    "...pp......pp...",
    "..p...cccc...p..",
    "..p..c....c..p..",
    ".p..c..uu..c..p.",
    ".p..c.uwwu.c..p.",
    ".p..c.uwwu.c..p.",
    ".p..c..uu..c..p.",
    "..p..c....c..p..",
    "..p...cccc...p..",
    "...pp......pp...",
    ".....pppppp.....",
    "................",
    "................",
)

BOULDER = (
    "................",
    ".....gggggg.....",
    "...gglllllggg...",
    "..glllwlllllgD..",
    ".glllwwllllllgD.",
    ".gllllllllDllgD.",
    "glllllllllllllgD",
    "gllDlllllllllggD",
    "glllllllllDllggD",
    "gllllllDllllgggD",
    "glllllllllllggDD",
    ".gllllllllgggDD.",
    ".gglllllggggDDD.",
    "..gggggggggDDD..",
    "...DDDDDDDDDD...",
    ".....DDDDDD.....",
)

RUBBLE = (
    "................",
    "..gl............",
    ".glD.......gl...",
    "..D.......glDD..",
    "...........D....",
    "......lg........",
    ".....lllD...gl..",
    ".....glDD..glD..",
    "......D.....D...",
    "..gl............",
    ".gllD.....lg....",
    "..DD.....lllD...",
    ".........gDD....",
    "....gl..........",
    "...glD......gl..",
    "....D.......D...",
)


def _recoloured(rows, table):
    return from_map(rows, recolour=table)


def pictures():
    """Relative path -> canvas of every puzzle picture."""
    black_gate = {"w": "D", "D": "g", "v": "p"}
    white_gate = {"v": "y"}
    return {
        "puzzles/lever_on.png": from_map(LEVER_ON),
        "puzzles/lever_off.png": from_map(LEVER_OFF),
        "puzzles/plate.png": from_map(PLATE, outline=False),
        "puzzles/block.png": from_map(BLOCK),
        "puzzles/tripwire.png": from_map(TRIPWIRE, outline=False),
        "puzzles/gate_white.png": _recoloured(GATE, white_gate),
        "puzzles/gate_black.png": _recoloured(GATE, black_gate),
        "puzzles/spikes.png": from_map(SPIKES),
        "puzzles/illusory_wall.png": from_map(ILLUSORY_WALL, outline=False),
        "puzzles/teleport_pad.png": from_map(TELEPORT_PAD, outline=False),
        "puzzles/boulder.png": from_map(BOULDER),
        "puzzles/rubble.png": from_map(RUBBLE),
    }
