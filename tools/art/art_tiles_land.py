# SPDX-License-Identifier: MIT
"""Open country: grass, woods, hills, mountains, sand, sea and swamp."""

from art_tiles import Tile, deep_water, grass, sand, shallow_water


def _shape(t, cx, cy, rx, ry, paint, wrap=True):
    """Calls paint(u, v, rim) for the pixels of an ellipse: u, v from -1 to 1 across it, rim true on
    its outermost pixel ring; whatever paint returns (a colour or None) is drawn."""
    put = t.wset if wrap else t.set
    for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
        for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
            u, v = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
            d = u * u + v * v
            if d > 1:
                continue
            shrunk = ((x + 0.5 - cx) / max(rx - 1, 0.5)) ** 2 + ((y + 0.5 - cy) / max(ry - 1, 0.5)) ** 2
            colour = paint(u, v, shrunk > 1)
            if colour:
                put(x, y, colour)


def _crown(u, v, rim):
    """A treetop's colour: lit towards the top-left, in its own shade beyond, dark at the far rim."""
    side = u + v
    if rim and side > -0.2:
        return "black"
    if side < -0.55:
        return "green"
    if side < -0.15:
        return "green" if (int((u + 2) * 7) + int((v + 2) * 7)) % 2 else "darkgreen"
    return "darkgreen"


def _canopy(t, cx, cy, r, wrap=True):
    _shape(t, cx + 1, cy + 1, r, r, lambda u, v, rim: "black" if u + v > 0 else None, wrap)
    _shape(t, cx, cy, r, r, _crown, wrap)


TREE = (
    "..kkkk..",
    ".kggggk.",
    "kgggggdk",
    "kgggdddk",
    "kggddddk",
    "kgdddddk",
    ".kddddk.",
    "..kkkk..",
    "...tk...",
    "...tkkk.",
)


def _tree(t, x, y):
    """A single tree standing on grass, (x, y) the top-left of its picture."""
    t.stamp(x, y, TREE)


def grass_plain():
    return grass()


def grass_flowers():
    t = grass(salt=11)
    for i, (x, y) in enumerate(((3, 4), (11, 2), (7, 9), (13, 12), (2, 13))):
        petal = ("yellow", "white", "red")[i % 3]
        t.wset(x, y, petal)
        t.wset(x + 1, y + 1, "darkgreen")
    return t


def forest():
    """Crowns packed so tightly that only deep shade shows between them; staggered rows tile seamlessly."""
    t = Tile("black")
    t.scatter("darkgreen", 0.25, 21)
    for cx, cy in ((4, 3), (12, 3), (0, 11), (8, 11)):
        _canopy(t, cx + 0.5, cy + 0.5, 4.2)
    return t


def forest_light():
    t = grass(salt=13)
    _tree(t, 0, 0)
    _tree(t, 8, 6)
    return t


PINE = (
    "...k...",
    "..kgk..",
    "..kgdk.",
    ".kggdk.",
    "..kgdk.",
    ".kggddk",
    "kggdddk",
    ".kgddk.",
    "kggdddk",
    "kkkkkkk",
    "...t...",
    "...tkk.",
)


def forest_pine():
    t = grass(salt=17)
    t.stamp(0, 0, PINE)
    t.stamp(8, 4, PINE)
    return t


HILL = (
    "....kkkk....",
    "..kkggggkk..",
    ".kgggggdddk.",
    "kggggddddddk",
    "kkkkkkkkkkkk",
)


def hills():
    t = grass(salt=19)
    t.stamp(0, 3, HILL)
    t.stamp(5, 10, HILL)
    return t


PEAK = (
    "......k......",
    ".....klk.....",
    "....kllmk....",
    "....klmmnk...",
    "...kllmmnk...",
    "..kllmmmnnk..",
    "..klmmmnnnk..",
    ".kllmmmnnnnk.",
    "klllmmmnnnnnk",
    "kkkkkkkkkkkkk",
)
SMALL_PEAK = (
    "...k...",
    "..klk..",
    ".kllmk.",
    ".klmmnk",
    "klmmnnk",
    "kkkkkkk",
)
# Snow for the tips of both peaks, drawn over them.
SNOW = (
    "......k......",
    ".....kwk.....",
    "....kwwlk....",
    "....kwl.wk...",
    "...kw.l..k...",
)
SMALL_SNOW = (
    "...k...",
    "..kwk..",
    ".kwwlk.",
)


def _mountains(snow):
    t = grass(salt=23 if snow else 29)
    t.stamp(0, 3, SMALL_PEAK)
    t.stamp(3, 6, PEAK)
    if snow:
        t.stamp(0, 3, SMALL_SNOW)
        t.stamp(3, 6, SNOW)
    return t


def mountains():
    return _mountains(False)


def mountains_snow():
    return _mountains(True)


CAVE_MOUTH = (
    "..kkk..",
    ".kkkkk.",
    "nkkkkkn",
    "nkkkkkn",
)


def cave():
    """A mountain with a dark opening at its foot."""
    t = mountains()
    t.stamp(6, 11, CAVE_MOUTH)
    return t


def sand_plain():
    return sand()


def shallow():
    return shallow_water()


def deep():
    return deep_water()


POOL = (
    "..kkkk..",
    ".kttttt.",
    "kttbtttd",
    ".tttttd.",
    "..dddd..",
)
REEDS = (
    "g.g..",
    "g.gy.",
    "ygg.g",
    ".ggg.",
    "..t..",
)


def swamp():
    """Sodden ground: murky pools sunk into it (shaded under their top-left rim) and tufts of reeds."""
    t = Tile("darkgreen")
    t.scatter("darkbrown", 0.10, 33)
    t.stamp(1, 1, POOL)
    t.stamp(8, 9, POOL)
    t.stamp(10, 2, REEDS)
    t.stamp(2, 9, REEDS)
    t.wset(13, 11, "purple")
    return t


LAND = {
    "grass": grass_plain,
    "grass_flowers": grass_flowers,
    "forest": forest,
    "forest_light": forest_light,
    "forest_pine": forest_pine,
    "hills": hills,
    "mountains": mountains,
    "mountains_snow": mountains_snow,
    "cave": cave,
    "sand": sand_plain,
    "shallow_water": shallow,
    "deep_water": deep,
    "swamp": swamp,
}
