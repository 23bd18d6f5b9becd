# SPDX-License-Identifier: MIT
"""Shared tools for the 16 x 16 world tiles: a wrapping tile canvas, stable noise and the textures
several tiles start from. Light always falls from the top-left: lit edges face up and left, shadows
fall down and right."""

from canvas import Canvas, dither_on

SIZE = 16


def noise(x, y, salt=0):
    """A stable pseudo-random value in [0, 1) for a pixel; the same on every run and every machine."""
    h = (x * 374761393 + y * 668265263 + salt * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65536.0


# The letters of stamped pictures.
INK = {
    "k": "black", "n": "darkgray", "m": "gray", "l": "lightgray", "w": "white", "R": "darkred", "r": "red",
    "t": "darkbrown", "b": "brown", "y": "yellow", "g": "green", "d": "darkgreen", "c": "lightblue",
    "u": "blue", "U": "darkblue", "p": "purple",
}


class Tile(Canvas):
    """A tile whose drawing wraps around its edges, so textures repeat without seams."""

    def __init__(self, fill=None):
        super().__init__(SIZE, SIZE, fill)

    def wset(self, x, y, colour):
        self.px[y % SIZE][x % SIZE] = colour

    def wget(self, x, y):
        return self.px[y % SIZE][x % SIZE]

    def disc(self, cx, cy, r, colour, wrap=True):
        """Filled disc; centre and radius may be halves for even-sized blobs."""
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    (self.wset if wrap else self.set)(x, y, colour)

    def scatter(self, colour, density, salt, where=None):
        """Sprinkles single pixels by noise, only over pixels `where` accepts (default: any)."""
        for y in range(SIZE):
            for x in range(SIZE):
                if noise(x, y, salt) < density and (where is None or where(x, y, self.px[y][x])):
                    self.px[y][x] = colour

    def dither_rect(self, x, y, w, h, colour, density):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                if dither_on(xx, yy, density):
                    self.set(xx, yy, colour)

    def stamp(self, x, y, rows, wrap=True):
        """Draws a small picture given as text rows, one letter per pixel (see INK); '.' is left alone."""
        for dy, row in enumerate(rows):
            for dx, letter in enumerate(row):
                if letter != ".":
                    (self.wset if wrap else self.set)(x + dx, y + dy, INK[letter])

    def copy(self):
        other = Tile()
        other.px = [row[:] for row in self.px]
        return other

    def mirrored(self):
        other = Tile()
        other.px = [row[::-1] for row in self.px]
        return other

    def overlay(self, top):
        """Draws another tile's opaque pixels over this one."""
        for y in range(SIZE):
            for x in range(SIZE):
                if top.px[y][x]:
                    self.px[y][x] = top.px[y][x]
        return self


def grass(salt=1):
    """Green turf with a few lit tufts: two blades leaning apart, one cell in from the edges of a
    4 x 4 grid jittered by noise, so the pattern never lines up into stripes when tiles repeat."""
    t = Tile("darkgreen")
    for gy in range(4):
        for gx in range(4):
            if noise(gx, gy, salt) < 0.45:
                continue
            x = gx * 4 + int(noise(gx, gy, salt + 1) * 3)
            y = gy * 4 + 1 + int(noise(gx, gy, salt + 2) * 3)
            t.wset(x, y, "green")
            t.wset(x + 2, y, "green")
            t.wset(x + 1, y + 1, "green")
    return t


def shallow_water(salt=3):
    t = Tile("blue")
    _ripples(t, "lightblue", "darkblue", salt)
    return t


def deep_water(salt=4):
    t = Tile("darkblue")
    _ripples(t, "blue", "black", salt)
    return t


def _ripples(t, crest, trough, salt):
    """Short wave crests with a shaded line beneath, on a staggered grid so they tile evenly."""
    for row, y in enumerate((2, 6, 10, 14)):
        for col in range(2):
            x = col * 8 + (row % 2) * 4 + int(noise(col, row, salt) * 3)
            for dx in range(3):
                t.wset(x + dx, y, crest)
            t.wset(x + 3, y + 1, trough)
            t.wset(x - 1, y + 1, trough)


def sand(salt=5):
    t = Tile("yellow")
    t.scatter("brown", 0.05, salt)
    return t


def cobbles(base="gray", light="lightgray", mortar="darkgray", shade="darkgray"):
    """Staggered 4 x 4 stones: lit on their top-left, shaded on their bottom-right, in mortar."""
    t = Tile(mortar)
    for row in range(4):
        shift = 2 if row % 2 else 0
        for col in range(4):
            x0, y0 = col * 4 + shift, row * 4
            for dy in range(3):
                for dx in range(3):
                    t.wset(x0 + dx, y0 + dy, base)
            t.wset(x0, y0, light)
            t.wset(x0 + 1, y0, light)
            t.wset(x0, y0 + 1, light)
            t.wset(x0 + 2, y0 + 2, shade)
    return t


def bricks(face="gray", light="lightgray", mortar="darkgray", rows=range(SIZE), salt=9, t=None):
    """Running-bond bricks 8 x 4 over the given rows: mortar lines below and between, lit tops."""
    t = t or Tile(face)
    for y in rows:
        course, inner = divmod(y, 4)
        for x in range(SIZE):
            joint = (x + (4 if course % 2 else 0)) % 8
            if inner == 3 or joint == 7:
                t.set(x, y, mortar)
            elif inner == 0:
                t.set(x, y, light)
            else:
                t.set(x, y, face)
    return t
