# SPDX-License-Identifier: MIT
"""The battlefields: one plan per kind of ground, and the painters that turn a plan into its picture.

A plan is seven rows of seven letters, the top row first (y = 6 on the battlefield, whose y grows
upwards). '.' is open ground. Letters of OBSTACLES are blocked cells drawn with that obstacle; letters
of EDGES lie outside the walkable rectangle (sea, walls, the ship's rail). The scene data (walkable
rectangle, blockers) is derived from the same plan, so the picture and the rules cannot disagree.
Every obstacle is painted onto its own cells only: nothing it draws spills into a free cell.
Light falls from the top-left, as on the world map.
"""

import math

from art_tiles import INK, noise
from canvas import Canvas, dither_on

CELL = 16
CELLS = 7
SIZE = CELL * CELLS
# The party's start cell of each formation place: the front row 0..2, then the back row 3..5.
PLAYER_POSITIONS = ((2, 1), (3, 1), (4, 1), (2, 0), (3, 0), (4, 0))


def cell_box(x, y):
    """Pixel rectangle (left, top, right, bottom; right and bottom excluded) of battlefield cell (x, y)."""
    left, top = x * CELL, (CELLS - 1 - y) * CELL
    return left, top, left + CELL, top + CELL


# --- Shapes -------------------------------------------------------------------------------------


def ellipse(c, cx, cy, rx, ry, paint):
    """Calls paint(u, v, rim) for the pixels of an ellipse (u, v from -1 to 1 across it, rim true on
    the outermost ring) and draws the colour it returns, if any."""
    for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
        for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
            u, v = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
            if u * u + v * v > 1:
                continue
            inner = ((x + 0.5 - cx) / max(rx - 1, 0.5)) ** 2 + ((y + 0.5 - cy) / max(ry - 1, 0.5)) ** 2
            colour = paint(u, v, inner > 1)
            if colour:
                c.set(x, y, colour)


def lit(light, mid, dark, outline="black", grain=None):
    """A painter for a round body lit from the top-left: light, mid and dark bands, a black rim on the
    shaded side and a softer one towards the light; `grain` (colour, salt) speckles the middle band."""

    def paint(u, v, rim):
        side = u + v
        if rim:
            return outline if side > -0.9 else mid
        if side < -0.75:
            return light
        if side > 0.55:
            return dark
        if grain and noise(int(u * 40), int(v * 40), grain[1]) < 0.18:
            return grain[0]
        return mid

    return paint


def shadow(c, cx, cy, rx, ry, colour):
    """A cast shadow, one pixel down and to the right of the body it belongs to."""
    ellipse(c, cx + 1.5, cy + 1.5, rx, ry, lambda u, v, rim: colour)


def stamp(c, x, y, rows):
    """A small picture given as text rows, one INK letter per pixel; '.' is left alone."""
    for dy, row in enumerate(rows):
        for dx, letter in enumerate(row):
            if letter != ".":
                c.set(x + dx, y + dy, INK[letter])


# --- Obstacles: each painter gets the overlay canvas, the pixel box of its cells and a salt --------


def tree(c, box, salt, shade):
    left, top, right, bottom = box
    cx = (left + right) / 2
    # The trunk shows below the crown, the crown fills the upper part of the cell.
    c.rect(int(cx) - 2, bottom - 5, 4, 5, "black")
    c.rect(int(cx) - 1, bottom - 5, 2, 4, "darkbrown")
    shadow(c, cx, top + 6.5, 7, 6.5, shade)
    ellipse(c, cx, top + 6.5, 7, 6.5, lit("green", "darkgreen", "darkgreen", grain=("green", salt)))
    for k in range(6):  # leaves catching the light
        lx = int(cx - 5 + noise(k, salt, 3) * 7)
        ly = int(top + 2 + noise(k, salt, 5) * 6)
        c.set(lx, ly, "green")


def bush(c, box, salt, shade):
    left, top, right, bottom = box
    cx, cy = (left + right) / 2, (top + bottom) / 2 + 1
    shadow(c, cx, cy, 6.5, 5.5, shade)
    ellipse(c, cx, cy, 6.5, 5.5, lit("green", "darkgreen", "darkgreen", grain=("green", salt)))
    for k in range(3):  # berries
        c.set(int(cx - 3 + k * 3), int(cy - 1 + (k % 2) * 2), "red")


def boulder(c, box, salt, shade):
    left, top, right, bottom = box
    cx, cy = (left + right) / 2, (top + bottom) / 2 + 1
    shadow(c, cx, cy, 6.5, 5.5, shade)
    ellipse(c, cx, cy, 6.5, 5.5, lit("lightgray", "gray", "darkgray", grain=("darkgray", salt)))
    # A crack across the stone.
    for k in range(4):
        c.set(int(cx) + k - 1, int(cy) + (k % 2) - 1, "darkgray")


def rocks(c, box, salt, shade):
    """Two stones of a rocky slope, a big one behind and a small one in front."""
    left, top, right, bottom = box
    for cx, cy, rx, ry in ((left + 6.5, top + 6, 5.5, 4.5), (left + 10.5, top + 10.5, 4, 3.5)):
        shadow(c, cx, cy, rx, ry, shade)
        ellipse(c, cx, cy, rx, ry, lit("lightgray", "gray", "darkgray", grain=("darkgray", salt)))


def stalagmite(c, box, salt, shade):
    left, top, right, bottom = box
    cx = (left + right) // 2
    shadow(c, cx, bottom - 3, 5.5, 2.5, shade)
    ellipse(c, cx, bottom - 3.5, 5.5, 2.5, lit("gray", "darkgray", "darkgray"))
    for y in range(top + 1, bottom - 3):  # a cone narrowing to its tip
        half = (y - top) * 5 // (bottom - top - 3)
        c.hline(cx - half - 1, cx + half + 1, y, "black")
        c.hline(cx - half, cx + half, y, "gray")
        if half > 1:
            c.hline(cx - half, cx - 1, y, "lightgray")
        c.set(cx + half, y, "darkgray")


def pool(c, box, salt, shade):
    """Standing water among reeds; one pool may stretch over several cells."""
    left, top, right, bottom = box
    cx, cy = (left + right) / 2, (top + bottom) / 2
    rx, ry = (right - left) / 2 - 1, (bottom - top) / 2 - 1.5

    def water(u, v, rim):
        if rim:
            return "black" if u + v > -0.3 else "darkgreen"
        if u + v < -0.8:
            return "darkblue"  # the bank's shadow on the water
        ripple = noise(int((u + 1) * rx), int((v + 1) * ry * 2), salt) < 0.12
        return "lightblue" if ripple else "blue"

    ellipse(c, cx, cy, rx, ry, water)
    for k in range(int(rx) + 2):  # reeds at the rim
        a = noise(k, salt, 9) * 2 * math.pi
        x, y = int(cx + math.cos(a) * rx), int(cy + math.sin(a) * ry)
        c.vline(x, y - 3, y, "darkgreen")
        c.set(x, y - 3, "yellow")


def log(c, box, salt, shade):
    """Driftwood lying across its cells, bleached on top, the cut end showing its rings."""
    left, top, right, bottom = box
    y0 = (top + bottom) // 2 - 3
    c.rect(left + 2, y0 + 2, right - left - 3, 6, shade)
    c.rect(left + 1, y0, right - left - 4, 6, "black")
    c.rect(left + 2, y0 + 1, right - left - 6, 4, "brown")
    c.hline(left + 2, right - 5, y0 + 1, "lightgray")
    for x in range(left + 4, right - 5, 5):  # cracks in the bark
        c.hline(x, x + 2, y0 + 3, "darkbrown")
    ellipse(c, right - 4.5, y0 + 3, 2.5, 3, lambda u, v, rim: "black" if rim else
            ("darkbrown" if abs(u) + abs(v) < 0.5 else "yellow"))


def crate(c, box, salt, shade, face="brown", light="yellow", brace="darkbrown"):
    left, top, right, bottom = box
    x0, y0, w = left + 2, top + 2, 12
    c.rect(x0 + 1, y0 + 1, w, w, shade)
    c.rect(x0, y0, w, w, "black")
    c.rect(x0 + 1, y0 + 1, w - 2, w - 2, face)
    c.hline(x0 + 1, x0 + w - 2, y0 + 1, light)
    c.vline(x0 + 1, y0 + 1, y0 + w - 2, light)
    for k in range(w - 4):  # the cross brace
        c.set(x0 + 2 + k, y0 + 2 + k, brace)
        c.set(x0 + w - 3 - k, y0 + 2 + k, brace)
    c.hline(x0 + 1, x0 + w - 2, y0 + w // 2, brace)


def pale_crate(c, box, salt, shade):
    """Fresh timber, so the cargo stands out on a deck of the same wood."""
    crate(c, box, salt, shade, face="yellow", light="white", brace="brown")


BARREL = (
    ".kkkkkkkk.",
    "kbyyyyyybk",
    "ktbbbbbbtk",
    "kmmmmmmmnk",
    "kybbbbbbtk",
    "kybbbbbbtk",
    "kmmmmmmmnk",
    "kybbbbbbtk",
    "kybbbbbbtk",
    "kmmmmmmmnk",
    "ktbbbbbttk",
    ".kkkkkkkk.",
)


def barrel(c, box, salt, shade, recolour=None):
    left, top, right, bottom = box
    x0, y0 = left + 3, top + 2
    shadow(c, x0 + 5, bottom - 3, 5, 2, shade)
    rows = BARREL
    for old, new in (recolour or {}).items():
        rows = tuple(row.replace(old, new) for row in rows)
    stamp(c, x0, y0, rows)


def tarred_barrel(c, box, salt, shade):
    """A dark keg with bright hoops, for the brown deck."""
    barrel(c, box, salt, shade, {"b": "t", "y": "b", "m": "l", "n": "m"})


def well(c, box, salt, shade):
    """The town's well from above: a ring of stones around dark water, a beam with its rope across."""
    left, top, right, bottom = box
    cx, cy = (left + right) / 2, (top + bottom) / 2 + 0.5
    shadow(c, cx, cy, 7, 6.5, shade)
    ellipse(c, cx, cy, 7, 6.5, lambda u, v, rim: "black")
    ellipse(c, cx, cy, 6, 5.5, lit("white", "lightgray", "gray", outline="lightgray"))
    for k in range(8):  # joints between the stones
        a = (k + 0.5) / 8 * 2 * math.pi
        c.set(int(cx + math.cos(a) * 5), int(cy + math.sin(a) * 4.5), "darkgray")
    ellipse(c, cx, cy, 3.5, 3, lambda u, v, rim: "black" if rim else ("blue" if u + v > 0.5 else "darkblue"))
    c.rect(left + 1, int(cy) - 1, right - left - 2, 2, "black")
    c.hline(left + 2, right - 3, int(cy) - 1, "brown")
    c.set(int(cx), int(cy) + 1, "lightgray")  # the rope going down


def pillar(c, box, salt, shade):
    left, top, right, bottom = box
    shadow(c, left + 9, bottom - 3, 6, 2.5, shade)
    stamp(c, left + 2, top + 1, (
        "kkkkkkkkkkkk",
        "klllllllllnk",
        "kmmmmmmmmmnk",
        ".kkkkkkkkkk.",
        "..klwlmmmnk.",
        "..klwlmmmnk.",
        "..klwlmmmnk.",
        "..klwlmmmnk.",
        "..klwlmmmnk.",
        "..klwlmmmnk.",
        "..klwlmmmnk.",
        ".kkkkkkkkkk.",
        "klllllllllnk",
        "kmmmmmmmmnnk",
        "kkkkkkkkkkkk",
    ))


def rubble(c, box, salt, shade):
    left, top, right, bottom = box
    for k, (dx, dy, r) in enumerate(((5, 9, 3.5), (10, 7, 3), (9, 12, 2.5), (4, 4, 2))):
        shadow(c, left + dx, top + dy, r, r * 0.8, shade)
        ellipse(c, left + dx, top + dy, r, r * 0.8, lit("lightgray", "gray", "darkgray"))


def cave_wall(c, box, salt, shade):
    """Living rock filling its cells: lumps of stone heaped over a black cleft."""
    left, top, right, bottom = box
    c.rect(left, top, right - left, bottom - top, "black")
    for by in range(top, bottom, 8):
        for bx in range(left, right, 8):
            k = bx * 3 + by
            cx = bx + 4 + (noise(k, 1, salt) - 0.5) * 3
            cy = by + 4 + (noise(k, 2, salt) - 0.5) * 3
            r = 4.5 + noise(k, 3, salt) * 1.5
            ellipse(c, cx, cy, r, r * 0.85, lit("gray", "darkgray", "darkgray"))


def mast(c, box, salt, shade):
    """The mainmast rising out of the picture, with a coil of rope around its foot."""
    left, top, right, bottom = box
    cx = (left + right) // 2
    ellipse(c, cx, bottom - 4, 7.5, 3.5, lambda u, v, rim: "black" if rim else
            ("yellow" if int((u * u + v * v) * 5) % 2 else "brown"))
    c.rect(cx - 4, top, 8, bottom - top - 4, "black")
    c.rect(cx - 3, top, 6, bottom - top - 5, "darkbrown")
    c.vline(cx - 3, top, bottom - 6, "yellow")
    c.vline(cx - 2, top, bottom - 6, "brown")
    c.vline(cx + 1, top, bottom - 6, "darkbrown")
    c.vline(cx + 2, top, bottom - 6, "darkbrown")
    for y in (top + 3, top + 8):  # iron bands
        c.hline(cx - 3, cx + 2, y, "darkgray")


OBSTACLES = {
    "T": ("tree", tree, False),
    "B": ("bush", bush, False),
    "R": ("boulder", boulder, False),
    "r": ("rocks", rocks, False),
    "S": ("stalagmite", stalagmite, False),
    "W": ("pool", pool, True),
    "L": ("log", log, True),
    "C": ("crate", crate, False),
    "c": ("crate", pale_crate, False),
    "b": ("barrel", barrel, False),
    "k": ("barrel", tarred_barrel, False),
    "w": ("well", well, False),
    "X": ("pillar", pillar, False),
    "u": ("rubble", rubble, False),
    "#": ("cave wall", cave_wall, True),
    "M": ("mast", mast, False),
}


# --- Edges: the cells outside the walkable rectangle ----------------------------------------------


def sea_shore(c, box, salt, shade):
    """The sea along the beach, foam where the waves run up the sand."""
    left, top, right, bottom = box
    for y in range(top, bottom):
        surf = right - 3 - int(noise(0, y // 2, salt) * 3)
        for x in range(left, right):
            if x < surf - 1:
                wave = (x + y // 3 * 5) % 9 == 0 and noise(x, y, salt) < 0.5
                c.set(x, y, "lightblue" if wave else ("darkblue" if x < left + 5 else "blue"))
            elif x < surf + 1:
                c.set(x, y, "white")


def rail(c, box, salt, shade, side):
    """The ship's side: the deck's rail with its posts, the hull's planking, then the sea."""
    left, top, right, bottom = box
    for y in range(top, bottom):
        for x in range(left, right):
            d = right - 1 - x if side < 0 else x - left  # pixels from the deck's edge
            if d >= 9:
                c.set(x, y, "lightblue" if (x * 3 + y * 5) % 17 == 0 else "darkblue")
            elif d >= 7:
                c.set(x, y, "black" if y % 4 == 0 else "darkbrown")
            elif d == 0 or d == 6:
                c.set(x, y, "black")
            elif y % 8 == 2:
                c.set(x, y, "yellow")  # a post of the rail
            else:
                c.set(x, y, "brown" if d < 3 else "darkbrown")


def rail_w(c, box, salt, shade):
    rail(c, box, salt, shade, -1)


def rail_e(c, box, salt, shade):
    rail(c, box, salt, shade, 1)


def roofs(c, box, salt, shade, tile, edge, side):
    """Houses along the street, seen from above: roofs two cells long with their ridge down the middle,
    tiles in rows, chimneys, and the eave above the street."""
    left, top, right, bottom = box
    ridge = left + 8
    for y in range(top, bottom):
        for x in range(left, right):
            lit_side = x < ridge
            colour = tile if lit_side else edge
            if y % 3 == 2:
                colour = edge if lit_side else "black"
            if x == ridge:
                colour = "black"
            if (y - top) % 32 == 0:
                colour = "black"  # where one house meets the next
            c.set(x, y, colour)
    eave = right - 1 if side < 0 else left
    c.vline(eave, top, bottom - 1, "black")
    for y in range(top + 6, bottom, 32):  # a chimney on every house
        x = left + 2 if (y // 32) % 2 else left + 10
        c.rect(x, y, 5, 6, "black")
        c.rect(x + 1, y, 3, 5, "lightgray")
        c.rect(x + 1, y, 3, 1, "darkgray")


def roofs_w(c, box, salt, shade):
    roofs(c, box, salt, shade, "red", "darkred", -1)


def roofs_e(c, box, salt, shade):
    roofs(c, box, salt, shade, "blue", "darkblue", 1)


EDGES = {
    "~": ("sea", sea_shore),
    "[": ("ship's side", rail_w),
    "]": ("ship's side", rail_e),
    "{": ("houses", roofs_w),
    "}": ("houses", roofs_e),
}


# --- Grounds: each fills the whole picture --------------------------------------------------------


def speckle(c, salt, colours):
    """Scatters single pixels: colours is a list of (colour, density)."""
    for y in range(SIZE):
        for x in range(SIZE):
            n = noise(x, y, salt)
            for colour, density in colours:
                if n < density:
                    c.set(x, y, colour)
                    break
                n -= density


def patches(c, salt, colour, share, scale=6):
    """Soft patches of another colour: blocks of `scale` pixels chosen by noise, their edges broken
    by an ordered dither so they do not look square."""
    for y in range(SIZE):
        for x in range(SIZE):
            fx, fy = x / scale, y / scale
            ix, iy = int(fx), int(fy)
            # Bilinear blend of the corner values gives smooth blobs.
            tx, ty = fx - ix, fy - iy
            n = (noise(ix, iy, salt) * (1 - tx) * (1 - ty) + noise(ix + 1, iy, salt) * tx * (1 - ty) +
                 noise(ix, iy + 1, salt) * (1 - tx) * ty + noise(ix + 1, iy + 1, salt) * tx * ty)
            if n < share - 0.04 or (n < share + 0.04 and dither_on(x, y, 0.5)):
                c.set(x, y, colour)


def tufts(c, salt, count, blade, tip):
    """Tufts of grass or reeds, kept off the cell edges so the grid stays clear."""
    for k in range(count):
        x = int(noise(k, 1, salt) * SIZE)
        y = int(noise(k, 2, salt) * SIZE)
        if not 3 <= x % CELL <= CELL - 4 or not 3 <= y % CELL <= CELL - 2:
            continue
        for dx, dy in ((0, 0), (-1, -1), (1, -1), (-2, -2), (2, -2)):
            c.set(x + dx, y + dy, blade)
        c.set(x, y - 2, tip)


def grass_ground(c):
    c.rect(0, 0, SIZE, SIZE, "darkgreen")
    speckle(c, 7, [("darkbrown", 0.005), ("green", 0.015)])
    tufts(c, 31, 24, "green", "yellow")


def forest_ground(c):
    """A clearing's floor: moss with patches of fallen leaves."""
    c.rect(0, 0, SIZE, SIZE, "darkgreen")
    patches(c, 41, "darkbrown", 0.22)
    speckle(c, 43, [("brown", 0.01), ("green", 0.008)])
    tufts(c, 44, 10, "green", "green")


def hills_ground(c):
    """Bare earth of a slope with tussocks of grass."""
    c.rect(0, 0, SIZE, SIZE, "brown")
    patches(c, 51, "darkgreen", 0.17, scale=6)
    speckle(c, 53, [("darkbrown", 0.015), ("yellow", 0.004)])
    tufts(c, 54, 14, "darkgreen", "green")


def marsh_ground(c):
    """Black mud between clumps of bog grass and reeds."""
    c.rect(0, 0, SIZE, SIZE, "darkbrown")
    patches(c, 61, "darkgreen", 0.22, scale=6)
    speckle(c, 63, [("brown", 0.01), ("black", 0.006)])
    tufts(c, 64, 30, "green", "yellow")


def sand_ground(c):
    c.rect(0, 0, SIZE, SIZE, "yellow")
    # A few ripples left by the wind, then shells and grit.
    for k in range(18):
        x, y = int(noise(k, 1, 71) * SIZE), int(noise(k, 2, 71) * SIZE)
        c.hline(x, x + 3, y, "brown")
        c.set(x + 4, y - 1, "brown")
    speckle(c, 73, [("brown", 0.008), ("white", 0.003)])


def street_ground(c):
    """Cobbles set in dark mortar, four rows to a cell."""
    c.rect(0, 0, SIZE, SIZE, "darkgray")
    for row in range(SIZE // 4):
        shift = 2 if row % 2 else 0
        for col in range(-1, SIZE // 4):
            x0, y0 = col * 4 + shift, row * 4
            c.rect(x0, y0, 3, 3, "gray")
            if noise(col, row, 81) < 0.3:
                c.set(x0, y0, "lightgray")


def dungeon_ground(c):
    """One big flagstone to a cell, in black joints, some worn or cracked."""
    c.rect(0, 0, SIZE, SIZE, "darkgray")
    for y in range(SIZE):
        for x in range(SIZE):
            sx, sy = x % CELL, y % CELL
            if sx == CELL - 1 or sy == CELL - 1:
                c.set(x, y, "black")
            elif sx == 0 or sy == 0:
                c.set(x, y, "gray")
            elif noise(x, y, 91) < 0.03:
                c.set(x, y, "black" if noise(x, y, 92) < 0.5 else "gray")
    for k in range(6):  # cracks
        x, y = int(noise(k, 1, 93) * SIZE), int(noise(k, 2, 93) * SIZE)
        for s in range(5):
            c.set(x + s, y + (s * s) % 3, "black")


def vault_ground(c):
    """Dark slabs laid in a herringbone of two to a cell, their joints filled with old dust, a few
    scattered with the grit the boulder brought down."""
    c.rect(0, 0, SIZE, SIZE, "darkgray")
    for y in range(SIZE):
        for x in range(SIZE):
            sx, sy = x % CELL, y % CELL
            flip = ((x // CELL) + (y // CELL)) % 2
            seam = sy == CELL // 2 - 1 if flip else sx == CELL // 2 - 1
            if sx == CELL - 1 or sy == CELL - 1 or seam:
                c.set(x, y, "black")
            elif (sx == 0 or sy == 0) and noise(x, y, 121) < 0.7:
                c.set(x, y, "gray")
            elif noise(x, y, 123) < 0.02:
                c.set(x, y, "brown" if noise(x, y, 124) < 0.5 else "gray")


def cave_ground(c):
    """Rough rock underfoot, patches of grit, loose pebbles."""
    c.rect(0, 0, SIZE, SIZE, "darkgray")
    patches(c, 101, "darkbrown", 0.35, scale=7)
    speckle(c, 103, [("black", 0.012), ("gray", 0.01)])


def deck_ground(c):
    """Planks running from stern to bow, two to a cell, with their nails and butt joints."""
    c.rect(0, 0, SIZE, SIZE, "brown")
    for x in range(SIZE):
        for y in range(SIZE):
            plank = x // 8
            joint = (y + plank * 23) % 48
            if x % 8 == 7 or joint == 0:
                c.set(x, y, "darkbrown")
            elif joint in (1, 47) and x % 8 in (2, 5):
                c.set(x, y, "black")  # nails beside the joint
            elif noise(x, y // 4, 111) < 0.03:
                c.set(x, y, "darkbrown")


GROUNDS = {
    "grass": grass_ground,
    "forest": forest_ground,
    "hills": hills_ground,
    "marsh": marsh_ground,
    "sand": sand_ground,
    "street": street_ground,
    "dungeon": dungeon_ground,
    "cave": cave_ground,
    "vault": vault_ground,
    "deck": deck_ground,
}


class Battlefield:
    """One battlefield: its scene name, picture, plan, ground and the monsters' rectangle
    (x, y, width, height in cells)."""

    def __init__(self, name, picture, ground, plan, enemies, grid, shade, default=False):
        self.name = name
        self.picture = picture
        self.ground = ground
        self.plan = plan
        self.enemies = enemies
        self.grid = grid  # colour of the dotted cell grid
        self.shade = shade  # colour of the shadows obstacles cast
        self.default = default

    def letter(self, x, y):
        return self.plan[CELLS - 1 - y][x]

    def cells(self):
        return [(x, y) for y in range(CELLS) for x in range(CELLS)]

    def walkable(self):
        """The rectangle of cells not on an edge, as (x, y, width, height)."""
        inside = [(x, y) for x, y in self.cells() if self.letter(x, y) not in EDGES]
        xs, ys = [x for x, _ in inside], [y for _, y in inside]
        return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1

    def blockers(self):
        """Blocked cells, row by row from the bottom."""
        return [(x, y) for x, y in self.cells() if self.letter(x, y) in OBSTACLES]

    def free(self, x, y):
        wx, wy, ww, wh = self.walkable()
        return wx <= x < wx + ww and wy <= y < wy + wh and self.letter(x, y) not in OBSTACLES

    def enemy_cells(self):
        ex, ey, ew, eh = self.enemies
        return [(x, y) for y in range(ey, ey + eh) for x in range(ex, ex + ew)]


BATTLEFIELDS = [
    Battlefield("Grass", "grass", "grass", (
        ".......",
        ".......",
        ".......",
        ".R...B.",
        ".......",
        "......B",
        "B......",
    ), (0, 4, 7, 3), "green", "black", default=True),
    Battlefield("Forest", "forest", "forest", (
        "T.....T",
        ".......",
        "T.....T",
        "..T..T.",
        "T......",
        "......T",
        "TT....T",
    ), (1, 4, 5, 3), "green", "black"),
    Battlefield("Hills", "hills", "hills", (
        ".......",
        ".......",
        ".......",
        "rr...r.",
        "....R..",
        "r......",
        ".....rr",
    ), (0, 4, 7, 3), "darkbrown", "darkbrown"),
    Battlefield("Marsh", "marsh", "marsh", (
        ".......",
        ".......",
        ".......",
        "WW...WW",
        ".......",
        "W.....W",
        "W.....W",
    ), (0, 4, 7, 3), "brown", "black"),
    Battlefield("Sand", "sand", "sand", (
        "~......",
        "~......",
        "~......",
        "~R..LL.",
        "~......",
        "~.....R",
        "~R.....",
    ), (1, 4, 6, 3), "brown", "brown"),
    Battlefield("Town", "town", "street", (
        "{.....}",
        "{.....}",
        "{.....}",
        "{CC..w}",
        "{.....}",
        "{b....}",
        "{....b}",
    ), (1, 4, 5, 3), "darkgray", "darkgray"),
    Battlefield("Dungeon", "dungeon", "dungeon", (
        ".......",
        ".......",
        ".......",
        ".X...X.",
        ".......",
        "......u",
        "u......",
    ), (0, 4, 7, 3), None, "black"),
    # Below the crypt, where the vault's keeper stands among the pillars and what the boulder broke.
    Battlefield("Vault", "vault", "vault", (
        ".......",
        ".......",
        ".......",
        ".X.u.X.",
        ".......",
        "X.....X",
        ".......",
    ), (0, 4, 7, 3), None, "black"),
    Battlefield("Cave", "cave", "cave", (
        "#.....#",
        "#......",
        ".......",
        "..S...#",
        "#...S..",
        ".......",
        "##...##",
    ), (1, 4, 5, 3), "gray", "black"),
    Battlefield("Deck", "deck", "deck", (
        "[.....]",
        "[.....]",
        "[.....]",
        "[..M..]",
        "[c...k]",
        "[.....]",
        "[k...c]",
    ), (1, 4, 5, 3), "darkbrown", "darkbrown"),
]


def groups(field, letters):
    """Connected runs of equal letters (from `letters`) that draw as one piece, or single cells for
    letters that do not merge."""
    seen, out = set(), []
    for cell in field.cells():
        letter = field.letter(*cell)
        if cell in seen or letter not in letters:
            continue
        merge = letters[letter][2] if len(letters[letter]) > 2 else True  # edges always merge
        piece, todo = [], [cell]
        seen.add(cell)
        while todo:
            x, y = todo.pop()
            piece.append((x, y))
            if not merge:
                continue
            for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if 0 <= nx < CELLS and 0 <= ny < CELLS and (nx, ny) not in seen and field.letter(nx, ny) == letter:
                    seen.add((nx, ny))
                    todo.append((nx, ny))
        out.append((letter, sorted(piece)))
    return out


def pixel_box(cells):
    boxes = [cell_box(x, y) for x, y in cells]
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes),
            max(b[3] for b in boxes))


def paste(target, layer, cells):
    """Copies the opaque pixels of `layer` that lie inside `cells` onto `target`."""
    for x, y in cells:
        left, top, right, bottom = cell_box(x, y)
        for py in range(top, bottom):
            for px in range(left, right):
                if layer.px[py][px]:
                    target.px[py][px] = layer.px[py][px]


def draw_grid(c, field):
    """One pixel in three along the cell edges, so the player can count the steps without the grid
    drowning the figures."""
    if not field.grid:
        return
    for edge in range(0, SIZE, CELL):
        for i in range(0, SIZE, 3):
            c.set(edge, i, field.grid)
            c.set(i, edge, field.grid)


def draw(field):
    """The picture of one battlefield."""
    picture = Canvas(SIZE, SIZE)
    GROUNDS[field.ground](picture)
    draw_grid(picture, field)
    for table in (EDGES, OBSTACLES):
        for k, (letter, cells) in enumerate(groups(field, table)):
            layer = Canvas(SIZE, SIZE)
            paint = table[letter][1]
            x, y = cells[0]
            paint(layer, pixel_box(cells), x * 7 + y * 13 + k, field.shade)
            paste(picture, layer, cells)
    return picture
