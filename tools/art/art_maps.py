# SPDX-License-Identifier: MIT
"""Helpers for the 16 x 16 character maps of the figures (art_icons.KEY)."""


def band(top, *rows):
    """A full 16-row map holding `rows` from row `top` down, empty elsewhere."""
    empty = "." * 16
    return (empty,) * top + rows + (empty,) * (16 - top - len(rows))
