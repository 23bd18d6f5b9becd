# SPDX-License-Identifier: MIT
"""The chests of the world's maps, written into each map's "treasure" object layer.

A chest is one Tiled object of class "EncounterTreasure, SpriteRenderer, TriggerArea" on its cell,
drawn on the map with the picture it also shows on the encounter screen. It is offered on button 4
("Open"), or opens the moment the party steps on it. A hidden chest has no picture on the map and
opens on contact: the reward for walking where no road leads. Items are catalogue templates named
by their scene path; the party gets copies.
"""

import json

TILE = 16
LAYER = "treasure"
CHEST_CLASS = "EncounterTreasure, SpriteRenderer, TriggerArea"
HIDDEN_CLASS = "EncounterTreasure, TriggerArea"
CHEST_ORDER = 4  # under ships (5) and the party (6), over the ground
OPEN_BUTTON = "Open"
WOODEN = "art/encounters/chest.png"
IRON = "art/encounters/iron_chest.png"


def _items(*paths):
    return ["/Items/" + path for path in paths]


OFFERED, IMMEDIATE, HIDDEN = "offered", "immediate", "hidden"

# name, cell (x, y) in the sketch (the country's in the overworld's), chest picture, vignette, kind, gold, items, text
TREASURES = {
    "town": [
        ("Cooper's yard", (10, 12), WOODEN, "art/vignettes/town.png", OFFERED, 12,
         _items("Potions/Healing Potion", "Weapons/Sling"),
         "Behind the cooper's house, under a heap of old barrel staves, sits a small chest that nobody "
         "has missed in years."),
    ],
    "country": [
        ("Broken cart", (98, 109), WOODEN, "art/vignettes/plains.png", OFFERED, 20,
         _items("Weapons/Short Sword", "Potions/Antidote"),
         "A cart lies broken by the road, its ox long gone. Under the seat a traveller's chest is "
         "still strapped tight."),
        ("Pine roots", (76, 115), WOODEN, "art/vignettes/forest.png", HIDDEN, 45,
         _items("Weapons/Short Bow", "Amulets/Lucky Charm", "Potions/Mana Potion"),
         "Between the roots of an old pine you stumble on a chest, moss-grown and half buried. "
         "Whoever hid it never came back."),
        ("Hill cairn", (110, 102), WOODEN, "art/vignettes/hills.png", OFFERED, 25,
         _items("Shields/Round Shield", "Hats/Wizard Hat"),
         "Stones are piled into a cairn on the hilltop. Beneath the top stone a chest has been tucked "
         "away from the rain."),
    ],
    "dungeon": [
        ("Guardroom chest", (2, 8), IRON, "art/vignettes/dungeon.png", OFFERED, 50,
         _items("Hats/Iron Helm", "Weapons/Hand Axe", "Potions/Healing Potion"),
         "An iron-bound chest stands against the wall of the old guardroom. The damp broke its lock "
         "long ago."),
        ("Forgotten hoard", (21, 13), IRON, "art/vignettes/dungeon.png", IMMEDIATE, 80,
         _items("Amulets/Amulet of Warding", "Magic/Wand of Sparks", "Armour/Studded Leather"),
         "At the end of the hall a heavy chest sits unlocked, as if waiting. Its lid swings up at "
         "your touch: a hoard left behind by whoever dug these halls."),
    ],
}


def _prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


def object_count(map_name):
    return len(TREASURES.get(map_name, []))


def _properties(picture, vignette, kind, gold, items, text):
    properties = [_prop("text", "string", text),
                  _prop("gold", "int", gold),
                  _prop("items", "string", json.dumps(items)),
                  _prop("lootSprite", "string", picture),
                  _prop("vignette", "string", vignette)]
    if kind == OFFERED:
        properties.append(_prop("explorationButton", "string", OPEN_BUTTON))
    else:
        properties.append(_prop("isImmediate", "bool", True))
    if kind != HIDDEN:
        properties += [_prop("SpriteRenderer.sprite", "string", picture),
                       _prop("SpriteRenderer.sortingOrder", "int", CHEST_ORDER)]
    return properties


def objects(map_name, ids):
    """The map's chests, numbered from `ids` in order."""
    out = []
    for object_id, (name, (x, y), picture, vignette, kind, gold, items, text) in zip(
            ids, TREASURES.get(map_name, [])):
        out.append({"id": object_id, "name": name, "type": HIDDEN_CLASS if kind == HIDDEN else CHEST_CLASS,
                    "x": x * TILE, "y": y * TILE, "width": TILE, "height": TILE, "rotation": 0,
                    "visible": True,
                    "properties": _properties(picture, vignette, kind, gold, items, text)})
    return out
