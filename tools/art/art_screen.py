# SPDX-License-Identifier: MIT
"""Overlays for the picture tube, drawn at frame resolution (64 pixels per scene unit)."""

import math

from canvas import Canvas, dither_on

SCREEN_W, SCREEN_H = 576, 640
CLEAR = 0.70  # share of width and height in the middle that stays untouched


def scanlines():
    canvas = Canvas(SCREEN_W, SCREEN_H)
    for y in range(1, SCREEN_H, 2):
        canvas.hline(0, SCREEN_W - 1, y, "black")
    return canvas


def _edge(t):
    """0 inside the clear middle, rising to 1 at the border."""
    margin = (1.0 - CLEAR) / 2.0
    return max(0.0, (abs(t - 0.5) - (0.5 - margin)) / margin)


def glass_density(x, y):
    """How dark the curved glass makes a pixel; corners get both edges' falloff at once."""
    u = _edge((x + 0.5) / SCREEN_W)
    v = _edge((y + 0.5) / SCREEN_H)
    reach = math.hypot(u, v)
    return min(1.0, 0.55 * reach ** 2.2)


def screen_glass():
    canvas = Canvas(SCREEN_W, SCREEN_H)
    for y in range(SCREEN_H):
        for x in range(SCREEN_W):
            if dither_on(x, y, glass_density(x, y)):
                canvas.set(x, y, "black")
    return canvas
