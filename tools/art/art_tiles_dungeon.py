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
    """Rough-hewn blocks, the bottom row in the shadow where wall meets floor."""
    t = bricks("gray", "lightgray", "darkgray", salt=85)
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


def _stairs(light_at_top):
    """Steps inside a stone frame: each tread lit at its front edge, the risers fading into the dark
    in the direction the stairs lead."""
    t = Tile("darkgray")
    shades = ["lightgray", "gray", "darkgray", "black", "black"]
    if light_at_top:
        shades.reverse()
    for step in range(5):
        y0 = 1 + step * 3
        tread, riser = shades[step], shades[min(step + 1, 4)]
        for x in range(2, 14):
            t.set(x, y0, "white" if tread == "lightgray" and x < 6 else tread)
            t.set(x, y0 + 1, tread)
            t.set(x, y0 + 2, riser if riser != tread else "black")
    for y in range(SIZE):
        for x, colour in ((0, "gray"), (1, "lightgray"), (14, "darkgray"), (15, "black")):
            t.set(x, y, colour)
    t.hline(0, SIZE - 1, 0, "gray")
    return t


def stairs_down():
    return _stairs(False)


def stairs_up():
    return _stairs(True)


TORCH = (
    "..w..",
    ".wyw.",
    ".yyr.",
    "yyrry",
    ".yrr.",
    ".ktk.",
    "..t..",
    "..t..",
    ".ktk.",
    "..k..",
)


def torch():
    """A torch in an iron bracket on the wall, its glow warming the stones around the flame."""
    t = wall()
    for y in range(1, 8):
        for x in range(4, 12):
            if t.get(x, y) == "lightgray" and (x + y) % 2 == 0:
                t.set(x, y, "yellow")
    t.stamp(6, 2, TORCH, wrap=False)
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
