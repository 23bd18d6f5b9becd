#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the spoils of the victory screen into data/art/victory/: the open chest and the gold heap.

Usage: make_victory_art.py [--out DIR] [--palette FILE]

The same input always gives byte-identical files; running it again overwrites hand edits of them.
"""

import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders

import art_victory
import picture_cli


def main(argv=None):
    return picture_cli.run(__doc__.splitlines()[0], art_victory.pictures, argv)


if __name__ == "__main__":
    sys.exit(main())
