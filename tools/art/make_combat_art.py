#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the battlefields of the fights and writes their scene data.

Usage: make_combat_art.py [--out DIR] [--scene FILE] [--palette FILE] [--preview DIR]

Writes one picture per battlefield into data/art/combat/ (7 x 7 cells of 16 pixels) and replaces the
"Battlefields" object of data/scenes/combat.json with the battlefields' CombatMap records, all from the
plans in art_battlefields.py; the rest of the scene file is left as it is. The same input always gives
byte-identical files. To change a battlefield, edit its plan and run this script again.
"""

import argparse
import json
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders

from art_battlefields import BATTLEFIELDS, PLAYER_POSITIONS, draw
from canvas import write_text
from palette import DEFAULT_PALETTE, REPO_ROOT, PaletteError, load_palette

DEFAULT_OUT = REPO_ROOT / "data" / "art" / "combat"
DEFAULT_SCENE = REPO_ROOT / "data" / "scenes" / "combat.json"
OBJECT = "Battlefields"


class SceneError(Exception):
    pass


def record(field):
    """The CombatMap component of one battlefield, every field written out."""
    out = {"type": "CombatMap", "mapSprite": f"art/combat/{field.picture}.png",
           "walkable": list(field.walkable()), "blockers": [list(c) for c in field.blockers()],
           "playerPositions": [list(c) for c in PLAYER_POSITIONS], "enemyPositions": list(field.enemies)}
    if field.default:
        out["defaultMap"] = True
    return out


def block_text(indent):
    """The "Battlefields" object as it stands in the scene file, one field to a line."""
    pad = " " * indent
    lines = [pad + "{", f'{pad}  "name": "{OBJECT}",', f'{pad}  "children": [']
    for k, field in enumerate(BATTLEFIELDS):
        fields = [f"{json.dumps(name)}: {json.dumps(value)}" for name, value in record(field).items()]
        lines += [f"{pad}    {{", f'{pad}      "name": {json.dumps(field.name)},', f'{pad}      "components": [',
                  f"{pad}        {{"]
        lines += [f"{pad}          {text}" + ("," if i < len(fields) - 1 else "") for i, text in enumerate(fields)]
        lines += [f"{pad}        }}", f"{pad}      ]", f"{pad}    }}" + ("," if k < len(BATTLEFIELDS) - 1 else "")]
    lines += [f"{pad}  ]", pad + "}"]
    return "\n".join(lines)


def object_span(text):
    """Where the "Battlefields" object begins and ends in the scene text: the brace before its name and
    the brace that closes it, found by counting braces outside strings."""
    key = f'"name": "{OBJECT}"'
    at = text.find(key)
    if at < 0 or text.find(key, at + 1) >= 0:
        raise SceneError(f'expected exactly one object named "{OBJECT}"')
    start = text.rfind("{", 0, at)
    depth, in_string, escaped = 0, False, False
    for i in range(start, len(text)):
        ch = text[i]
        if in_string:
            if escaped:
                escaped = False
            elif ch == "\\":
                escaped = True
            elif ch == '"':
                in_string = False
            continue
        if ch == '"':
            in_string = True
        elif ch == "{":
            depth += 1
        elif ch == "}":
            depth -= 1
            if depth == 0:
                return start, i + 1
    raise SceneError(f'the object "{OBJECT}" is not closed')


def with_battlefields(text):
    """The scene text with its "Battlefields" object replaced by the current plans."""
    start, end = object_span(text)
    indent = start - (text.rfind("\n", 0, start) + 1)
    out = text[:start] + block_text(indent).lstrip() + text[end:]
    json.loads(out)  # the result must still be a scene file
    return out


def main(argv=None):
    parser = argparse.ArgumentParser(description="Draw the battlefields and write their scene data.")
    parser.add_argument("--out", default=str(DEFAULT_OUT), help="folder of the pictures")
    parser.add_argument("--scene", default=str(DEFAULT_SCENE), help="scene file holding the battlefields")
    parser.add_argument("--palette", default=str(DEFAULT_PALETTE), help="palette JSON file")
    parser.add_argument("--preview", help="also write 4x copies into this folder")
    args = parser.parse_args(argv)
    try:
        palette = load_palette(args.palette)
        scene = pathlib.Path(args.scene)
        text = with_battlefields(scene.read_text(encoding="utf-8"))
    except (PaletteError, SceneError, OSError, ValueError) as err:
        print(f"make_combat_art: {err}", file=sys.stderr)
        return 2
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    if args.preview:
        pathlib.Path(args.preview).mkdir(parents=True, exist_ok=True)
    for field in BATTLEFIELDS:
        picture = draw(field)
        picture.save(out / f"{field.picture}.png", palette)
        if args.preview:
            picture.enlarged(4).save(pathlib.Path(args.preview) / f"{field.picture}.png", palette)
    write_text(scene, text)
    print(f"wrote {len(BATTLEFIELDS)} battlefields into {out} and {scene}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
