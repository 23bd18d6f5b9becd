# SPDX-License-Identifier: MIT
"""The far north: open snow, pines standing in it and peaks rising out of it."""

from art_tiles import Tile
from art_tiles_land import PEAK, PINE, SMALL_PEAK, SMALL_SNOW, SNOW


def snow_plain(salt=41):
    """Snow lying deep: white, grey where the wind has scooped it, a glint of blue in the hollows."""
    t = Tile("white")
    t.scatter("lightgray", 0.16, salt)
    t.scatter("lightblue", 0.015, salt + 1)
    return t


def snow_pine():
    t = snow_plain(salt=43)
    t.stamp(0, 0, PINE)
    t.stamp(8, 4, PINE)
    return t


def snow_peaks():
    t = snow_plain(salt=47)
    t.stamp(0, 3, SMALL_PEAK)
    t.stamp(3, 6, PEAK)
    t.stamp(0, 3, SMALL_SNOW)
    t.stamp(3, 6, SNOW)
    return t


SNOWFIELDS = {
    "snow": snow_plain,
    "snow_pine": snow_pine,
    "snow_peaks": snow_peaks,
}
