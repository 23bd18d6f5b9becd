# SPDX-License-Identifier: MIT
"""The first part of the world, sketched in characters (see world_autotile for the legend).

Each map is drawn by a function on a Sketch, north row first. Besides the ground, a map lists its
regions (rectangles painted with a region mark over a default mark) and its damaging areas. The
markers of every map sit in the scene file; the sizes here must match them.
"""


from world_sketch import Sketch, _hash  # noqa: F401 (the other sketches take Sketch from here)


def town():
    s = Sketch(30, 26)
    s.scatter(0, 0, 30, 4, "TtP..,.T", 1)
    s.scatter(0, 4, 4, 15, "Tt..,", 2)
    s.scatter(26, 4, 4, 15, "t.,.T", 3)
    s.path([(27, 0), (27, 18)], "r")
    s.path([(14, 0), (14, 3)], "R")
    s.rect(0, 9, 3, 5, "%")
    # The wall, its gate to the north and its opening onto the quay to the south.
    s.rect(4, 4, 22, 14, ".")
    s.frame(4, 4, 22, 14, "W")
    s.put(14, 4, "G")
    s.rect(13, 17, 3, 1, "_")
    s.path([(14, 5), (14, 16)], "_")
    s.path([(5, 10), (24, 10)], "_")
    s.path([(5, 15), (24, 15)], "_")
    s.rect(12, 9, 5, 3, "_")
    s.put(14, 10, "o")
    for x, y, w, roof, door in ((6, 5, 3, "^", 1), (10, 5, 3, "&", 1), (16, 5, 4, "^", 2), (21, 5, 3, "&", 1),
                                (6, 7, 3, "&", 1), (18, 7, 5, "^", 2), (6, 11, 4, "^", 2), (18, 11, 3, "&", 1),
                                (22, 11, 2, "^", 0), (6, 13, 3, "&", 1), (10, 13, 3, "^", 1), (17, 13, 4, "&", 1)):
        s.house(x, y, w, roof, door)
    s.rect(22, 7, 3, 2, "g")
    s.scatter(22, 7, 3, 2, "g.g,", 4)
    # The quay, the beach either side of it, piers into the harbour and the open sea beyond.
    s.rect(4, 18, 22, 1, "p")
    s.rect(13, 18, 3, 1, "_")
    s.rect(0, 18, 4, 1, "b")
    s.rect(26, 18, 4, 1, "b")
    s.rect(0, 19, 30, 7, "~")
    s.rect(0, 22, 30, 4, "=")
    for x in (8, 14, 20):
        s.path([(x, 19), (x, 21)], "p")
    s.put(27, 18, "r")
    # A gate in the east wall to the yard of the hall, closed off by walls either side.
    s.put(25, 12, "G")
    s.put(26, 10, "W")
    s.put(26, 13, "W")
    # Room in the churchyard for the open grave and the crypt door.
    s.put(22, 8, ",")
    s.put(24, 8, ",")
    # The oak's islet off the eastern pier, reached by boat.
    s.rect(23, 20, 4, 2, ".")
    return s


def first_country():
    """The country first walked out of the town, now the south-east corner of the overworld."""
    s = Sketch(48, 40)
    s.scatter(0, 0, 48, 40, "....,..t", 10)
    # Mountains and hills along the north, forests between, the sea to the west and south.
    s.scatter(0, 0, 48, 4, "MMAMhM", 11)
    s.scatter(30, 4, 18, 6, "hhMh.h", 12)
    s.scatter(4, 5, 14, 9, "TTtTPT.T", 13)
    s.scatter(26, 22, 14, 8, "TtTPTT", 14)
    s.rect(0, 0, 3, 40, "=")
    s.rect(3, 0, 2, 40, "~")
    s.rect(0, 35, 48, 5, "=")
    s.rect(3, 33, 45, 2, "~")
    s.rect(5, 0, 1, 33, "b")
    s.rect(5, 32, 43, 1, "b")
    s.put(5, 32, "b")
    # The river comes down from the hills, bends west and runs into the southern sea.
    s.path([(22, 3), (22, 14), (16, 14), (16, 31)], "r")
    s.put(22, 3, "r")
    s.put(16, 32, "~")
    # The road from the town gate east over the bridge and up to the cave in the hills.
    s.path([(10, 20), (36, 20), (36, 8)], "R")
    s.put(16, 20, "B")
    s.put(36, 7, "C")
    s.scatter(34, 5, 5, 2, "Mh", 15)
    s.put(36, 6, "h")
    # The town seen from afar: a small ring of wall with its gate on the road.
    s.frame(7, 17, 4, 4, "W")
    s.rect(8, 18, 2, 2, "^")
    s.put(10, 20, "G")
    s.rect(40, 26, 6, 5, "%")
    s.put(45, 26, ".")
    # A lake among the eastern meadows and low hills around the cave road.
    s.rect(25, 13, 7, 4, "b")
    s.rect(26, 14, 5, 2, "~")
    s.put(28, 14, "=")
    s.scatter(39, 12, 7, 5, "h.hth", 16)
    s.scatter(6, 24, 8, 6, "TtT.PT", 17)
    s.scatter(20, 24, 4, 6, "h..h,", 18)
    return s


def dungeon():
    s = Sketch(24, 20, "#")
    s.rect(2, 14, 6, 4, "f")
    s.put(4, 17, "<")
    s.path([(5, 13), (5, 9)], "f")
    s.rect(2, 4, 8, 5, "f")
    s.scatter(2, 4, 8, 5, "ffcf", 20, only="f")
    s.path([(10, 6), (15, 6)], "f")
    s.put(10, 6, "O")
    s.rect(16, 2, 6, 7, "f")
    s.scatter(16, 2, 6, 7, "fcff", 21, only="f")
    s.put(18, 1, "i")
    s.put(3, 3, "i")
    s.path([(18, 9), (18, 12)], "f")
    s.put(18, 10, "d")
    s.rect(13, 13, 9, 5, "f")
    s.rect(16, 15, 2, 1, "#")
    s.path([(8, 15), (12, 15)], "f")
    s.put(20, 16, ">")
    s.put(14, 12, "i")
    return s


def isles():
    """The coast beyond the southern beach and the islands off it, reached only by ship."""
    s = Sketch(40, 30, "=")
    s.rect(0, 0, 14, 30, ".")
    s.scatter(0, 0, 14, 30, "....,..t", 30)
    s.scatter(0, 0, 14, 6, "MMhMAM", 31)
    s.put(6, 5, "C")
    s.put(6, 6, ".")
    s.scatter(8, 17, 5, 4, "TtT.", 32)
    s.rect(14, 0, 4, 30, "~")
    s.rect(12, 0, 2, 30, "b")
    # The road down the coast from the path to the country, past the hamlet to the old keep.
    s.path([(1, 14), (10, 14), (10, 24), (4, 24)], "R")
    s.path([(8, 7), (8, 14)], "R")
    for x, y, w, roof, door in ((3, 11, 3, "^", 1), (7, 11, 2, "&", 0)):
        s.house(x, y, w, roof, door)
    s.put(5, 9, "o")
    s.rect(11, 15, 1, 1, "R")
    s.rect(12, 15, 5, 1, "p")
    # The keep where Mladen ends up: a ring of wall with a gate onto the road.
    s.frame(1, 25, 5, 5, "W")
    s.rect(2, 26, 3, 3, "_")
    s.put(3, 25, "G")
    # Rorric's isle to the north-east and a bare islet to the south-east.
    s.rect(24, 3, 11, 9, "~")
    s.rect(25, 4, 9, 7, "b")
    s.rect(26, 5, 7, 5, ".")
    s.scatter(26, 5, 7, 5, "hh.t.", 33)
    s.rect(29, 19, 7, 6, "~")
    s.rect(30, 20, 5, 4, "b")
    s.rect(31, 21, 3, 2, ":")
    return s


def underground():
    """The caverns below the coast: the well's shaft, the frog prince's pool, the tunnel to the cave."""
    s = Sketch(24, 16, "#")
    s.rect(2, 2, 6, 5, "f")
    s.put(3, 2, "<")
    s.path([(5, 7), (5, 10)], "f")
    s.rect(3, 10, 11, 4, "f")
    s.rect(6, 11, 5, 2, "~")
    s.path([(14, 12), (20, 12), (20, 4)], "f")
    s.rect(18, 2, 4, 3, "f")
    s.put(21, 2, "<")
    s.put(19, 9, "i")
    s.put(2, 9, "i")
    return s


def lich_domain():
    """The lich's frozen domain: the way in at the south, the ice room to the north-west, the hall of
    the lich to the north-east, two cells off the main corridor and an alcove off the western way."""
    s = Sketch(24, 20, "#")
    s.put(12, 17, "<")
    s.path([(12, 16), (12, 10)], "f")
    s.path([(12, 10), (4, 10), (4, 6)], "f")
    s.rect(2, 2, 6, 4, "c")
    s.scatter(2, 2, 6, 4, "cfcc", 30, only="c")
    s.path([(12, 10), (19, 10), (19, 7)], "f")
    s.rect(15, 4, 7, 3, "f")
    s.scatter(15, 4, 7, 3, "ffcf", 31, only="f")
    s.path([(18, 3), (18, 2)], "f")
    s.put(16, 3, "i")
    s.put(20, 3, "i")
    s.path([(8, 11), (8, 12)], "f")
    s.path([(11, 14), (6, 14)], "f")
    s.rect(2, 13, 4, 3, "f")
    s.put(6, 14, "O")
    s.path([(13, 14), (15, 14)], "f")
    s.rect(16, 13, 5, 3, "f")
    s.put(11, 11, "i")
    s.put(13, 16, "i")
    return s


# name: (sketch, default region mark, [(mark, x, y, w, h)], [(area name, x, y, w, h, damage)])
MAPS = {
    "town": (town, "region_country", [("region_town", 4, 4, 22, 18)], [("Marsh", 0, 9, 3, 5, 1)]),
    "dungeon": (dungeon, "region_dungeon", [], []),
    "isles": (isles, "region_country", [], []),
    "underground": (underground, "region_dungeon", [], []),
    "lich_domain": (lich_domain, "region_dungeon", [], []),
}

# The levels below the dungeon and the overworld keep their sketches apart.
import world_layouts_puzzles  # noqa: E402
import world_overworld  # noqa: E402

MAPS.update(world_layouts_puzzles.MAPS)


def country():
    return world_overworld.overworld(first_country)


# Fights grow harder away from the town; the sea is the default, the land's regions lie over it.
MAPS["country"] = (country, "region_sea", world_overworld.regions(country()),
                   [("Bog", world_overworld.OLD_X + 40, world_overworld.OLD_Y + 26, 6, 5, 1)])
# The places behind the doors of the wide land.
import world_layouts_places  # noqa: E402

MAPS.update(world_layouts_places.MAPS)
