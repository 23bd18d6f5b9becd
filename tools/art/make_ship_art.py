#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the harbour's ships, their captain, the "for hire" sign and the harbour vignette into
data/art/ships/.

Usage: make_ship_art.py [--out DIR] [--palette FILE]

The same input always gives byte-identical files; running it again overwrites hand edits of them.
"""

import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders

import art_ships
import picture_cli


def main(argv=None):
    return picture_cli.run(__doc__.splitlines()[0], art_ships.pictures, argv)


if __name__ == "__main__":
    sys.exit(main())
