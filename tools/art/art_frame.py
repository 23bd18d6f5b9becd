# SPDX-License-Identifier: MIT
"""The console's body: the display bezel, the keypad housing and the 1x1 fill pixel."""

from canvas import Canvas

RIM = 4  # bezel width in art pixels


def pixel_white():
    canvas = Canvas(1, 1)
    canvas.set(0, 0, "white")
    return canvas


def _rounded_opening(canvas, x0, y0, x1, y1):
    """Fills the opening's corners so the tube looks set into soft plastic, not cut with a knife."""
    # The lip is in shadow all round, so the corners continue it in black.
    pixels = [(x, y, "black") for x, y in (
        (x0, y0), (x0 + 1, y0), (x0, y0 + 1),
        (x1, y0), (x1 - 1, y0), (x1, y0 + 1),
        (x0, y1), (x0 + 1, y1), (x0, y1 - 1),
        (x1, y1), (x1 - 1, y1), (x1, y1 - 1),
    )]
    for x, y, colour in pixels:
        canvas.set(x, y, colour)


def display_bezel():
    w, h = 144, 160
    canvas = Canvas(w, h)
    canvas.rect(0, 0, w, RIM, "darkgray")
    canvas.rect(0, h - RIM, w, RIM, "darkgray")
    canvas.rect(0, 0, RIM, h, "darkgray")
    canvas.rect(w - RIM, 0, RIM, h, "darkgray")
    # The outer edge catches the light on top and left.
    canvas.bevel(0, 0, w, h, "gray", "black", "darkgray")
    # The lip into the tube stays in shadow all round: a lit edge against the dark screen reads as a notch.
    canvas.bevel(RIM - 1, RIM - 1, w - 2 * RIM + 2, h - 2 * RIM + 2, "black", "black", "black")
    _rounded_opening(canvas, RIM, RIM, w - RIM - 1, h - RIM - 1)
    return canvas


# Slanted rainbow stripes, left to right; vertical bands survive vertical squashing intact.
_RAINBOW = ("red", "yellow", "green", "lightblue", "blue", "purple")


def _rainbow_badge(canvas, right, bottom, height):
    band = 2
    width = band * len(_RAINBOW)
    for row in range(height):
        shift = height - 1 - row  # lean to the right like a sticker stripe
        for i, colour in enumerate(_RAINBOW):
            x = right - width - height + 1 + shift + i * band
            canvas.rect(x, bottom - height + 1 + row, band, 1, colour)


def keypad_housing():
    w, h = 144, 96
    canvas = Canvas(w, h, "brown")
    # Faint moulded grooves; one pixel each so squashing only drops or doubles whole lines.
    for y in range(4, h - 4, 8):
        canvas.hline(1, w - 2, y, "darkbrown")
    canvas.hline(0, w - 1, 0, "red")  # edge meeting the display catches the light
    canvas.vline(0, 1, h - 1, "red")
    canvas.vline(w - 1, 1, h - 1, "darkbrown")
    canvas.hline(1, w - 1, h - 1, "darkbrown")
    _rainbow_badge(canvas, w - 3, h - 2, 6)
    return canvas
