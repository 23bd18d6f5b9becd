# SPDX-License-Identifier: MIT
"""Helpers for the 16 x 16 character maps of the figures (art_icons.KEY)."""


def band(top, *rows):
    """A full 16-row map holding `rows` from row `top` down, empty elsewhere."""
    empty = "." * 16
    return (empty,) * top + rows + (empty,) * (16 - top - len(rows))


def pole(top, head, column, bottom, colour="b"):
    """An overlay of a staff or spear: its `head` rows from row `top`, then a shaft of `colour` in
    `column` down to row `bottom`."""
    shaft = "." * column + colour + "." * (15 - column)
    return band(top, *head, *(shaft,) * (bottom - top - len(head) + 1))
