# SPDX-License-Identifier: MIT
"""The two levels below the old halls: the crypt (levers, a wire, a block to shove, traps) and the
vault under it (the white and black gates, the boulder corridor and the hoard).

Where each mechanism stands is listed beside the sketch in make_puzzle_levels.py; a "d" in a sketch
is a door that a mechanism opens; the walls that one breaks or slides aside are plain walls here.
"""


def _sketch():
    # world_layouts takes these maps in when it loads, so its Sketch is only reached once it has.
    import world_layouts

    return world_layouts.Sketch(24, 20, "#")


def crypt():
    s = _sketch()
    s.rect(1, 1, 6, 5, "f")           # the stair room
    s.put(2, 2, "<")
    s.put(7, 3, "d")                  # the lever's door
    s.path([(8, 3), (11, 3)], "f")    # the wired corridor
    s.put(9, 1, "f")                  # the niche behind the wall the wire slides aside
    s.rect(12, 1, 4, 7, "f")          # the block room
    s.path([(16, 5), (20, 5)], "f")   # the groove the block runs along, plate at its end
    s.put(13, 8, "d")                 # the plate's door
    s.path([(13, 9), (13, 12)], "f")
    s.rect(8, 13, 12, 5, "f")         # the spike hall
    s.put(4, 15, "f")                 # the cache behind the illusory wall
    s.path([(5, 15), (7, 15)], "f")
    s.put(20, 15, "i")
    s.put(0, 3, "i")
    return s


def vault():
    s = _sketch()
    s.rect(1, 14, 6, 4, "f")          # where the pad sets the party down
    s.put(3, 13, "f")
    s.rect(1, 9, 9, 4, "f")           # the hall of the two levers
    s.put(3, 8, "d")                  # the white gate
    s.put(7, 8, "d")                  # the black gate
    s.put(3, 7, "f")
    s.put(7, 7, "f")
    s.path([(3, 6), (15, 6)], "f")    # the boulder corridor; it breaks the walls at (14, 5) and (14, 7)
    s.rect(12, 1, 7, 4, "f")          # the hoard
    s.rect(12, 8, 7, 4, "f")          # the keeper's den
    s.put(19, 2, "i")
    s.put(11, 10, "i")
    return s


# name: (sketch, default region mark, [(mark, x, y, w, h)], [(area name, x, y, w, h, damage)])
MAPS = {
    "crypt": (crypt, "region_dungeon", [], []),
    "vault": (vault, "region_dungeon", [], []),
}
