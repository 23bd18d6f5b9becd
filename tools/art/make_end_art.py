#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the pictures of the end of the adventure and of the codex into data/art/end/ and
data/art/codex/: the signpost on the map, the epilogue's vignettes and the codex's.

Usage: make_end_art.py [--out DIR] [--palette FILE]

The same input always gives byte-identical files; running it again overwrites hand edits of them.
"""

import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders

import art_end
import picture_cli


def main(argv=None):
    return picture_cli.run(__doc__.splitlines()[0], art_end.pictures, argv)


if __name__ == "__main__":
    sys.exit(main())
