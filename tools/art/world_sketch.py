# SPDX-License-Identifier: MIT
"""A map drawn in characters, north row first, and the fixed hash its scatterings are picked by."""


class Sketch:
    def __init__(self, width, height, fill="."):
        self.width, self.height = width, height
        self.rows = [[fill] * width for _ in range(height)]

    def put(self, x, y, ch):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = ch

    def get(self, x, y):
        return self.rows[y][x]

    def rect(self, x, y, w, h, ch):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.put(xx, yy, ch)

    def frame(self, x, y, w, h, ch):
        for xx in range(x, x + w):
            self.put(xx, y, ch)
            self.put(xx, y + h - 1, ch)
        for yy in range(y, y + h):
            self.put(x, yy, ch)
            self.put(x + w - 1, yy, ch)

    def path(self, points, ch):
        """Straight runs between successive points (each run horizontal or vertical)."""
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            for xx in range(min(x0, x1), max(x0, x1) + 1):
                for yy in range(min(y0, y1), max(y0, y1) + 1):
                    self.put(xx, yy, ch)

    def scatter(self, x, y, w, h, choices, seed, only=None):
        """Fills a rectangle from `choices`, picked by a fixed hash so every run draws the same map."""
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                if only is None or self.get(xx, yy) in only:
                    self.put(xx, yy, choices[_hash(xx, yy, seed) % len(choices)])

    def house(self, x, y, width, roof="^", door=1):
        """A roof row above a front of windows with one door."""
        self.rect(x, y, width, 1, roof)
        for i in range(width):
            self.put(x + i, y + 1, "D" if i == door else "H")

    def text(self):
        return ["".join(row) for row in self.rows]


def _hash(x, y, seed):
    h = (x * 73856093) ^ (y * 19349663) ^ (seed * 83492791)
    return (h ^ (h >> 13)) & 0x7FFFFFFF
