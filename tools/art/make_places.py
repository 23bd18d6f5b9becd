#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes data/scenes/places.json: the doors on the wide land into the places sketched in
world_layouts_places, and the people, shops, chests, fights, puzzles, stairs and ways out inside them
(listed in places_content).

Usage: make_places.py [--out FILE]

The same input always gives a byte-identical file.
"""

import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders

import places_content
from canvas import write_scene_main
from make_puzzle_levels import obj
from palette import REPO_ROOT
from places_build import STAIRS_DOWN, centre, portal

OUT = REPO_ROOT / "data" / "scenes" / "places.json"


def entrances():
    """The doors on the wide land, each carrying the party to the place's arrival marker."""
    return {"name": "Entrances", "children": [
        portal(f"{level} entrance", [x, y, 0], banner, text, f"{level} arrival", level, vignette=STAIRS_DOWN)
        for level, (x, y), _outside, banner, text in places_content.ENTRANCES]}


def markers():
    outside = [obj(f"Outside {level}", [x, y, 0]) for level, _door, (x, y), _b, _t in places_content.ENTRANCES]
    inside = [obj(name, centre(level, *cell)) for name, level, cell in places_content.MARKERS]
    return {"name": "Markers", "children": outside + inside}


def scene():
    places = [{"name": level, "children": things} for level, things in places_content.places().items()]
    return {"objects": [{"name": "Places", "children": [entrances(), markers(), *places]}]}


def main(argv=None):
    return write_scene_main(argv, "Write the scene of the places behind the land's doors.", OUT, scene)


if __name__ == "__main__":
    sys.exit(main())
