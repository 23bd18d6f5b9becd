#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the pictures of the country's quests into data/art/wild_quests/: their people, creatures and
quest items.

Usage: make_wild_quest_art.py [--out DIR] [--palette FILE]

The same input always gives byte-identical files; running it again overwrites hand edits of them.
"""

import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders

import art_wild_quests
import picture_cli


def main(argv=None):
    return picture_cli.run(__doc__.splitlines()[0], art_wild_quests.pictures, argv)


if __name__ == "__main__":
    sys.exit(main())
