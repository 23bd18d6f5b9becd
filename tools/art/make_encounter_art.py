#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the encounters' pictures into data/art/encounters/: the people met on the map, the golden
gate, the chests, and the vignettes of the places where they are met.

Usage: make_encounter_art.py [--out DIR] [--palette FILE]

The same input always gives byte-identical files; running it again overwrites hand edits of them.
"""

import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders

import art_encounters
import picture_cli


def main(argv=None):
    return picture_cli.run(__doc__.splitlines()[0], art_encounters.pictures, argv)


if __name__ == "__main__":
    sys.exit(main())
