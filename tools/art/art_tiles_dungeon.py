# SPDX-License-Identifier: MIT
"""Below ground: floors, walls, doors, stairs, a torch, treasure, a portal and plain darkness."""

from art_tiles import SIZE, Tile, bricks, noise


def flagstones(salt=81):
    """Big square slabs, worn at random, lit on their top-left edges and set in black joints."""
    t = Tile("darkgray")
    for y in range(SIZE):
        for x in range(SIZE):
            sx, sy = x % 8, y % 8
            if sx == 7 or sy == 7:
                t.set(x, y, "black")
            elif sx == 0 or sy == 0:
                t.set(x, y, "gray")
            elif noise(x, y, salt) < 0.08:
                t.set(x, y, "black" if noise(x, y, salt + 1) < 0.5 else "gray")
    return t


def floor():
    return flagstones()


CRACK = (
    "k.......",
    ".k......",
    ".kk.....",
    "...k....",
    "...kk..k",
    ".....kk.",
)


def floor_cracked():
    t = flagstones(salt=83)
    t.stamp(3, 3, CRACK)
    t.stamp(12, 11, ("mk", "kn"))
    return t


def wall():
    """Rough-hewn blocks, darker than a town's walls, the bottom row in shadow where they meet the floor."""
    t = bricks("darkgray", "gray", "black")
    t.hline(0, SIZE - 1, SIZE - 1, "black")
    return t


def wall_top():
    """The top of solid rock between corridors: dark, with a little grain."""
    t = Tile("black")
    t.scatter("darkgray", 0.22, 87)
    return t


DOOR = (
    "..kkkkkkkkkk..",
    ".klllllllllln.",
    "klkkkkkkkkkknk",
    "klkbbtbbtbbknk",
    "klkbbtbbtbbknk",
    "klkkkkkkkkkknk",
    "klkbbtbbtbbknk",
    "klkbbtbbtyyknk",
    "klkbbtbbtyyknk",
    "klkkkkkkkkkknk",
    "klkbbtbbtbbknk",
    "klkbbtbbtbbknk",
    "klkkkkkkkkkknk",
)


def door_closed():
    t = wall()
    t.stamp(1, 3, DOOR, wrap=False)
    return t


OPEN_DOOR = (
    "..kkkkkkkkkk..",
    ".klllllllllln.",
    "klbkkkkkkkkknk",
    "klbkkkkkkkkknk",
    "klbbkkkkkkkknk",
    "kltbkkkkkkkknk",
    "klbbkkkkkkkknk",
    "klbbkkkkkkkknk",
    "kltbkkkkkkkknk",
    "klbbkkkkkkkknk",
    "klbbnnnnnnnnnk",
    "klbbnnnnnnnnnk",
    "klkknnnnnnnnnk",
)


def door_open():
    t = wall()
    t.stamp(1, 3, OPEN_DOOR, wrap=False)
    return t


def _stairs(down):
    """Five steps between stone cheeks. Going down they narrow and darken into the depth; going up
    they brighten towards the top, where the light is. Each tread's front edge catches the light."""
    t = Tile("black")
    treads = ["lightgray", "gray", "gray", "darkgray", "darkgray"]
    if not down:
        treads.reverse()
    for step in range(5):
        y0 = 1 + step * 3
        inset = step if down else 0
        for x in range(2 + inset, 14 - inset):
            edge = "white" if treads[step] == "lightgray" else "lightgray" if treads[step] == "gray" else "gray"
            t.set(x, y0, edge)
            t.set(x, y0 + 1, treads[step])
            t.set(x, y0 + 2, "black")
    for y in range(SIZE):
        for x, colour in ((0, "gray"), (1, "lightgray"), (14, "darkgray"), (15, "black")):
            t.set(x, y, colour)
    t.hline(0, SIZE - 1, 0, "gray")
    return t


def stairs_down():
    return _stairs(True)


def stairs_up():
    return _stairs(False)


TORCH = (
    "...r...",
    "..ryr..",
    ".rywyr.",
    ".rywyr.",
    "rywwwyr",
    ".ryyyr.",
    "..kbk..",
    "..ktk..",
    "...t...",
    "..ktk..",
    "..k.k..",
)


def torch():
    """A torch in an iron bracket on the wall, its glow warming the lit edges of the stones nearby."""
    t = wall()
    for y in range(0, 9):
        for x in range(3, 13):
            if t.get(x, y) == "gray":
                t.set(x, y, "brown")
    t.stamp(5, 1, TORCH, wrap=False)
    return t


CHEST = (
    "................",
    "................",
    "................",
    "...kkkkkkkkkk...",
    "..kbbbbbbbbbbk..",
    "..kbyybbbbyybk..",
    "..kbbbbbbbbbtk..",
    "..kkkkkkkkkkkk..",
    "..kbyybkkbyybk..",
    "..kbbbbyybbbtk..",
    "..kbbbbbbbbbtk..",
    "..kbyybbbbyytk..",
    "..kttttttttttk..",
    "...kkkkkkkkkkkk.",
    "................",
    "................",
)
CHEST_OPEN = (
    "...kkkkkkkkkk...",
    "..kttttttttttk..",
    "..ktbbbbbbbbtk..",
    "..ktbyybbyybtk..",
    "..kkkkkkkkkkkk..",
    "..kywyyywyyyyk..",
    "..kyyyyyyywyyk..",
    "..kkkkkkkkkkkk..",
    "..kbyybkkbyybk..",
    "..kbbbbyybbbtk..",
    "..kbbbbbbbbbtk..",
    "..kbyybbbbyytk..",
    "..kttttttttttk..",
    "...kkkkkkkkkkkk.",
    "................",
    "................",
)


def _on_nothing(rows):
    t = Tile()
    t.stamp(0, 0, rows, wrap=False)
    return t


def chest():
    return _on_nothing(CHEST)


def chest_open():
    return _on_nothing(CHEST_OPEN)


PORTAL = (
    "......pppp......",
    "....pp....pp....",
    "...p..uuuu..p...",
    "..p.uu....uu.p..",
    ".p.u..cccc..u.p.",
    ".p.u.c....c.u.p.",
    "p.u.c..ww..c.u.p",
    "p.u.c.wwww.c.u.p",
    "p.u.c.wwww.c.u.p",
    "p.u.c..ww..c.u.p",
    ".p.u.c....c.u.p.",
    ".p.u..cccc..u.p.",
    "..p.uu....uu.p..",
    "...p..uuuu..p...",
    "....pp....pp....",
    "......pppp......",
)


def portal():
    """Rings of light around a bright core, on no background so it can stand on any floor."""
    return _on_nothing(PORTAL)


def darkness():
    return Tile("black")


DUNGEON = {
    "dungeon_floor": floor,
    "dungeon_floor_cracked": floor_cracked,
    "dungeon_wall": wall,
    "dungeon_wall_top": wall_top,
    "door_closed": door_closed,
    "door_open": door_open,
    "stairs_down": stairs_down,
    "stairs_up": stairs_up,
    "torch": torch,
    "chest": chest,
    "chest_open": chest_open,
    "portal": portal,
    "darkness": darkness,
}
