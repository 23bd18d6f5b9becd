# SPDX-License-Identifier: MIT
"""Turns a map sketched in characters into tile names of the world tileset.

A sketch is a list of equal-length rows, north first. Most characters name one tile; shores,
rivers, bridges, roads, piers, town walls and dungeon walls pick their piece from their neighbours,
so a sketch only says "river here" and the bends come out right.
"""

PLAIN = {
    ".": "grass", ",": "grass_flowers", "T": "forest", "t": "forest_light", "P": "forest_pine",
    "h": "hills", "M": "mountains", "A": "mountains_snow", "C": "cave", ":": "sand",
    "~": "shallow_water", "=": "deep_water", "%": "swamp", "_": "street", "G": "gate",
    "^": "roof_red", "&": "roof_blue", "D": "house_door", "H": "house_window", "o": "well",
    "g": "grave", "f": "dungeon_floor", "c": "dungeon_floor_cracked", "d": "door_closed",
    "O": "door_open", ">": "stairs_down", "<": "stairs_up", "i": "torch", "*": "snow", "!": "snow_pine",
    "Y": "snow_peaks", "q": "snow_rocks", "j": "snow_drifts", "N": "mountains_ridge", "K": "mountains_crags",
    "s": "scree",
}

WATER = set("~=")
RIVERISH = set("rB~=")
ROADISH = set("RBG_")
WALLISH = set("WG")
FLOORISH = set("fcdO><")


def _at(rows, x, y):
    if 0 <= y < len(rows) and 0 <= x < len(rows[y]):
        return rows[y][x]
    return " "


def _sides(rows, x, y, kinds):
    """Which of north, south, west, east hold one of the kinds."""
    return (_at(rows, x, y - 1) in kinds, _at(rows, x, y + 1) in kinds,
            _at(rows, x - 1, y) in kinds, _at(rows, x + 1, y) in kinds)


_SHORE = {
    (True, False, False, False): "shore_n", (False, True, False, False): "shore_s",
    (False, False, True, False): "shore_w", (False, False, False, True): "shore_e",
    (True, False, True, False): "shore_nw", (True, False, False, True): "shore_ne",
    (False, True, True, False): "shore_sw", (False, True, False, True): "shore_se",
}


def shore(rows, x, y):
    sides = _sides(rows, x, y, WATER)
    if sides in _SHORE:
        return _SHORE[sides]
    if any(sides):
        return "sand"
    # Only a diagonal neighbour is water: a small bay in the corner.
    for dx, dy, name in ((-1, -1, "shore_inner_nw"), (1, -1, "shore_inner_ne"), (-1, 1, "shore_inner_sw"),
                         (1, 1, "shore_inner_se")):
        if _at(rows, x + dx, y + dy) in WATER:
            return name
    return "sand"




def river(rows, x, y):
    n, s, w, e = _sides(rows, x, y, RIVERISH)
    if (n or s) and not (w or e):
        return "river_ns"
    if (w or e) and not (n or s):
        return "river_ew"
    for flags, name in (((n, e), "river_ne"), ((n, w), "river_nw"), ((s, e), "river_se"), ((s, w), "river_sw")):
        if all(flags):
            return name
    return "river_ns"


def bridge(rows, x, y):
    """Planks across the river: a river flowing east-west is crossed north-south."""
    n, s, w, e = _sides(rows, x, y, set("r~="))
    return "bridge_ns" if (w or e) and not (n and s) else "bridge_ew"


def road(rows, x, y):
    n, s, w, e = _sides(rows, x, y, ROADISH)
    if (n or s) and (w or e):
        return "road_cross"
    return "road_ew" if (w or e) else "road_ns"


def pier(rows, x, y):
    n, s, _, _ = _sides(rows, x, y, set("p_"))
    return "pier_ns" if n or s else "pier_ew"


def wall(rows, x, y):
    n, s, w, e = _sides(rows, x, y, WALLISH)
    if (n or s) and (w or e):
        return "wall_tower"
    return "wall_v" if n or s else "wall_h"


def dungeon_wall(rows, x, y):
    """A wall shows its face where the floor lies south of it, its top everywhere else."""
    return "dungeon_wall" if _at(rows, x, y + 1) in FLOORISH else "dungeon_wall_top"


_AUTO = {"b": shore, "r": river, "B": bridge, "R": road, "p": pier, "W": wall, "#": dungeon_wall}


def tile_names(rows):
    """Row-major tile names (None where the sketch has a space), north row first."""
    width = len(rows[0])
    for y, row in enumerate(rows):
        if len(row) != width:
            raise ValueError(f"row {y} is {len(row)} wide, the first is {width}")
    names = []
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch == " ":
                names.append(None)
            elif ch in _AUTO:
                names.append(_AUTO[ch](rows, x, y))
            elif ch in PLAIN:
                names.append(PLAIN[ch])
            else:
                raise ValueError(f"unknown sketch character {ch!r} at ({x}, {y})")
    return names
