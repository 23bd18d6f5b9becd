# SPDX-License-Identifier: MIT
"""Things the player presses: key caps, the scanline slide switch and the exit dialog."""

from canvas import Canvas

KEY_W, KEY_H = 44, 28
FACE_H = 24  # outline plus top face; the rest of a raised key is its front side
SIDE_H = KEY_H - FACE_H - 1


def _key_face(canvas, top, face, edge=None):
    """Outlined top face starting at row `top`, its top and left edges drawn in `edge` if given."""
    canvas.rect(0, top, KEY_W, FACE_H + 1, "black")
    canvas.rect(1, top + 1, KEY_W - 2, FACE_H - 1, face)
    if edge:
        canvas.hline(1, KEY_W - 3, top + 1, edge)
        canvas.vline(1, top + 1, top + FACE_H - 2, edge)
    canvas.round_corners(0, top, KEY_W, FACE_H + 1)


def button_up():
    canvas = Canvas(KEY_W, KEY_H)
    _key_face(canvas, 0, "darkgray", "gray")
    canvas.set(1, 1, "lightgray")  # a glint where the light hits the rim
    # Front side of the key, in the face's own shadow; it merges with the outline below it.
    canvas.rect(0, FACE_H, KEY_W, SIDE_H + 1, "black")
    canvas.round_corners(0, 0, KEY_W, KEY_H)
    return canvas


def button_down():
    canvas = Canvas(KEY_W, KEY_H)
    # Pressed in: the rim's shadow falls on the face's top and left edges.
    _key_face(canvas, 2, "darkgray", "black")
    return canvas


def button_inactive():
    canvas = Canvas(KEY_W, KEY_H)
    _key_face(canvas, 0, "darkbrown")
    return canvas


SWITCH_W, SWITCH_H = 24, 12
_LED = ("green", "darkgreen", "darkgray")
_KNOB_X = (9, 13, 17)  # left, middle, right


def _switch_plate(canvas):
    canvas.rect(0, 0, SWITCH_W, SWITCH_H, "darkgray")
    canvas.bevel(0, 0, SWITCH_W, SWITCH_H, "gray", "black", "darkgray")
    canvas.round_corners(0, 0, SWITCH_W, SWITCH_H)
    # Slot the knob runs in.
    canvas.rect(8, 5, 14, 2, "black")
    canvas.hline(8, 21, 7, "gray")


def _knob(canvas, x):
    canvas.rect(x - 1, 2, 7, 8, "black")
    canvas.rect(x, 3, 5, 6, "lightgray")
    canvas.bevel(x, 3, 5, 6, "white", "gray")
    canvas.vline(x + 2, 4, 7, "darkgray")  # grip ridge


def _led(canvas, colour, lit):
    canvas.rect(2, 4, 4, 4, "black")
    canvas.rect(3, 5, 2, 2, colour)
    if lit:
        canvas.set(3, 5, "white")


def scanline_switch(state):
    canvas = Canvas(SWITCH_W, SWITCH_H)
    _switch_plate(canvas)
    _knob(canvas, _KNOB_X[state])
    _led(canvas, _LED[state], state == 0)
    return canvas


def exit_panel():
    w, h = 112, 64
    canvas = Canvas(w, h, "darkblue")
    canvas.frame(0, 0, w, h, "black")
    canvas.frame(1, 1, w - 2, h - 2, "lightblue")
    canvas.frame(3, 3, w - 6, h - 6, "lightblue")
    canvas.round_corners(0, 0, w, h)
    return canvas


EXIT_W, EXIT_H = 40, 16


def exit_button(pressed):
    canvas = Canvas(EXIT_W, EXIT_H, "blue")
    canvas.frame(0, 0, EXIT_W, EXIT_H, "black")
    light, dark = ("darkblue", "lightblue") if pressed else ("lightblue", "darkblue")
    canvas.bevel(1, 1, EXIT_W - 2, EXIT_H - 2, light, dark, "blue")
    canvas.round_corners(0, 0, EXIT_W, EXIT_H)
    return canvas


ICON_SIZES = (16, 32, 48, 64, 128, 256)


def console_icon(size=16):
    """The game's icon: the console in miniature, a lit screen above the nine keys, drawn at 16 x 16
    and enlarged by whole pixels to `size` (a multiple of 16)."""
    canvas = Canvas(16, 16)
    canvas.rect(1, 0, 14, 16, "black")
    canvas.rect(2, 1, 12, 14, "gray")
    canvas.bevel(2, 1, 12, 14, "lightgray", "darkgray")
    canvas.rect(3, 2, 10, 6, "black")
    canvas.rect(4, 3, 8, 4, "darkblue")
    canvas.hline(5, 9, 4, "yellow")
    canvas.hline(5, 7, 5, "lightblue")
    for row in range(3):
        for col in range(3):
            canvas.rect(4 + col * 3, 9 + row * 2, 2, 1, "white" if (row, col) == (1, 1) else "lightgray")
    return canvas if size == 16 else canvas.enlarged(size // 16)
