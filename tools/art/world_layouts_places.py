# SPDX-License-Identifier: MIT
"""The places behind the doors of the wide land: the village of Bramblegate, the frogmen's sunken
lair, the pirates' cove, the monastery of St. Orrin and its cellar, the goblin warren, the barrow of
the old kings, the giants' hall and the dragon's cave.

The people, chests, fights, stairs and ways out of each are listed by cell in make_places.py; every
map here has a way out ("<" where a stair leads up or out) that the party reaches from where it
arrives.
"""


def _sketch(width, height, fill):
    # world_layouts takes these maps in when it loads, so its Sketch is only reached once it has.
    import world_layouts

    return world_layouts.Sketch(width, height, fill)


def bramblegate():
    """A village in a clearing: two rows of houses along a lane, the road out to the south."""
    s = _sketch(32, 26, ".")
    s.scatter(0, 0, 32, 26, "....,..", 40)
    s.scatter(0, 0, 32, 4, "TtTPt.T", 41)
    s.scatter(0, 4, 3, 22, "TtT.P", 42)
    s.scatter(29, 4, 3, 22, "tTT.P", 43)
    s.scatter(3, 22, 10, 4, "Tt.T,", 44)
    s.scatter(19, 22, 10, 4, "tT.,T", 45)
    # The pond to the north-east, with the lane's end beside it.
    s.rect(22, 2, 7, 5, "b")
    s.rect(23, 3, 5, 3, "~")
    s.path([(15, 3), (15, 19)], "_")
    s.path([(4, 11), (27, 11)], "_")
    s.path([(4, 19), (27, 19)], "_")
    s.path([(15, 20), (15, 25)], "R")
    # Inn, store, shrine and houses face the lanes from the north.
    for x, y, w, roof, door in ((4, 9, 5, "^", 2), (10, 9, 4, "&", 1), (17, 9, 3, "&", 1), (21, 9, 3, "^", 1),
                                (25, 9, 3, "^", 1), (4, 17, 4, "&", 1), (9, 17, 4, "^", 2), (17, 17, 4, "^", 2),
                                (22, 17, 5, "&", 2)):
        s.house(x, y, w, roof, door)
    s.put(13, 14, "o")
    # The shrine's little graveyard behind it.
    for x in (17, 19):
        s.put(x, 7, "g")
    return s


def frog_lair():
    """A drowned cave under the marsh: the way down, the spawning pools and the king's mud throne."""
    s = _sketch(28, 20, "#")
    s.rect(1, 14, 6, 5, "f")
    s.put(2, 17, "<")
    s.path([(7, 16), (11, 16)], "%")
    s.rect(10, 11, 8, 7, "%")
    s.rect(12, 12, 4, 3, "~")
    s.scatter(10, 11, 8, 7, "%%f%", 50, only="%")
    s.path([(14, 10), (14, 5)], "f")
    s.rect(3, 2, 8, 5, "f")
    s.scatter(3, 2, 8, 5, "f%cf", 51, only="f")
    s.path([(11, 4), (14, 4)], "f")
    s.path([(18, 14), (21, 14), (21, 10)], "%")
    s.rect(18, 2, 8, 8, "f")
    s.rect(19, 3, 2, 2, "~")
    s.rect(23, 6, 2, 2, "~")
    s.path([(15, 5), (17, 5)], "f")
    s.put(6, 3, "i")
    s.put(22, 1, "i")
    return s


def pirate_cove():
    """A sea cave under the island: the landing stair, the smugglers' store and the captain's grotto on
    the black water."""
    s = _sketch(28, 20, "#")
    s.rect(1, 1, 6, 5, "f")
    s.put(2, 2, "<")
    s.path([(4, 6), (4, 9)], "f")
    s.rect(2, 10, 18, 8, "=")
    s.rect(3, 11, 16, 6, "~")
    s.rect(4, 12, 10, 4, "b")
    s.rect(5, 13, 8, 2, ":")
    s.path([(4, 10), (4, 11)], "p")    # the landing stage down to the beach
    s.path([(14, 13), (19, 13)], "p")  # the jetty across to the store passage
    s.path([(20, 13), (22, 13), (22, 8)], "f")
    s.rect(9, 2, 7, 5, "f")
    s.path([(7, 3), (8, 3)], "f")
    s.rect(18, 2, 8, 6, "f")
    s.scatter(18, 2, 8, 6, "ffcf", 60, only="f")
    s.rect(21, 15, 5, 3, "f")          # the captain's grotto
    s.put(22, 14, "f")
    s.put(12, 1, "i")
    s.put(24, 1, "i")
    return s


def monastery():
    """St. Orrin's: a walled garden, the chapel, the library and the cells, the stair to the cellar."""
    s = _sketch(28, 22, ".")
    s.scatter(0, 0, 28, 22, "..,.t", 70)
    s.scatter(0, 0, 28, 3, "hThtT", 71)
    s.frame(3, 3, 22, 16, "W")
    s.put(14, 18, "G")
    s.path([(14, 19), (14, 21)], "R")
    s.rect(4, 4, 20, 14, ".")
    s.scatter(4, 12, 8, 5, ".,,.", 72)
    s.path([(14, 5), (14, 17)], "_")
    s.path([(5, 9), (23, 9)], "_")
    s.path([(5, 15), (23, 15)], "_")
    # The chapel (blue), the library and the monks' cells face the cloister walk.
    for x, y, w, roof, door in ((10, 4, 9, "&", 4), (5, 7, 5, "^", 2), (19, 7, 4, "^", 1), (5, 13, 4, "&", 1),
                                (17, 13, 6, "^", 3)):
        s.house(x, y, w, roof, door)
    s.put(14, 12, "o")
    s.rect(20, 11, 3, 1, "g")
    return s


def monastery_cellar():
    """The wine cellar under the cells, where goblins in stolen habits have made a chapel of their own."""
    s = _sketch(22, 14, "#")
    s.rect(1, 1, 5, 4, "f")
    s.put(2, 1, "<")
    s.path([(3, 5), (3, 9)], "f")
    s.rect(1, 9, 9, 4, "f")
    s.scatter(1, 9, 9, 4, "ffcf", 80, only="f")
    s.path([(10, 10), (13, 10)], "f")
    s.put(11, 10, "O")
    s.rect(14, 7, 7, 6, "f")
    s.path([(17, 6), (17, 3)], "f")
    s.rect(14, 1, 7, 2, "f")
    s.put(8, 8, "i")
    s.put(19, 6, "i")
    return s


def warren():
    """The upper warren: twisting goblin burrows from the way in to the stair down."""
    s = _sketch(26, 20, "#")
    s.rect(1, 15, 5, 4, "f")
    s.put(2, 17, "<")
    s.path([(6, 16), (10, 16), (10, 12)], "f")
    s.rect(7, 8, 7, 4, "f")
    s.scatter(7, 8, 7, 4, "fcfc", 90, only="f")
    s.path([(3, 14), (3, 10), (6, 10)], "f")
    s.rect(1, 2, 6, 5, "f")
    s.path([(3, 7), (3, 9)], "f")
    s.path([(14, 9), (18, 9), (18, 3)], "f")
    s.rect(16, 1, 8, 3, "f")
    s.path([(12, 15), (22, 15)], "f")
    s.path([(12, 12), (12, 15)], "f")
    s.rect(19, 12, 5, 6, "f")
    s.put(22, 16, ">")
    s.put(9, 7, "i")
    s.put(20, 11, "i")
    return s


def warren_deep():
    """The chieftain's level: the stair up, the pens, the fungus hall and the chieftain's hall."""
    s = _sketch(26, 20, "#")
    s.rect(18, 14, 6, 4, "f")
    s.put(21, 16, "<")
    s.path([(17, 15), (10, 15)], "f")
    s.rect(4, 12, 6, 6, "c")
    s.scatter(4, 12, 6, 6, "cfcc", 100, only="c")
    s.path([(7, 11), (7, 8)], "f")
    s.rect(2, 3, 10, 5, "f")
    s.path([(12, 5), (15, 5)], "f")
    s.put(13, 5, "O")
    s.rect(16, 2, 8, 7, "f")
    s.scatter(16, 2, 8, 7, "ffcf", 101, only="f")
    s.path([(20, 9), (20, 13)], "f")
    s.put(5, 2, "i")
    s.put(19, 1, "i")
    return s


def barrow():
    """The upper barrow: the passage in, the lever door, the hall of niches with its false wall and the
    spiked way to the stair down."""
    s = _sketch(24, 20, "#")
    s.rect(9, 15, 6, 4, "f")
    s.put(11, 17, "<")
    s.path([(11, 14), (11, 11)], "f")
    s.put(11, 12, "d")                 # the door the lever opens
    s.rect(4, 6, 15, 5, "f")
    s.scatter(4, 6, 15, 5, "ffcf", 110, only="f")
    s.path([(2, 8), (3, 8)], "f")      # the niche, behind the false wall at (3, 8)
    s.path([(18, 5), (18, 2)], "f")    # the spiked way
    s.path([(18, 2), (21, 2)], "f")
    s.put(21, 3, ">")
    s.put(5, 5, "i")
    s.put(16, 5, "i")
    return s


def barrow_deep():
    """The kings' level: the stair up, the block and its plate before the sealed tomb, the lord's hall."""
    s = _sketch(24, 20, "#")
    s.rect(1, 1, 5, 4, "f")
    s.put(2, 2, "<")
    s.path([(3, 5), (3, 8)], "f")
    s.rect(1, 8, 10, 5, "f")           # the hall of the block
    s.path([(11, 10), (14, 10)], "f")  # the groove to the plate
    s.put(6, 13, "d")                  # the tomb's door, opened by the plate
    s.path([(6, 14), (6, 15)], "f")
    s.rect(3, 15, 16, 4, "f")          # the lord's hall
    s.scatter(3, 15, 16, 4, "fcff", 120, only="f")
    s.rect(19, 16, 3, 2, "f")          # the grave goods
    s.put(10, 14, "i")
    s.put(16, 14, "i")
    return s


def giants_hall():
    """A hall hewn in the mountain: the gate, the long hearth hall, the larder and the chief's seat."""
    s = _sketch(28, 22, "#")
    s.rect(11, 17, 6, 4, "f")
    s.put(13, 20, "<")
    s.path([(13, 16), (13, 14)], "f")
    s.rect(3, 8, 22, 6, "f")
    s.rect(12, 10, 4, 2, "c")           # the hearth
    s.rect(2, 2, 7, 5, "f")
    s.put(5, 7, "f")
    s.rect(18, 1, 8, 6, "f")
    s.scatter(18, 1, 8, 6, "ffcf", 130, only="f")
    s.put(21, 7, "f")
    s.rect(19, 15, 6, 4, "f")
    s.put(22, 14, "f")
    for x in (6, 10, 18, 22):
        s.put(x, 7, "i")
    return s


def dragon_cave():
    """The upper cave: the way in, the burnt passages and the drake's ledge above the way down."""
    s = _sketch(28, 20, "#")
    s.rect(1, 14, 5, 5, "c")
    s.put(2, 17, "<")
    s.path([(6, 16), (12, 16), (12, 10)], "c")
    s.rect(8, 5, 9, 5, "c")
    s.scatter(8, 5, 9, 5, "ccfc", 140, only="c")
    s.path([(17, 7), (22, 7), (22, 12)], "c")
    s.rect(19, 12, 7, 6, "c")
    s.put(24, 16, ">")
    s.path([(8, 5), (3, 5), (3, 2)], "c")
    s.rect(2, 1, 4, 2, "c")
    s.put(10, 4, "i")
    s.put(21, 11, "i")
    return s


def dragon_deep():
    """The dragon's lair: a long descent, the bone field and the hoard under the dragon."""
    s = _sketch(28, 22, "#")
    s.rect(22, 16, 5, 5, "c")
    s.put(24, 18, "<")
    s.path([(21, 18), (11, 18)], "c")
    s.rect(3, 13, 8, 6, "c")
    s.scatter(3, 13, 8, 6, "cfcc", 150, only="c")
    s.path([(6, 12), (6, 9)], "c")
    s.rect(4, 2, 20, 7, "c")
    s.scatter(4, 2, 20, 7, "ccfcc", 151, only="c")
    s.rect(20, 3, 3, 2, "f")           # the hoard
    s.put(8, 1, "i")
    s.put(17, 1, "i")
    return s


# name: (sketch, default region mark, [(mark, x, y, w, h)], [(area name, x, y, w, h, damage)])
MAPS = {
    "bramblegate": (bramblegate, "region_village", [], []),
    "frog_lair": (frog_lair, "region_frog_lair", [], []),
    "pirate_cove": (pirate_cove, "region_pirate_cove", [], []),
    "monastery": (monastery, "region_monastery", [], []),
    "monastery_cellar": (monastery_cellar, "region_spare_1", [], []),
    "warren": (warren, "region_warren", [], []),
    "warren_deep": (warren_deep, "region_warren_deep", [], []),
    "barrow": (barrow, "region_barrow", [], []),
    "barrow_deep": (barrow_deep, "region_barrow_deep", [], []),
    "giants_hall": (giants_hall, "region_giants_hall", [], []),
    "dragon_cave": (dragon_cave, "region_dragon_cave", [], []),
    "dragon_deep": (dragon_deep, "region_dragon_deep", [], []),
}
