# SPDX-License-Identifier: MIT
"""The spoils on the victory screen: an open chest brimming with treasure, shown when the foes left
items behind, and a heap of gold pieces for a purse without items.

Both are 16 x 16 figures in the icon key, ringed in black, made to stand in the vignette's third
figure place beside the party like a chest met on the map.
"""

from art_icons import from_map

# The lid stands open behind the box; coins, a ruby and a sapphire heap up over the rim.
OPEN_CHEST = (
    "................",
    "....bbbbbbbb....",
    "...bByyyyyyBb...",
    "...bBBBBBBBBb...",
    "..bkkkkkkkkkkb..",
    "..bkkkywyykkkb..",
    "..bkyyyyyRyykb..",
    "..byycyyyyywyb..",
    "..bbbbbbbbbbbb..",
    "..yBBBBllBBBBy..",
    "..yBBBBlkBBBBy..",
    "..bbbbbbbbbbbb..",
    "..yBBBBBBBBBBy..",
    "..yBBBBBBBBBBy..",
    "..yyyyyyyyyyyy..",
    "................",
)

# A heap of gold pieces: coins lie tilted every way, their rims in brown, a few glints in white.
GOLD_HEAP = (
    "................",
    "................",
    "................",
    "................",
    "................",
    ".......yy.......",
    "......wyyB......",
    ".....yyBByy.....",
    "....yyyyBwyy....",
    "...yBByyyyBBy...",
    "...yyyywyyyyyy..",
    "..yBByyBBByyBBy.",
    ".yyyyyyyyyywyyy.",
    ".yBBywyBByyyyBB.",
    "..BBBBBBBBBBBB..",
    "................",
)

FIGURES = {"chest": OPEN_CHEST, "gold": GOLD_HEAP}


def pictures():
    """Every picture by its path below the art folder."""
    return {f"victory/{name}.png": from_map(rows) for name, rows in FIGURES.items()}
