#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the rules' scene files in data/scenes/rules/: the item catalogue, the spells, the class
templates and portraits, the cast of adventurers, and the combat markers. The pictures
they name are drawn by make_rules_art.py; the creatures are make_creature_scenes.py's.

Usage: make_rules_scenes.py [--out DIR]

The output is deterministic. The JSON files are the real content: designers may edit them directly
afterwards; running this script again overwrites such edits.
"""

import argparse
import json
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders

import rules_cast as cast
from monster_spells import MONSTER_SPELLS
from palette import REPO_ROOT
from rules_catalogue import ITEMS, QUEST_ITEMS, SPECIAL_ITEMS, SPELLS

DEFAULT_OUT = REPO_ROOT / "data" / "scenes" / "rules"

# Far from the maps, so nothing authored here is ever in view.
STORE = {
    "Items": [-200, -200, 0], "Spells": [-200, -204, 0], "Templates": [-200, -208, 0],
    "Portraits": [-200, -212, 0], "Characters": [-200, -216, 0],
}


def art(path):
    return f"art/{path}.png"


def obj(name, components=(), children=(), **extra):
    out = {"name": name}
    out.update(extra)
    if components:
        out["components"] = list(components)
    if children:
        out["children"] = list(children)
    return out


def in_folders(entries):
    """(folder, object) pairs as folder objects, folders in first-seen order."""
    grouped = {}
    for folder, entry in entries:
        grouped.setdefault(folder, []).append(entry)
    return [obj(folder, children=children) for folder, children in grouped.items()]


def spell_ref(name):
    return f"/Spells/{name}"


def item_ref(name):
    for folder, item, *_ in ITEMS + SPECIAL_ITEMS:
        if item == name:
            return f"/Items/{folder}/{item}"
    raise KeyError(name)


def item_object(kind, folder, name, wearable, level, picture, groups, classes, value, fields):
    component = {"type": kind, "itemName": name, "itemType": wearable, "sprite": art(f"icons/{picture}"),
                 "level": level, "baseValue": value, "groups": list(groups), "isUsableBy": list(classes)}
    for key, val in fields.items():
        if key == "projectileSprite":
            val = art(f"icons/{val}")
        elif key in ("spell", "combatSpell", "hitSpell"):
            val = spell_ref(val)
        component[key] = val
    return folder, obj(name, [component])


def items_scene():
    entries = [item_object("Item", *entry) for entry in ITEMS]
    for folder, name, kind, *rest in SPECIAL_ITEMS:
        entries.append(item_object(kind, folder, name, "None", *rest))
    for name, picture, text, classes in QUEST_ITEMS:
        folder, entry = item_object("Item", "Quest", name, "None", 1, "", (), classes, 0,
                                    {"quest": True, "rarity": 0, "flavorText": text})
        component = entry["components"][0]
        component["sprite"] = art(picture)
        if not classes:
            del component["isUsableBy"]
        entries.append((folder, entry))
    return [obj("Items", [{"type": "ItemManager"}], in_folders(entries), position=STORE["Items"])]


def spell_object(row):
    name, kind, spell_type, target, effect, level, points, low, high, modify, value, fast, picture, extra = row
    component = {"type": kind, "spellName": name, "level": level, "spellPoints": points, "minAmount": low,
                 "maxAmount": high, "spellType": spell_type, "target": target, "modifyAmount": modify,
                 "sprite": art(f"icons/{picture}"), "isFast": fast, "value": value}
    if effect:
        component["effect"] = effect
    component.update(extra)
    return obj(name, [component])


def spells_scene():
    children = [spell_object(row) for row in SPELLS]
    # The monsters' own spells last, in a group of their own.
    children.append(obj("Monster", children=[spell_object(row) for row in MONSTER_SPELLS]))
    return [obj("Spells", children=children, position=STORE["Spells"])]


def templates():
    children = []
    for name, cls, job, text, bonuses, picture, spells, items in cast.TEMPLATES:
        component = {"type": "CharacterTemplate", "characterClass": cls, "job": job, "desctiption": text,
                     **bonuses, "sprite": art(picture), "spells": [spell_ref(s) for s in spells],
                     "startingItems": [item_ref(i) for i in items]}
        children.append(obj(name, [component]))
    return obj("Templates", children=children, position=STORE["Templates"])


def portraits():
    sets = []
    for set_name, cls, best in cast.PORTRAIT_SETS:
        faces = [obj(f"{cls.capitalize()} {label}",
                     [{"type": "CharacterSprite", "sprite": art(f"portraits/{cls}_{picture}"), "male": male,
                       "black": black}])
                 for label, picture, male, black in cast.APPEARANCES]
        sets.append(obj(set_name, [{"type": "CharacterSpriteSet", "characterClass": cls, "bestAttribute": best}],
                        faces))
    return obj("Portraits", children=sets, position=STORE["Portraits"])


def character(entry):
    (name, kind, shown, cls, job, picture, male, black, (strength, accuracy, toughness, awareness), hp, sp,
     spells, abilities, home, inspired_by, inn_text, worn, other, extra) = entry
    # A companion staying at an inn on a map gets his home from that inn's patrons when the scene loads.
    # One whose home is given as a scene path keeps it as it stands.
    home_path = home if home and home.startswith("/") else None
    component = {"type": kind, "sprite": art(f"portraits/{picture}"), "hpFull": hp, "hpActual": hp,
                 "spells": [spell_ref(s) for s in spells], "home": home_path,
                 "characterClass": cls, "characterTemplate": f"/Templates/{job}", "characterName": shown,
                 "isMale": male, "isBlack": black, "attributeStrength": strength, "attributeAccuracy": accuracy,
                 "attributeToughness": toughness, "attributeAwareness": awareness, "spFull": sp,
                 "spActual": sp, "innText": inn_text, "abilities": abilities,
                 "inspiredBy": [f"/Characters/{c}" for c in inspired_by], **extra}
    components = [component]
    if name != "Player":
        components.append({"type": "CharacterResetter"})
    # The figure on the battlefield; the fight gives it the character's picture.
    components.append({"type": "SpriteRenderer"})
    if worn is not None:
        components.append({"type": "DefaultItem", "EquippedItems": [item_ref(i) for i in worn],
                           "OtherItems": [item_ref(i) for i in other]})
    return obj(name, components)


def roster():
    manager = {"type": "CharacterManager", "characterSpritesParent": "/Portraits",
               "characterTemplatesParent": "/Templates", "spellsParent": "/Spells"}
    return obj("Characters", [manager], [character(c) for c in cast.CHARACTERS], position=STORE["Characters"])


def combat_icons():
    markers = [("Hit", "icon_hit", 85), ("Miss", "icon_miss", 85), ("Area", "icon_area", 5),
               ("Magic", "icon_magic", 85), ("Poison", "icon_poison", 85)]
    children = [obj(name, [{"type": "SpriteRenderer", "sprite": art(f"icons/{picture}"), "sortingOrder": order}],
                    active=False)
                for name, picture, order in markers]
    return obj("CombatIcons", children=children)


SCENES = {
    "items.json": items_scene,
    "spells.json": spells_scene,
    "characters.json": lambda: [templates(), portraits(), roster()],
    "combat_icons.json": lambda: [combat_icons()],
}


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path, default=DEFAULT_OUT)
    args = parser.parse_args(argv)
    args.out.mkdir(parents=True, exist_ok=True)
    for name, build in SCENES.items():
        text = json.dumps({"objects": build()}, indent=2, ensure_ascii=False)
        (args.out / name).write_text(text + "\n", encoding="utf-8")
    print(f"wrote {len(SCENES)} scene files to {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
