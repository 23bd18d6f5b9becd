# SPDX-License-Identifier: MIT
"""The overworld: the land around the first country, sketched in characters (legend in world_autotile).

The first country (48 x 40 cells) keeps every cell where it was and sits in the south-east of the
overworld; around it lie the gulf and its islands, the west coast and its marsh, the northern hills,
the goblin woods, the barrow lands, the mountains, the snowfields and the dragon's heights. Sketch
column c is world x 32 + c, sketch row r is world y 127 - r.
"""

from world_sketch import Sketch, _hash as hashed

WIDTH = HEIGHT = 128
OLD_X, OLD_Y, OLD_W, OLD_H = 68, 88, 48, 40  # where the first country lies in the overworld
# What the party walks on, and what a pass may be cut through.
WALKABLE = set(".,TtPhCb:%BR_GpDfcO><*!qjs")
ROCK = set("MAYNK")

# The ways into the places beyond the overworld: name, sketch cell, sketch character of the cell.
ENTRANCES = {
    "Village of Bramblegate": ((38, 97), "G"),
    "Frogmen's sunken lair": ((18, 82), ">"),
    "Pirate cove": ((52, 115), "C"),
    "Monastery of St. Orrin": ((88, 57), "G"),
    "Goblin warren": ((108, 72), "C"),
    "Barrow of the old kings": ((43, 42), ">"),
    "Giants' hall": ((78, 22), "G"),
    "Dragon's cave": ((118, 7), "C"),
}
# Land that only a ship reaches: a cell of each island.
ISLANDS = {"Pirate isle": (52, 116), "Gull rock": (62, 98), "Wreckers' isle": (13, 119)}
# Lonely houses: the top-left of the roof; the door is below its middle.
HOUSES = ((69, 62, "^"), (52, 79, "&"), (99, 79, "^"), (29, 51, "&"), (28, 14, "^"))
# Where the party comes out of the town onto the country road.
TOWN_ROAD = (79, 108)


def wobble(i, seed, amp, period=7):
    """A smooth, fixed run of values in [-amp, amp] along a line, for coasts that are not ruled."""
    k, f = divmod(i, period)
    a = hashed(k, 0, seed) % 1000 / 999.0
    b = hashed(k + 1, 0, seed) % 1000 / 999.0
    t = f / period
    return round((a + (b - a) * t) * 2 * amp - amp)


def _corner(x, y, seed):
    return hashed(x, y, seed) % 1000 / 999.0


def field(x, y, seed, period=5):
    """Smooth value noise in [0, 1]: neighbouring cells get near values, so ground comes in clumps."""
    kx, fx = divmod(x, period)
    ky, fy = divmod(y, period)
    tx, ty = fx / period, fy / period
    top = _corner(kx, ky, seed) * (1 - tx) + _corner(kx + 1, ky, seed) * tx
    bottom = _corner(kx, ky + 1, seed) * (1 - tx) + _corner(kx + 1, ky + 1, seed) * tx
    return top * (1 - ty) + bottom * ty


def in_old(x, y):
    return OLD_X <= x < OLD_X + OLD_W and OLD_Y <= y < OLD_Y + OLD_H


def blob(s, cx, cy, rx, ry, ch, seed, jag=1):
    """An ellipse with a ragged rim."""
    for y in range(cy - ry - jag, cy + ry + jag + 1):
        for x in range(cx - rx - jag, cx + rx + jag + 1):
            d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
            if d <= 1 + jag * ((hashed(x, y, seed) % 100) / 100.0 - 0.5) * 0.6:
                s.put(x, y, ch)


def patch(s, x, y, w, h, choices, seed, edge=2, only=None):
    """Fills a rectangle whose rim wanders by up to `edge` cells from `choices`, ordered so that
    neighbours in the string are neighbours on the ground: clumps of one, fringed by the next."""
    for yy in range(y - edge, y + h + edge):
        for xx in range(x - edge, x + w + edge):
            inset = min(xx - x, x + w - 1 - xx, yy - y, y + h - 1 - yy)
            if inset + wobble(xx + 3 * yy, seed, edge, 5) < 0:
                continue
            if 0 <= xx < s.width and 0 <= yy < s.height and (only is None or s.get(xx, yy) in only):
                v = 0.8 * field(xx, yy, seed) + 0.2 * _corner(xx, yy, seed + 1)
                s.put(xx, yy, choices[min(int(v * len(choices)), len(choices) - 1)])


def is_sea(x, y):
    """The gulf west of the country, the south-west sea, the ocean off the west and east coasts."""
    west_shore = 41 + wobble(y, 51, 2)
    gulf = y >= 85 + wobble(x, 52, 1) and west_shore <= x < OLD_X + 5
    south_west = x < west_shore and y >= 109 + wobble(x, 53, 2)
    ocean_west = y >= 56 + wobble(x, 57, 2) and x <= 2 + wobble(y, 54, 1)
    ocean_east = y >= 50 and x >= 123 + wobble(y, 55, 1)
    return gulf or south_west or ocean_west or ocean_east or y >= OLD_Y + 33


def _seas(s):
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if is_sea(x, y):
                s.put(x, y, "w")


def _islands(s):
    blob(s, 52, 114, 4, 3, "h", 61)
    blob(s, 62, 98, 2, 1, ":", 62, jag=0)
    s.put(62, 98, "t")
    blob(s, 14, 119, 6, 3, ".", 63)
    s.scatter(9, 117, 11, 5, "..tT.h", 64, only=".")


# The lands, drawn in this order, each a few layers of ground: ("patch", x, y, w, h, ground, seed,
# wandering rim, only over), ("lake", centre x, y, radii x, y, seed) and ("scatter", x, y, w, h, ground,
# seed, only over). A patch's ground runs from what lies low to what rises highest (see patch).
LANDS = (
    # The snowfields of the far north-west.
    ("patch", 0, 0, 52, 24, "!!****YY", 101, 2, None),

    ("scatter", 0, 0, 2, 56, "AMAM", 103, None),
    # The barrow lands: moor and copses, a tarn, the river's springs.
    ("patch", 2, 24, 46, 36, "Tt..,.hhh", 91, 3, None),
    ("patch", 10, 30, 10, 8, "PTTt", 92, 2, None),
    ("patch", 24, 50, 14, 8, "Tt.h", 93, 2, None),
    ("lake", 30, 34, 3, 2, 94),
    # The giants' mountains, split by valleys; their hall stands at the head of the middle one. Ridges
    # follow the rising ground in bands, crags break up the slopes below them.
    ("patch", 50, 3, 50, 38, "h*KMNMKAA", 111, 3, None),
    ("scatter", 50, 3, 50, 38, "MMMKM", 114, "M"),
    ("patch", 70, 24, 16, 14, "..hh*", 112, 1, None),
    ("patch", 54, 14, 14, 6, "!**h", 113, 1, None),
    # The northern hills about the monastery, and the lake the country's river rises in.
    ("patch", 50, 40, 48, 30, "..,thhhhT", 121, 3, None),
    ("patch", 56, 42, 12, 10, "PTTt", 122, 2, None),
    ("patch", 92, 40, 6, 20, "hhKN", 123, 2, None),
    ("lake", 91, 65, 3, 2, 124),
    # The goblin woods, thinning towards the east coast.
    ("patch", 98, 46, 30, 42, ".tTTTTPP", 131, 2, None),
    ("patch", 116, 76, 8, 10, ",..th", 132, 2, None),
    # The dragon's heights: scorched screes among the peaks.
    ("patch", 100, 0, 28, 44, "hsKMNKAA", 141, 2, None),
    ("scatter", 100, 0, 28, 44, "MMKM", 144, "M"),
    ("patch", 108, 10, 16, 22, "..sshhK", 142, 1, None),
    ("scatter", 100, 0, 28, 44, "sssh", 145, "s"),
    # Drifts and boulders in every snowfield of the north.
    ("scatter", 0, 0, WIDTH, 44, "*****jj*q", 106, "*"),
    ("scatter", 126, 0, 2, 50, "AMA", 143, None),
    # The head of the gulf, between the country's mountains and the northern hills.
    ("patch", 34, 72, 34, 12, "..,.thhT", 81, 2, None),
    ("patch", 46, 66, 20, 8, "tTTTP", 82, 2, None),
    ("scatter", 70, 84, 9, 3, "..h,.", 83, ".,t"),
    # The west coast: the marsh and its pools to the north-west, meadows and woods down to the gulf.
    ("patch", 6, 64, 26, 28, ".%%%%%%T", 71, 5, ".,t"),
    ("lake", 8, 88, 2, 1, 76),
    ("lake", 28, 66, 2, 1, 77),
    ("lake", 20, 90, 2, 1, 78),
    ("lake", 6, 70, 2, 1, 79),
    ("patch", 8, 96, 22, 10, "..,.tTT", 72, 2, None),
    ("patch", 20, 86, 14, 8, ".tTTP", 73, 2, None),
    ("lake", 12, 74, 3, 2, 74),
    ("lake", 24, 70, 2, 2, 75),
    # Peaks along the northern and western edges, on snow where the snowfields reach them.
    ("scatter", 0, 0, WIDTH, 2, "AAMA", 102, None),
    ("scatter", 0, 0, 52, 2, "YY!Y", 104, None),
    ("scatter", 0, 2, 2, 22, "YYY!", 105, None),
    # East of the first country: more of its wilds and highlands, down to the eastern shore.
    ("scatter", OLD_X + OLD_W, 98, 10, 22, "...,.thT", 151, None),
    ("scatter", OLD_X + OLD_W, 88, 10, 10, "hhMh.h", 152, None),
)


def _lands(s):
    for kind, *args in LANDS:
        if kind == "patch":
            x, y, w, h, ground, seed, edge, only = args
            patch(s, x, y, w, h, ground, seed, edge=edge, only=only)
        elif kind == "lake":
            cx, cy, rx, ry, seed = args
            blob(s, cx, cy, rx, ry, "~", seed)
        else:
            x, y, w, h, ground, seed, only = args
            s.scatter(x, y, w, h, ground, seed, only=only)


def _places(s):
    """The ways into the places beyond: each entrance cell walkable, dressed as what it leads to."""
    # Bramblegate: a ring of wall and roofs, its gate at the corner by the road, a pier for the ship.
    s.frame(35, 94, 4, 4, "W")
    s.rect(36, 95, 2, 2, "^")
    s.put(36, 95, "&")
    s.put(38, 97, "G")
    s.path([(39, 98), (43, 98)], "p")
    # The frogmen's sunken stair among the reeds, reached by a boardwalk from the coast road.
    s.rect(16, 80, 5, 5, "%")
    s.put(18, 82, ">")
    s.path([(19, 82), (31, 82)], "p")
    # The barrow: a stair into the mound, the kings' graves about it.
    s.rect(41, 40, 5, 4, "h")
    for x, y in ((41, 40), (45, 40), (41, 43), (45, 43)):
        s.put(x, y, "g")
    s.put(43, 42, ">")
    # The monastery of St. Orrin: cloister walls, the chapel roof, the gate to the south-east.
    s.frame(85, 54, 4, 4, "W")
    s.rect(86, 55, 2, 2, "^")
    s.put(87, 55, "&")
    s.put(88, 57, "G")
    # The giants' hall: a gate between towers, hewn into the mountain at the head of the valley.
    s.rect(76, 20, 5, 3, "M")
    s.put(77, 21, "A")
    s.put(79, 21, "A")
    s.put(77, 22, "W")
    s.put(78, 22, "G")
    s.put(79, 22, "W")
    # Lonely houses, each door facing south onto open ground.
    for x, y, roof in HOUSES:
        s.house(x, y, 3, roof, 1)
        s.put(x + 1, y + 2, "*" if s.get(x + 1, y + 2) in "*!Yqj" else ".")
    # The goblin warren, the pirates' cove and the dragon's cave: tunnels into rock.
    for (x, y), rock in (((108, 72), "M"), ((52, 115), "M"), ((118, 7), "A")):
        s.rect(x - 2, y - 2, 5, 2, rock)
        s.put(x - 1, y, "M")
        s.put(x + 1, y, "M")
        s.put(x, y, "C")


def _rivers(s):
    # From the lake in the hills down through the country's mountains into its old river.
    s.path([(91, 67), (91, 74), (90, 74), (90, 90)], "r")
    # From the snows of the mountains down to the head of the gulf.
    s.path([(60, 41), (60, 60), (57, 60), (57, 84)], "r")
    s.path([(30, 37), (30, 48), (26, 48), (26, 69)], "r")


def _roads(s):
    # The north road: from the country crossroads through the forest and the pass to the northern hills.
    s.path([(81, 108), (81, 78)], "R")
    # West along the head of the gulf and down the coast to Bramblegate.
    s.path([(81, 78), (39, 78), (39, 97)], "R")
    s.path([(32, 78), (32, 82)], "R")
    # North-west to the barrow lands.
    s.path([(45, 78), (45, 44), (44, 44), (44, 42)], "R")
    # North past the monastery into the mountains and up the valley to the giants' hall.
    s.path([(81, 78), (81, 58), (88, 58)], "R")
    s.path([(81, 58), (81, 30), (78, 30), (78, 23)], "R")
    # East into the goblin woods, and on through the mountain pass to the dragon's heights.
    s.path([(81, 70), (104, 70), (104, 73), (108, 73)], "R")
    s.path([(104, 70), (112, 70), (112, 44)], "R")
    s.path([(112, 44), (112, 30), (118, 30), (118, 8)], "R")
    for x, y in ((57, 78), (91, 70)):
        if s.get(x, y) == "R":
            s.put(x, y, "B")


def _coasts(s):
    """Open water deep away from land, shallow near it; the land that touches it turns to beach."""
    rows = s.rows
    water = [[rows[y][x] in "w~=" for x in range(WIDTH)] for y in range(HEIGHT)]
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if in_old(x, y):
                continue
            if rows[y][x] == "w" or (water[y][x] and rows[y][x] in "~="):
                near = any(not water[yy][xx] for yy in range(max(0, y - 2), min(HEIGHT, y + 3))
                           for xx in range(max(0, x - 2), min(WIDTH, x + 3)))
                rows[y][x] = "~" if near else "="
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if in_old(x, y) or water[y][x] or rows[y][x] not in ".,tTPh*!qjs":
                continue
            if any(water[yy][xx] for yy in range(max(0, y - 1), min(HEIGHT, y + 2))
                   for xx in range(max(0, x - 1), min(WIDTH, x + 2))):
                rows[y][x] = "b"


def _paste_old(s, old):
    for y, row in enumerate(old.rows):
        for x, ch in enumerate(row):
            s.put(OLD_X + x, OLD_Y + y, ch)


def _open_old(s):
    """The passes through the country's north mountains: the north road and the river's gorge."""
    for y in range(OLD_Y, OLD_Y + 4):
        for x in (80, 82):
            if s.get(x, y) in "MA":
                s.put(x, y, "h")
    s.path([(81, 88), (81, 107)], "R")
    s.path([(90, 88), (90, 90)], "r")


def land_components(rows):
    """Every patch of walkable ground joined by steps north, south, east or west, as sets of cells."""
    seen, parts = set(), []
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch not in WALKABLE or (x, y) in seen:
                continue
            part, todo = set(), [(x, y)]
            seen.add((x, y))
            while todo:
                cx, cy = todo.pop()
                part.add((cx, cy))
                for nx, ny in ((cx + 1, cy), (cx - 1, cy), (cx, cy + 1), (cx, cy - 1)):
                    if 0 <= ny < len(rows) and 0 <= nx < len(row) and (nx, ny) not in seen \
                            and rows[ny][nx] in WALKABLE:
                        seen.add((nx, ny))
                        todo.append((nx, ny))
            parts.append(part)
    return parts


def _cut_pass(s, part, goal):
    """Opens the shortest way through rock from a patch of ground to the land around `goal`."""
    came = {cell: None for cell in part}
    todo = list(part)
    for cell in todo:
        if cell in goal:
            while came[cell] is not None:
                x, y = cell
                if s.get(x, y) in ROCK:
                    s.put(x, y, "*" if s.get(x, y) == "Y" else "h")
                cell = came[cell]
            return
        x, y = cell
        for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if (nx, ny) in came or not (0 <= nx < WIDTH and 0 <= ny < HEIGHT):
                continue
            if (nx, ny) in goal or s.get(nx, ny) in ROCK:
                came[(nx, ny)] = cell
                todo.append((nx, ny))


def _close_pockets(s):
    """No walkable ground is shut in by rock: small pockets become rock, larger ones get a pass."""
    while True:
        parts = land_components(s.text())
        kept = [p for p in parts if TOWN_ROAD in p or any(cell in p for cell in ISLANDS.values())]
        pockets = [p for p in parts if p not in kept]
        if not pockets:
            return
        for part in pockets:
            if len(part) <= 4 and all(not in_old(x, y) for x, y in part):
                for x, y in part:
                    s.put(x, y, "Y" if s.get(x, y) in "*!qj" else "M")
                continue
            near = min(kept, key=lambda k: min(abs(x - a) + abs(y - b) for x, y in part for a, b in k))
            _cut_pass(s, part, near)


def overworld(old_country):
    s = Sketch(WIDTH, HEIGHT)
    s.scatter(0, 0, WIDTH, HEIGHT, "....,..t", 10)
    _lands(s)
    _seas(s)
    _islands(s)
    _places(s)
    _rivers(s)
    _roads(s)
    _coasts(s)
    _paste_old(s, old_country())
    _open_old(s)
    _close_pockets(s)
    return s


# The regions of the first country, in its own cells: default mark, then rectangles over it.
OLD_REGIONS = ("region_country",
               [("region_town", 7, 17, 4, 4), ("region_wilds", 26, 10, 22, 23), ("region_highlands", 26, 0, 22, 10)])
# Islands by the rectangle around each; their land only.
ISLE_RECTS = ((46, 109, 13, 11), (59, 95, 7, 7), (6, 114, 17, 11))


def _old_region(x, y):
    default, rects = OLD_REGIONS
    mark = default
    for name, rx, ry, rw, rh in rects:
        if rx <= x < rx + rw and ry <= y < ry + rh:
            mark = name
    return mark


def _land_region(x, y):
    """The region of a cell of the new land, by where it lies: harder the farther from the town."""
    if x >= OLD_X + OLD_W and y >= OLD_Y:
        return "region_highlands" if y < OLD_Y + 10 else "region_wilds"
    if x >= 100 and y < 36:
        return "region_dragon_heights"
    if x >= 98 and y < 46:
        return "region_mountains"
    if x < 52 and y < 24:
        return "region_snowfields"
    if 50 <= x < 100 and y < 40:
        return "region_mountains"
    if x < 50 and y < 60:
        return "region_barrow_lands"
    if x < 34 and 60 <= y < 94:
        return "region_marsh"
    if x >= 98:
        return "region_goblin_woods"
    if 50 <= x and y < 66:
        return "region_north_hills"
    return "region_west_coast"


def region_at(x, y, ch):
    if in_old(x, y):
        return _old_region(x - OLD_X, y - OLD_Y)
    if ch not in "~=":
        for rx, ry, rw, rh in ISLE_RECTS:
            if rx <= x < rx + rw and ry <= y < ry + rh:
                return "region_far_isles"
    if ch in "~=" and is_sea(x, y):
        return "region_sea"
    return _land_region(x, y)


def regions(sketch):
    """The region marks as row runs (mark, x, y, width, 1) over the default of the sea."""
    runs = []
    for y, row in enumerate(sketch.text()):
        x = 0
        while x < WIDTH:
            mark = region_at(x, y, row[x])
            end = x
            while end < WIDTH and region_at(end, y, row[end]) == mark:
                end += 1
            if mark != "region_sea":
                runs.append((mark, x, y, end - x, 1))
            x = end
    return runs
