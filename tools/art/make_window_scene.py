#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Lays out the text-window screen and writes it as the scene file data/scenes/windows.json.

Usage: make_window_scene.py [--out FILE]

Everything sits on the screen's text grid: 34 columns by 36 rows of 0.25 units inside the display
(x -4.25..4.25, y -4.25..4.75 around the console's origin), 4 art pixels per cell. The JSON is the
real asset and may be edited by hand afterwards; re-running this script overwrites such edits.
"""

import argparse
import json
import pathlib
import sys

sys.dont_write_bytecode = True

import art_windows
from palette import REPO_ROOT

DEFAULT_OUT = REPO_ROOT / "data" / "scenes" / "windows.json"
ART = "art/windows/"
SCREEN_POSITION = [-100, 0, 0]  # away from the maps, the console is moved here to show it

LEFT, TOP, CELL_UNITS, PX_UNITS = -4.25, 4.75, 0.25, 1 / 16
LIST_LINES = 10
SHADOW_OFFSET = 0.03125  # two frame pixels down and right


def cell_box(col, row, cols, rows):
    """Centre and size, in units, of a block of text cells."""
    centre = [LEFT + CELL_UNITS * (col + cols / 2), TOP - CELL_UNITS * (row + rows / 2), 0]
    return centre, [cols * CELL_UNITS, rows * CELL_UNITS]


def px_centre(x, y, w, h):
    """Centre, in units, of a rectangle given in art pixels from the screen's top-left corner."""
    return [LEFT + (x + w / 2) * PX_UNITS, TOP - (y + h / 2) * PX_UNITS, 0]


def obj(name, position=None, components=(), children=(), active=True):
    node = {"name": name}
    if not active:
        node["active"] = False
    if position is not None:
        node["position"] = [round(v, 5) for v in position]
    if components:
        node["components"] = list(components)
    if children:
        node["children"] = list(children)
    return node


def sprite(file, order, flip=False):
    """A renderer; without a file it waits for the windows to give it a picture."""
    renderer = {"type": "SpriteRenderer", "sortingOrder": order}
    if file:
        renderer["sprite"] = ART + file
    if flip:
        renderer["flipX"] = True
    return renderer


def label(size, order, colour="#ffffff", align="left", valign="top", scale=1, rich=True, text=""):
    component = {"type": "TextLabel", "text": text, "color": colour, "boxSize": size, "alignment": align,
                 "verticalAlignment": valign, "sortingOrder": order}
    if scale != 1:
        component["fontScale"] = scale
    if not rich:
        component["richText"] = False
    return component


def shadowed(name, position, size, order=20, align="left", valign="top", scale=1, text="", colour="#ffffff"):
    """A text over its dark copy: the TextWithShadow pair every window text is made of."""
    offset = SHADOW_OFFSET * scale
    return obj(name, position, [{"type": "TextWithShadow", "text": "Text", "textShadow": "Shadow"}], [
        obj("Shadow", [offset, -offset, 0],
            [label(size, order, "#000000", align, valign, scale, rich=False, text=text)]),
        obj("Text", None, [label(size, order + 1, colour, align, valign, scale, text=text)]),
    ])


def text_cells(name, col, row, cols, rows, **style):
    centre, size = cell_box(col, row, cols, rows)
    return shadowed(name, centre, size, **style)


# Cast slots stand on the vignette's ground: the party on the left facing right, figures on the right.
CAST_X = [13, 30, 47, 70, 87, 104, 121]
CAST_Y = 41


def vignette_nodes():
    nodes = [
        obj("VignetteFrame", px_centre(0, 0, 136, 56), [sprite("vignette_frame.png", 1)]),
        obj("Vignette", px_centre(4, 4, 128, 48), [sprite(None, 2)]),
    ]
    for slot, x in enumerate(CAST_X):
        nodes.append(obj(f"Cast{slot}", px_centre(x - 8, CAST_Y - 8, 16, 16), [sprite(None, 5, flip=slot < 3)]))
    nodes.append(obj("StatusBox", px_centre(80, 0, 56, 12), [sprite("status_box.png", 3)]))
    nodes.append(text_cells("StatusText", 21, 1, 12, 1))
    return nodes


def cursor_nodes():
    def cursor(name, file, order):
        return obj(name, px_centre(CAST_X[2] - 8, CAST_Y - 8, 16, 16),
                   [sprite(file, order), {"type": "BlinkAnimation", "period": 0.6}, {"type": "Cursor"}],
                   active=False)
    return [cursor("SelectionCursor", "cursor_select.png", 8), cursor("TargetingCursor", "cursor_target.png", 9)]


SLOTS = ["Weapon", "Shield", "Hat", "Armor", "Amulet"]
EMPTY = ["empty_weapon.png", "empty_shield.png", "empty_hat.png", "empty_armour.png", "empty_amulet.png"]


def main_window_nodes():
    nodes = [obj("MainWindow", px_centre(0, 56, 136, 88), [sprite("main_window.png", 1)]),
             text_cells("MainText", 1, 15, 32, 20),
             text_cells("InfoText", 1, 19, 32, 16)]
    for k, slot in enumerate(SLOTS):
        row = 15 + 4 * k
        nodes.append(obj(f"{slot}Icon", px_centre(4, row * 4, 16, 16), [sprite(None, 5)]))
        nodes.append(text_cells(f"{slot}Label", 6, row, 27, 4, valign="middle"))
    for line in range(LIST_LINES):
        nodes.append(text_cells(f"Line{line}", 1, 15 + line, 26, 1))
    nodes.append(obj("SelectedItemIcon", px_centre(112, 62, 16, 16), [sprite(None, 5)]))
    return nodes


def compare_nodes():
    centre = px_centre(52, 100, 80, 40)
    text_centre, text_size = cell_box(14, 26, 18, 8)
    relative = [text_centre[0] - centre[0], text_centre[1] - centre[1], 0]
    window = obj("CompareWindow", centre, [sprite("compare_box.png", 24)],
                 [shadowed("Text", relative, text_size, order=25)])
    return [window, obj("CompareWindowTop", centre)]


LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ-'"


def letter_nodes():
    letters = []
    for i, letter in enumerate(LETTERS):
        column, row = i % 7, i // 7
        letters.append(shadowed(f"Letter{i:02d}", [-3 + column, -0.5 - row, 0], [0.5, 0.5], align="center",
                                valign="middle", scale=2, text=letter))
    return [obj("Letters", [0, 0, 0], children=letters)]


FIELD_PX = (4, 84)
STRIP_PX = (68, 100)


def caption(position, size, text):
    return obj("Caption", position, children=[
        obj("Shadow", [SHADOW_OFFSET, -SHADOW_OFFSET, 0], [label(size, 20, "#000000", rich=False, text=text)]),
        obj("Text", None, [label(size, 21, "#aeaeae", text=text)]),
    ])


def formation_nodes():
    fw, fh = art_windows.FORMATION_SIZE
    field_centre = px_centre(*FIELD_PX, fw, fh)
    places = []
    for p, (x, y) in enumerate(art_windows.FORMATION_PLACES):
        centre = px_centre(FIELD_PX[0] + x - 8, FIELD_PX[1] + y - 8, 16, 16)
        relative = [centre[0] - field_centre[0], centre[1] - field_centre[1], 0]
        turn = shadowed("Turn", [-0.34375, 0.34375, 0], [0.25, 0.25], colour="#d1e17c")
        places.append(obj(f"Place{p}", relative, [sprite(None, 5)], [turn]))
    cap_centre, cap_size = cell_box(1, 20, 16, 1)
    field_caption = caption([cap_centre[0] - field_centre[0], cap_centre[1] - field_centre[1], 0], cap_size,
                            "Formation")
    field = obj("FormationField", field_centre, [sprite("formation_field.png", 4)], [field_caption] + places)

    sw, sh = art_windows.TURN_STRIP_SIZE
    strip_centre = px_centre(*STRIP_PX, sw, sh)
    turns = []
    for t, (x, y) in enumerate(art_windows.TURN_SLOTS):
        centre = px_centre(STRIP_PX[0] + x - 8, STRIP_PX[1] + y - 8, 16, 16)
        turns.append(obj(f"Turn{t}", [centre[0] - strip_centre[0], centre[1] - strip_centre[1], 0],
                         [sprite(None, 5, flip=True)]))
    cap_centre, cap_size = cell_box(17, 24, 16, 1)
    strip_caption = caption([cap_centre[0] - strip_centre[0], cap_centre[1] - strip_centre[1], 0], cap_size,
                            "Turn order")
    strip = obj("TurnOrderStrip", strip_centre, [sprite("turn_order_strip.png", 4)], [strip_caption] + turns)
    return [field, strip]


def overview_nodes():
    nodes = []
    for k in range(3):
        nodes.append(obj(f"OverviewPortrait{k}", px_centre(4, (15 + 6 * k) * 4, 16, 16), [sprite(None, 5, flip=True)]))
        nodes.append(text_cells(f"Overview{k}", 1, 17 + 6 * k, 32, 4))
    return nodes


def manager():
    component = {
        "type": "ViewWindowManager",
        "text": "MainText",
        "textGoldBackground": "StatusBox",
        "textGold": "StatusText",
        "smallInfoText": "InfoText",
        "vignette": "Vignette",
        "vignetteCastSprites": [f"Cast{i}" for i in range(7)],
    }
    for slot, empty in zip(SLOTS, EMPTY):
        key = slot.lower()
        component[f"{key}Renderer"] = f"{slot}Icon"
        component[f"{key}Text"] = f"{slot}Label"
        component[f"{key}EmptySprite"] = ART + empty
    component.update({
        "inventoryItems": [f"Line{i}" for i in range(LIST_LINES)],
        "inventorySelectedItem": "SelectedItemIcon",
        "letterParentObject": "Letters",
        "formationTurnOrder": [f"FormationField/Place{p}/Turn" for p in range(6)],
        "turnOrderSpriteRenderer": "TurnOrderStrip",
        "turnOrderCharacterSpriteRenderers": [f"TurnOrderStrip/Turn{t}" for t in range(3)],
        "formationSpriteRenderer": "FormationField",
        "formationCharacterSpriteRenderers": [f"FormationField/Place{p}" for p in range(6)],
        "partyOverviewMembers": [f"Overview{k}" for k in range(3)],
        "partyOverviewPortraitMembers": [f"OverviewPortrait{k}" for k in range(3)],
        "compareWindowText": "CompareWindow/Text",
        "compareWindow": "CompareWindow",
        "compareWindowPositionTop": "CompareWindowTop",
    })
    return component


def views():
    return obj("WindowViews", children=[
        obj("AlertView", components=[{"type": "AlertView"}]),
    ])


def scene():
    children = (vignette_nodes() + main_window_nodes() + compare_nodes() + letter_nodes() + formation_nodes() +
                overview_nodes() + cursor_nodes())
    screen = obj("WindowScreen", SCREEN_POSITION, [manager()], children)
    return {"objects": [screen, views()]}


def main(argv=None):
    parser = argparse.ArgumentParser(description="Write the text-window screen's scene file.")
    parser.add_argument("--out", default=str(DEFAULT_OUT), help="scene file to write")
    args = parser.parse_args(argv)
    path = pathlib.Path(args.out)
    path.write_text(json.dumps(scene(), indent=2) + "\n", encoding="utf-8")
    print(f"wrote {path}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
