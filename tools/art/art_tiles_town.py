# SPDX-License-Identifier: MIT
"""Towns and harbours: walls, gate, houses, well, graves, piers and ships."""

from art_tiles import SIZE, Tile, bricks, cobbles, grass, shallow_water


def _battlements(t, top):
    """Merlons along rows top..top+2 with the wall-walk showing dark through the crenels, and the
    merlons' shadow on the row below."""
    for x in range(SIZE):
        gap = x % 4 == 3
        for y in range(top, top + 3):
            t.set(x, y, "darkgray" if gap else "lightgray")
        if not gap:
            t.set(x, top, "white" if x % 4 == 0 else "lightgray")
            t.set(x, top + 2, "gray" if x % 4 == 2 else "lightgray")
        t.set(x, top + 3, "darkgray")


def wall_h():
    """A town wall running east-west: battlements over a face of bricks."""
    t = bricks(rows=range(4, SIZE))
    _battlements(t, 0)
    return t


def wall_v():
    """A town wall running north-south, seen from above: a paved wall-walk between two rows of
    merlons, the lit western ones pale and the eastern ones in shade."""
    t = cobbles("gray", "lightgray", "darkgray", "darkgray")
    for y in range(SIZE):
        gap = y % 4 == 3
        for x in (0, 1, 2):
            t.set(x, y, "darkgray" if gap else ("white" if x == 0 and y % 4 == 0 else "lightgray"))
        for x in (13, 14, 15):
            t.set(x, y, "darkgray" if gap else ("black" if x == 15 else "gray"))
        t.set(3, y, "darkgray")
    return t


def wall_tower():
    """A square tower where walls meet: a ring of merlons around a dark roof with a hatch."""
    t = cobbles("darkgray", "gray", "black", "black")
    for i in range(SIZE):
        for a, b in ((i, 0), (i, 1), (0, i), (1, i)):
            t.set(a, b, "darkgray" if i % 4 == 3 else ("white" if min(a, b) == 0 and i % 4 == 0 else "lightgray"))
        for a, b in ((i, 14), (i, 15), (14, i), (15, i)):
            if min(a, b) >= 2 or i >= 2:
                t.set(a, b, "darkgray" if i % 4 == 3 else ("black" if max(a, b) == 15 else "gray"))
    t.stamp(6, 6, ("tttt", "tbbt", "tbbt", "tttt"))
    return t


def gate():
    """The wall with an open gateway: a dark arch, its doors swung back, the street beyond."""
    t = wall_h()
    road = cobbles()
    for y in range(6, SIZE):
        for x in range(3, 13):
            t.set(x, y, road.get(x, y))
    for y in range(6, 10):
        for x in range(3, 13):
            t.set(x, y, "black")
    t.stamp(2, 5, ("..kkkkkkkk..", ".k........k."), wrap=False)
    for y in range(6, SIZE):
        t.set(2, y, "black")
        t.set(13, y, "black")
        t.set(3, y, "darkbrown")
        t.set(12, y, "brown")
    for x in range(4, 12):
        t.set(x, 10, "darkgray")  # the arch's shadow on the paving
    return t


def _roof(tiles, joint, shine):
    """Courses of shingles, each lapping the one below with a dark lower edge and staggered joints;
    the ridge on top catches the light and the eave throws a dark line at the bottom."""
    t = Tile(tiles)
    for y in range(2, SIZE - 1):
        course, row = divmod(y - 2, 3)
        for x in range(SIZE):
            if row == 2 or (row == 1 and (x + course * 2) % 4 == 0):
                t.set(x, y, joint)
    for x in range(SIZE):
        t.set(x, 0, shine if x % 2 == 0 else tiles)
        t.set(x, 1, joint)
    t.hline(0, SIZE - 1, SIZE - 1, "black")
    return t


def roof_red():
    return _roof("red", "darkred", "white")


def roof_blue():
    return _roof("blue", "darkblue", "lightblue")


def _house_front():
    """Whitewashed wall between timber posts, a beam on top and the street at its foot."""
    t = Tile("lightgray")
    for y in range(SIZE):
        t.set(0, y, "darkbrown")
        t.set(SIZE - 1, y, "darkbrown")
    t.hline(0, SIZE - 1, 0, "darkbrown")
    t.hline(1, SIZE - 2, 1, "black")
    t.hline(0, SIZE - 1, SIZE - 1, "darkgray")
    for y in range(2, SIZE - 1):
        t.set(1, y, "white")
    return t


HOUSE_DOOR = (
    "..kkkk..",
    ".kbbbbk.",
    "kbtbbtbk",
    "kbtbbtbk",
    "kbtbbtbk",
    "kbtbbyyk",
    "kbtbbtbk",
    "kbtbbtbk",
    "kbtbbtbk",
    "kbtbbtbk",
    "kbtbbtbk",
    "kkkkkkkk",
)
HOUSE_WINDOW = (
    "tttttttt",
    "twcuucut",
    "tcuuuuut",
    "ttttttt.",
    "tcuuuuut",
    "tuuuuuut",
    "tttttttt",
    "rdrrdrdr",
    "bbbbbbbb",
)


def house_door():
    t = _house_front()
    t.stamp(4, 3, HOUSE_DOOR, wrap=False)
    return t


def house_window():
    t = _house_front()
    t.stamp(4, 3, HOUSE_WINDOW, wrap=False)
    return t


WELL = (
    "..tttttttttt..",
    "..t........t..",
    "..t..bbbb..t..",
    "..t........t..",
    "..t........t..",
    ".kkkkkkkkkkkk.",
    "kllllllllllmmk",
    "klUUUUUUUUUUmk",
    "klUUuUUUUUUUnk",
    "kmmmmmmmmmmnnk",
    "kmnmmnmmnmmnnk",
    ".kkkkkkkkkkkk.",
)


def well():
    t = cobbles()
    t.stamp(1, 2, WELL, wrap=False)
    return t


GRAVE = (
    "..kkkk..",
    ".kllllk.",
    "klllnlmk",
    "kllnnnmk",
    "klllnlmk",
    "klllnlmk",
    "kllllmmk",
    "kkkkkkkk",
    "tbbbbbtk",
    ".ttttkk.",
)


def grave():
    t = grass(salt=71)
    t.stamp(4, 3, GRAVE, wrap=False)
    return t


def _pier(along_y):
    """Planks on posts over shallow water; the posts and the deck cast shade down-right."""
    t = shallow_water(salt=73)
    for a in range(SIZE):
        for b in range(3, 13):
            x, y = (b, a) if along_y else (a, b)
            t.set(x, y, "darkbrown" if a % 4 == 3 else ("yellow" if b == 3 else "brown"))
        x, y = (13, a) if along_y else (a, 13)
        t.set(x, y, "darkblue")
    for a in (1, 9):
        for b in (2, 12):
            x, y = (b, a) if along_y else (a, b)
            t.set(x, y, "darkbrown")
            t.set(x + (1 if along_y else 0), y + (0 if along_y else 1), "black")
    return t


def pier_ns():
    return _pier(True)


def pier_ew():
    return _pier(False)


SHIP = (
    ".......rrr......",
    ".......t........",
    "......lwwl......",
    ".....lwwwwl.....",
    "....lwwwwwwl....",
    "....lwwwwwwl....",
    "....nlllllln....",
    ".......t........",
    ".kkk...t.......k",
    ".kbbk..t......kb",
    ".kbbbbbbbbbbbbbk",
    "..kybybybybybbk.",
    "..kbbbbbbbbbbk..",
    "...ktttttttkk...",
    "....kkkkkkk.....",
    "................",
)


def ship_e():
    """A small sailing ship, bow to the east, on no background so it can stand on any water."""
    t = Tile()
    t.stamp(0, 0, SHIP, wrap=False)
    return t


def ship_w():
    return ship_e().mirrored()


TOWN = {
    "wall_h": wall_h,
    "wall_v": wall_v,
    "wall_tower": wall_tower,
    "gate": gate,
    "roof_red": roof_red,
    "roof_blue": roof_blue,
    "house_door": house_door,
    "house_window": house_window,
    "well": well,
    "grave": grave,
    "pier_ns": pier_ns,
    "pier_ew": pier_ew,
    "ship_e": ship_e,
    "ship_w": ship_w,
}
