# SPDX-License-Identifier: MIT
"""Where land meets water and where people go: shores, rivers, bridges and roads."""

import math

from art_tiles import SIZE, Tile, cobbles, grass, noise, sand, shallow_water

SHORE_DEPTH = 5  # how far the sea reaches into a shore tile at its ends, so shore pieces join up


def _wobble(t):
    """How far the waterline strays along an edge; zero at both ends so neighbouring tiles meet."""
    return round(1.3 * math.sin(2 * math.pi * t / SIZE))


def _reach(t):
    return SHORE_DEPTH + _wobble(t)


# Whether a pixel is sea, for water on one side (edges), on two (outer corners) or in one corner
# only (inner corners, where the coast turns back).
_SIDES = {
    "n": lambda x, y: y < _reach(x),
    "s": lambda x, y: SIZE - 1 - y < _reach(x),
    "w": lambda x, y: x < _reach(y),
    "e": lambda x, y: SIZE - 1 - x < _reach(y),
}


def _shore(is_water):
    """Shallow sea over sand by a mask, with a line of surf where the water meets the beach."""
    sea, beach = shallow_water(salt=41), sand(salt=43)
    t = Tile()
    for y in range(SIZE):
        for x in range(SIZE):
            wet = is_water(x, y)
            near = [is_water(x + dx, y + dy) != wet for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))]
            if wet:
                t.px[y][x] = "white" if any(near) else sea.px[y][x]
            else:
                t.px[y][x] = beach.px[y][x]
    return t


def _shore_maker(sides, inner=False):
    tests = [_SIDES[s] for s in sides]
    if inner:
        return lambda: _shore(lambda x, y: all(test(x, y) for test in tests))
    return lambda: _shore(lambda x, y: any(test(x, y) for test in tests))


def _river(offset):
    """A river six pixels wide on grass. `offset(x, y)` is how far a pixel centre lies from the
    river's middle line; banks of mud line the water and cast a shade down-right onto it."""
    t = grass(salt=51)
    ripples = shallow_water(salt=53)

    def part(x, y):
        d = abs(offset(x + 0.5, y + 0.5))
        return "water" if d < 3 else "bank" if d < 4 else "land"

    for y in range(SIZE):
        for x in range(SIZE):
            kind = part(x, y)
            if kind == "bank":
                t.px[y][x] = "darkbrown"
            elif kind == "water":
                shaded = part(x - 1, y) == "bank" or part(x, y - 1) == "bank"
                t.px[y][x] = "darkblue" if shaded else ripples.px[y][x]
    return t


def _bend(cx, cy):
    """A quarter turn around the tile corner (cx, cy), meeting straight rivers at the edges."""
    return lambda: _river(lambda x, y: math.hypot(x - cx, y - cy) - SIZE / 2)


def river_ns():
    return _river(lambda x, y: x - SIZE / 2)


def river_ew():
    return _river(lambda x, y: y - SIZE / 2)


def _planks(t, across):
    """Bridge boards over the middle ten pixels, rails at their sides and their shadow on the water.
    `across` True lays the boards for a walk north-south (the river runs east-west below)."""
    for a in range(SIZE):
        for b in range(3, 13):
            x, y = (b, a) if across else (a, b)
            board_edge = (a % 4 == 3)
            t.set(x, y, "darkbrown" if board_edge else "brown")
        rail_lit, rail_dark, shadow = (3, 12, 13)
        if across:
            t.set(rail_lit, a, "yellow" if a % 4 else "darkbrown")
            t.set(rail_dark, a, "darkbrown")
            t.set(shadow, a, "black")
        else:
            t.set(a, rail_lit, "yellow" if a % 4 else "darkbrown")
            t.set(a, rail_dark, "darkbrown")
            t.set(a, shadow, "black")
    return t


def bridge_ns():
    return _planks(river_ew(), True)


def bridge_ew():
    return _planks(river_ns(), False)


def _road(on_road):
    """A dirt track on grass with ruts and pebbles; its ragged edges break into the turf."""
    t = grass(salt=61)
    for y in range(SIZE):
        for x in range(SIZE):
            inside = on_road(x, y)
            edge = not inside and any(on_road(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            if inside:
                r = noise(x, y, 63)
                t.px[y][x] = "darkbrown" if r < 0.12 else "yellow" if r < 0.17 else "brown"
            elif edge and noise(x, y, 65) < 0.45:
                t.px[y][x] = "brown"
    return t


def _ns(x, y):
    return 4 <= x % SIZE < 12


def _ew(x, y):
    return 4 <= y % SIZE < 12


def road_ns():
    return _road(_ns)


def road_ew():
    return _road(_ew)


def road_cross():
    return _road(lambda x, y: _ns(x, y) or _ew(x, y))


def street():
    return cobbles()


WAYS = {
    "shore_n": _shore_maker("n"),
    "shore_s": _shore_maker("s"),
    "shore_w": _shore_maker("w"),
    "shore_e": _shore_maker("e"),
    "shore_nw": _shore_maker("nw"),
    "shore_ne": _shore_maker("ne"),
    "shore_sw": _shore_maker("sw"),
    "shore_se": _shore_maker("se"),
    "shore_inner_nw": _shore_maker("nw", inner=True),
    "shore_inner_ne": _shore_maker("ne", inner=True),
    "shore_inner_sw": _shore_maker("sw", inner=True),
    "shore_inner_se": _shore_maker("se", inner=True),
    "river_ns": river_ns,
    "river_ew": river_ew,
    "river_ne": _bend(SIZE, 0),
    "river_nw": _bend(0, 0),
    "river_se": _bend(SIZE, SIZE),
    "river_sw": _bend(0, SIZE),
    "bridge_ns": bridge_ns,
    "bridge_ew": bridge_ew,
    "road_ns": road_ns,
    "road_ew": road_ew,
    "road_cross": road_cross,
    "street": street,
}
