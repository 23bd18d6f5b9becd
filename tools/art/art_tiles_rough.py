# SPDX-License-Identifier: MIT
"""Rough ground of the north and the heights: rocks and drifts in the snow, ridges and crags among the
peaks, and the dragon's scorched scree. Drawn last in the sheet, so the older tiles keep their numbers."""

from art_tiles import Tile, grass, noise
from art_tiles_land import PEAK, SMALL_PEAK
from art_tiles_snow import snow_plain

# A boulder half sunk in snow: lit top-left, a blue shadow on the snow below and right of it.
SNOW_ROCK = (
    ".kkk..",
    "klmmk.",
    "kmmnnk",
    ".kkkkc",
    "..cccc",
)
SNOW_PEBBLE = (
    ".kk.",
    "kmnk",
    ".kkc",
)
# The spine of a ridge running from edge to edge, so ridges in a row join up.
RIDGE_CREST = (4, 3, 1, 0, 1, 3, 4, 3, 2, 3, 5, 6, 5, 4, 4, 4)
CRAG = (
    "..kk..",
    ".klmk.",
    "klmmnk",
    "kkkkkk",
)


def snow_rocks():
    t = snow_plain(salt=53)
    t.stamp(2, 3, SNOW_ROCK)
    t.stamp(10, 10, SNOW_PEBBLE)
    return t


def snow_drifts():
    """Wind-packed drifts: a white crest, grey where it curls over, a blue hollow in its lee."""
    t = snow_plain(salt=59)
    for y0, x0, length in ((4, 1, 9), (11, 6, 8)):
        for i in range(length):
            x = x0 + i
            y = y0 + (1 if 2 <= i < length - 2 else 0)
            t.wset(x, y, "lightgray")
            t.wset(x, y + 1, "lightblue")
            t.wset(x, y - 1, "white")
    return t


def mountains_ridge():
    """A rock spine from the west edge to the east one: lit on its north face, dark below the crest."""
    t = grass(salt=61)
    for x, top in enumerate(RIDGE_CREST):
        y0 = 2 + top
        rising = x + 1 < len(RIDGE_CREST) and RIDGE_CREST[x + 1] < top
        t.set(x, y0, "black")
        for y in range(y0 + 1, 13):
            shade = "lightgray" if rising and y < y0 + 4 else "gray" if y < 10 else "darkgray"
            t.set(x, y, shade)
        t.set(x, 13, "black")
    return t


def mountains_crags():
    """Broken ground between the peaks: one peak off to the side, crags and rubble around it."""
    t = grass(salt=67)
    t.stamp(6, 1, PEAK)
    t.stamp(0, 9, SMALL_PEAK)
    t.stamp(10, 11, CRAG)
    t.scatter("darkgray", 0.05, 71, where=lambda x, y, c: c in ("green", "darkgreen"))
    return t


def scree():
    """Scorched rubble: grey and brown stones on burnt ground, a glint of ember here and there."""
    t = Tile("darkgray")
    for gy in range(4):
        for gx in range(4):
            x = gx * 4 + int(noise(gx, gy, 73) * 3)
            y = gy * 4 + int(noise(gx, gy, 74) * 3)
            stone = "gray" if noise(gx, gy, 75) < 0.5 else "brown"
            t.wset(x, y, "lightgray" if stone == "gray" else "brown")
            t.wset(x + 1, y, stone)
            t.wset(x, y + 1, stone)
            t.wset(x + 1, y + 1, "black")
    t.scatter("darkbrown", 0.2, 76, where=lambda x, y, c: c == "darkgray")
    t.scatter("darkred", 0.02, 77, where=lambda x, y, c: c == "darkgray")
    return t


ROUGH = {
    "snow_rocks": snow_rocks,
    "snow_drifts": snow_drifts,
    "mountains_ridge": mountains_ridge,
    "mountains_crags": mountains_crags,
    "scree": scree,
}
