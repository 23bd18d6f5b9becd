# SPDX-License-Identifier: MIT
"""The text-window screen's own pictures: window frames, the vignette surround, empty equipment slots,
the two cursors, the formation field and the turn-order strip.

Sizes follow the screen's text grid: one text cell is 4 x 4 art pixels (16 pixels a unit), so every
frame edge is one cell wide and lines up with the text inside it.
"""

from canvas import Canvas

CELL = 4  # art pixels per text cell

# Window colours: a bright rim on a deep blue ground, like the home computers' own screens.
RIM_LIGHT, RIM_MID, RIM_DARK, FILL = "lightblue", "blue", "darkblue", "darkblue"


def _rim(canvas, x, y, w, h):
    """The one-cell rim: a light double line with a darker groove between, corners softened."""
    canvas.frame(x, y, w, h, RIM_MID)
    canvas.frame(x + 1, y + 1, w - 2, h - 2, RIM_LIGHT)
    canvas.frame(x + 2, y + 2, w - 4, h - 4, RIM_MID)
    canvas.round_corners(x, y, w, h)
    # Small square studs at the corners read as the joints of a drawn box.
    for cx, cy in ((x + 1, y + 1), (x + w - 3, y + 1), (x + 1, y + h - 3), (x + w - 3, y + h - 3)):
        canvas.rect(cx, cy, 2, 2, "white")


def window(cols, rows, fill=FILL):
    """A framed window `cols` x `rows` text cells large, its inside filled (None: see-through)."""
    w, h = cols * CELL, rows * CELL
    canvas = Canvas(w, h, fill)
    _rim(canvas, 0, 0, w, h)
    return canvas


def vignette_frame():
    """The surround of the 128 x 48 vignette picture: a window whose inside stays open."""
    canvas = window(34, 14, fill=None)
    # A dark lip around the picture keeps bright skies from bleeding into the rim.
    canvas.frame(3, 3, 130, 50, "black")
    return canvas


def status_box():
    return window(14, 3)


def compare_box():
    return window(20, 10)


def combat_status_line():
    """The fight's status line under the battlefield: one text row across the whole screen."""
    return window(34, 3)


def combat_banner():
    """The moves and attacks left in a turn, above the battlefield."""
    return window(22, 3)


def main_window():
    return window(34, 22)


# Empty equipment slots: dim outlines of what belongs there, so an empty slot still says what it is for.
_EMPTY_SLOTS = {
    "weapon": (
        "..............##",
        ".............#.#",
        "............#.#.",
        "...........#.#..",
        "..........#.#...",
        ".........#.#....",
        "........#.#.....",
        "...#...#.#......",
        "...##.#.#.......",
        "....##.#........",
        "....#.##........",
        "...#.#.##.......",
        "..#.#...#.......",
        ".#.#............",
        "#.#.............",
        "##..............",
    ),
    "shield": (
        "................",
        "..############..",
        "..#..........#..",
        "..#....##....#..",
        "..#....##....#..",
        "..#..######..#..",
        "..#..######..#..",
        "..#....##....#..",
        "..#....##....#..",
        "...#...##...#...",
        "...#........#...",
        "....#......#....",
        ".....#....#.....",
        "......#..#......",
        ".......##.......",
        "................",
    ),
    "hat": (
        "................",
        "................",
        "................",
        "......####......",
        "....##....##....",
        "...#........#...",
        "...#........#...",
        "..#..........#..",
        "..#..........#..",
        "..#..........#..",
        "..############..",
        ".#............#.",
        ".##############.",
        "................",
        "................",
        "................",
    ),
    "armour": (
        "................",
        "...###....###...",
        "..#...####...#..",
        ".#............#.",
        ".#............#.",
        ".##..........##.",
        "..#..........#..",
        "..#..........#..",
        "..#..........#..",
        "..#..........#..",
        "..#..........#..",
        "..#..........#..",
        "..#..........#..",
        "..############..",
        "................",
        "................",
    ),
    "amulet": (
        "................",
        "...#........#...",
        "...#........#...",
        "....#......#....",
        "....#......#....",
        ".....#....#.....",
        "......#..#......",
        ".......##.......",
        "......####......",
        ".....#....#.....",
        "....#......#....",
        "....#......#....",
        "....#......#....",
        ".....#....#.....",
        "......####......",
        "................",
    ),
}


def empty_slot(kind):
    canvas = Canvas(16, 16)
    for y, row in enumerate(_EMPTY_SLOTS[kind]):
        for x, ch in enumerate(row):
            if ch == "#":
                canvas.set(x, y, "gray")
    # A dark drop shadow, one pixel down-right, keeps the outline legible on the blue ground.
    shadowed = Canvas(16, 16)
    for y in range(16):
        for x in range(16):
            if canvas.get(x, y):
                shadowed.set(x + 1, y + 1, "black")
    for y in range(16):
        for x in range(16):
            if canvas.get(x, y):
                shadowed.set(x, y, canvas.get(x, y))
    return shadowed


def _brackets(size, leg, colour, shade):
    canvas = Canvas(size, size)
    last = size - 1
    for corner_x, step_x in ((0, 1), (last, -1)):
        for corner_y, step_y in ((0, 1), (last, -1)):
            for i in range(leg):
                for thick in range(2):
                    canvas.set(corner_x + step_x * i, corner_y + step_y * thick, colour)
                    canvas.set(corner_x + step_x * thick, corner_y + step_y * i, colour)
            canvas.set(corner_x + step_x * 2, corner_y + step_y * 2, shade)
    return canvas


def selection_cursor():
    """Corner brackets around a 16 x 16 figure, leaving a pixel of air on every side."""
    return _brackets(20, 5, "yellow", "brown")


def targeting_cursor():
    """Arrow heads at the middle of each side, pointing in: the same size as the selection cursor but
    a different shape, so both can mark one slot at once."""
    size = 20
    canvas = Canvas(size, size)
    for depth in range(3):
        half = 3 - depth  # six pixels wide at the edge, two at the tip
        for i in range(size // 2 - half, size // 2 + half):
            colour = "darkred" if depth == 0 else "red"
            canvas.set(i, depth, colour)
            canvas.set(i, size - 1 - depth, colour)
            canvas.set(depth, i, colour)
            canvas.set(size - 1 - depth, i, colour)
    return canvas


def _slab(canvas, cx, cy, size=20):
    """A flagstone a figure stands on, lit from the top left."""
    x, y = cx - size // 2, cy - size // 2
    canvas.rect(x, y, size, size, "gray")
    canvas.bevel(x, y, size, size, "lightgray", "darkgray", "gray")
    canvas.round_corners(x, y, size, size)


# Formation places: row 0..2 faces the foe (top), row 3..5 stands behind; centres in art pixels.
FORMATION_SIZE = (64, 56)
FORMATION_PLACES = [(11, 20), (32, 20), (53, 20), (11, 43), (32, 43), (53, 43)]


def formation_field():
    w, h = FORMATION_SIZE
    canvas = Canvas(w, h, "darkgreen")
    for y in range(h):
        for x in range(w):
            if (x * 7 + y * 3) % 11 == 0:
                canvas.set(x, y, "green")
    # The enemy's side: a band of red chevrons along the top edge, pointing at the front row.
    canvas.rect(0, 0, w, 6, "darkbrown")
    for x0 in range(2, w - 4, 8):
        for i in range(3):
            canvas.set(x0 + i, 3 - i, "red")
            canvas.set(x0 + 5 - i, 3 - i, "red")
    canvas.hline(0, w - 1, 6, "black")
    for cx, cy in FORMATION_PLACES:
        _slab(canvas, cx, cy)
    canvas.frame(0, 0, w, h, "black")
    return canvas


TURN_STRIP_SIZE = (64, 24)
TURN_SLOTS = [(10, 12), (32, 12), (54, 12)]


def turn_order_strip():
    w, h = TURN_STRIP_SIZE
    canvas = Canvas(w, h)
    canvas.rect(0, 2, w, h - 4, "darkblue")
    canvas.frame(0, 2, w, h - 4, "blue")
    for cx, cy in TURN_SLOTS:
        _slab(canvas, cx, cy)
    # Arrows between the slots: who acts first is on the left.
    for ax in (22, 44):
        for i in range(4):
            canvas.vline(ax + i, 12 - 3 + i, 12 + 3 - i, "yellow")
    return canvas
