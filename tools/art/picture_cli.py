# SPDX-License-Identifier: MIT
"""The command line the picture generators share: draw every picture and write it in the palette."""

import argparse
import pathlib
import sys

from palette import DEFAULT_PALETTE, REPO_ROOT, PaletteError, load_palette

DEFAULT_OUT = REPO_ROOT / "data" / "art"


def run(description, pictures, argv=None):
    """Parses --out and --palette, writes pictures() (relative path -> canvas) and returns the exit code."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--out", type=pathlib.Path, default=DEFAULT_OUT)
    parser.add_argument("--palette", type=pathlib.Path, default=DEFAULT_PALETTE)
    args = parser.parse_args(argv)
    try:
        palette = load_palette(args.palette)
    except PaletteError as err:
        print(err, file=sys.stderr)
        return 1
    drawn = pictures()
    for relative, canvas in drawn.items():
        path = args.out / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        canvas.save(path, palette)
    print(f"wrote {len(drawn)} pictures below {args.out}")
    return 0
