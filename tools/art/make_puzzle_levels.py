#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes data/scenes/puzzles.json: the mechanisms, treasure, ways in and out and the boulder's keeper
of the two levels below the old dungeon halls (sketched in world_layouts_puzzles).

Usage: make_puzzle_levels.py [--out FILE]

Places are given as sketch cells (column, row from the top) of their level and turned into scene
positions here, so that the sketch and the scene cannot drift apart. The same input always gives a
byte-identical file.
"""

import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders

from canvas import write_scene_main
from palette import REPO_ROOT

OUT = REPO_ROOT / "data" / "scenes" / "puzzles.json"
ART = "art/puzzles/"
CHEST = "art/encounters/iron_chest.png"
VIGNETTE = "art/vignettes/dungeon.png"
# The top-left scene corner of each level, as its map's TopLeft marker in world.json says.
LEVELS = {"Crypt": (400, 220), "Vault": (430, 220)}
MAPS = "/World/Maps/"
ROOT = "/Puzzles/"


def centre(level, col, row):
    left, top = LEVELS[level]
    return [left + col + 0.5, top - 1 - row + 0.5, 0]


def corner(level, col, row):
    left, top = LEVELS[level]
    return [left + col, top - 1 - row, 0]


def obj(name, position, *components, children=None, active=True):
    made = {"name": name}
    if not active:
        made["active"] = False
    made["position"] = position
    made["components"] = list(components)
    if children:
        made["children"] = children
    return made


def sprite(picture, order=4):
    return {"type": "SpriteRenderer", "sprite": picture, "sortingOrder": order}


TRIGGER = {"type": "TriggerArea"}


def tile_switch(name, level, col, row, off, on, default=False):
    return obj(name, centre(level, col, row),
               {"type": "EncounterTileSwitch", "defaultState": default, "tileOff": off, "tileOn": on})


def lever(name, level, col, row, actors, default=False, position=None):
    return obj(name, position or centre(level, col, row),
               {"type": "EncounterSwitch", "spriteSwitchOn": ART + "lever_on.png",
                "spriteSwitchOff": ART + "lever_off.png", "defaultState": default, "switched": default,
                "actorObject": actors},
               TRIGGER, sprite(ART + ("lever_on.png" if default else "lever_off.png")))


def treasure(name, level, col, row, text, gold, items):
    return obj(name, centre(level, col, row),
               {"type": "EncounterTreasure", "text": text, "gold": gold, "items": items, "lootSprite": CHEST,
                "vignette": VIGNETTE, "explorationButton": "Open"},
               TRIGGER, sprite(CHEST))


def pad(name, level, col, row, target, new_map, damage=0):
    return obj(name, centre(level, col, row),
               {"type": "EncounterTeleport", "target": ROOT + "Markers/" + target, "newMap": MAPS + new_map,
                "showMagic": True, "damage": damage, "teleportSound": "summon"},
               TRIGGER, sprite(ART + "teleport_pad.png", 3))


def spikes(name, col, row):
    return obj(name, centre("Crypt", col, row), {"type": "EncounterDamage", "damage": 2}, TRIGGER,
               sprite(ART + "spikes.png", 3))


def crypt():
    c = "Crypt"
    here = ROOT + "Crypt/"
    return {"name": "Crypt", "children": [
        obj("Crypt stairs up", centre(c, 2, 2),
            {"type": "EncounterPortal", "bannerText": "Stairs up",
             "text": "The stairs climb back to the old halls. Go up?", "target": ROOT + "Markers/Halls stairs",
             "newMap": MAPS + "Dungeon", "vingnette": "art/encounters/vignette_stairs_up.png"}, TRIGGER),
        tile_switch("Crypt door", c, 7, 3, "door_closed", "door_open"),
        lever("Crypt lever", c, 6, 2, [here + "Crypt door"]),
        tile_switch("Crypt niche wall", c, 9, 2, "dungeon_wall", "dungeon_floor"),
        obj("Crypt wire", centre(c, 9, 3),
            {"type": "EncounterTripwire", "showText": True, "vignette": VIGNETTE,
             "encounteredSprites": [ART + "tripwire.png"],
             "text": "Your foot catches a thin wire. Somewhere a counterweight drops, and a slab of the wall "
                     "grinds aside. Whoever set this wanted to be found. Or wanted company.",
             "actorObject": [here + "Crypt niche wall"]},
            TRIGGER, sprite(ART + "tripwire.png", 3)),
        treasure("Crypt niche", c, 9, 1, "Behind the slab sits a small box of tarnished coins and a vial "
                 "sealed with wax.", 40, ["/Items/Potions/Mana Potion", "/Items/Potions/Healing Potion"]),
        tile_switch("Crypt plate door", c, 13, 8, "door_closed", "door_open"),
        obj("Crypt plate", centre(c, 20, 5), {"type": "EncounterPressurePlate",
                                             "switchableObjects": [here + "Crypt plate door"]},
            TRIGGER, sprite(ART + "plate.png", 2)),
        {"name": "Blocks", "children": [
            obj("Crypt block", corner(c, 17, 5), {"type": "EncounterSokoban"},
                {"type": "TriggerArea", "offset": [0.5, 0.5]}, {"type": "TriggerBody"},
                children=[obj("Picture", [0.5, 0.5, 0], sprite(ART + "block.png", 5))]),
        ]},
        spikes("Crypt spikes north", 15, 13),
        spikes("Crypt spikes upper", 15, 14),
        spikes("Crypt spikes middle", 15, 15),
        spikes("Crypt spikes lower", 15, 16),
        obj("Crypt false wall", centre(c, 7, 15), {"type": "EncounterRemoveIfStepped"}, TRIGGER,
            sprite(ART + "illusory_wall.png", 5)),
        treasure("Crypt cache", c, 4, 15, "A cache behind a wall that was never there: someone's savings, "
                 "and a ring they thought worth hiding.", 60, ["/Items/Amulets/Ring of Strength"]),
        pad("Crypt pad", c, 18, 16, "Vault arrival", "Vault"),
    ]}


def vault():
    v = "Vault"
    here = ROOT + "Vault/"
    gates = here + "Vault gates/"
    return {"name": "Vault", "children": [
        pad("Vault pad home", v, 1, 17, "Crypt landing", "Crypt"),
        obj("Vault gates", [0, 0, 0],
            {"type": "EncounterBlackAndWhite", "magicEffect": "/CombatIcons/Magic",
             "whiteGate": gates + "White gate", "blackGate": gates + "Black gate",
             "tileGate": "door_open", "tileWall": "door_closed"},
            children=[
                obj("White gate", centre(v, 3, 8), sprite(ART + "gate_white.png", 5)),
                obj("Black gate", centre(v, 7, 8), sprite(ART + "gate_black.png", 5)),
                lever("Vault white lever", v, 1, 10, [here + "Vault gates"], default=True),
                lever("Vault black lever", v, 9, 10, [here + "Vault gates"]),
            ]),
        tile_switch("Vault hole top", v, 14, 5, "dungeon_wall", "dungeon_floor_cracked"),
        tile_switch("Vault hole bottom", v, 14, 7, "dungeon_wall", "dungeon_floor_cracked"),
        obj("Rubble top", centre(v, 14, 5), sprite(ART + "rubble.png", 3), active=False),
        obj("Rubble bottom", centre(v, 14, 7), sprite(ART + "rubble.png", 3), active=False),
        obj("Boulder corridor", centre(v, 10, 6),
            {"type": "EncounterGvozdenCorridor", "hole1": here + "Vault hole top",
             "hole2": here + "Vault hole bottom", "holeHiderTop": here + "Rubble top",
             "holeHiderBottom": here + "Rubble bottom", "combatEncounter": here + "Vault keeper",
             "spriteBoulder": ART + "boulder.png",
             "text": "A click underfoot, a rumble overhead. A boulder the size of a cart drops from the "
                     "ceiling and thunders past you down the corridor. It smashes through both walls at the "
                     "far end. In the dust something large stirs, annoyed."},
            TRIGGER),
        obj("Vault keeper", centre(v, 15, 9),
            {"type": "EncounterFixedCombatExtended", "music": "boss", "combatEncounter": ".", "canLeave": True,
             "defaultState": "inactive",
             "textNone": "The boulder woke the keeper of this place: a wraith in a crown of rust, and the "
                         "bones that still stand guard for it. It does not look like it wants to talk about "
                         "the door.",
             "textTalked": "The wraith is back at its post, its guards picked up and put together again. "
                           "Someone here is good at that.",
             "vignetteEnemySprites": ["art/creatures/hollow_wraith.png", "art/portraits/skeleton.png",
                                      "art/portraits/skeleton.png"]},
            {"type": "CombatEncounter",
             "enemiesFixed": [{"position": [3, 5], "creature": "/Creatures/Undead/Hollow Wraith"},
                              {"position": [2, 4], "creature": "/Creatures/Undead/Bone Guard"},
                              {"position": [4, 4], "creature": "/Creatures/Undead/Bone Guard"}],
             "gold": 150, "items": ["/Items/Weapons/Runed Blade"], "combatMap": "/Combat/Battlefields/Vault"},
            TRIGGER, sprite("art/creatures/hollow_wraith.png"), active=False),
        treasure("Vault hoard", v, 15, 2, "The hoard of the vault: coin by the sackful, a shirt of mithral "
                 "links and an amulet older than the town above. Worth every bruise.", 300,
                 ["/Items/Armour/Mithral Shirt", "/Items/Amulets/Amulet of the Ancients",
                  "/Items/Potions/Elixir of Life"]),
    ]}


def markers():
    return {"name": "Markers", "children": [
        obj("Halls stairs", [219.5, 3.5, 0]),
        obj("Crypt landing", centre("Crypt", 3, 2)),
        obj("Vault arrival", centre("Vault", 3, 15)),
    ]}


def halls():
    return {"name": "Halls", "children": [
        obj("Halls stairs down", [220.5, 3.5, 0],
            {"type": "EncounterPortal", "bannerText": "Stairs down",
             "text": "The fallen rock has been cleared from the stairs. Cold air breathes up from below. "
                     "Go down?", "target": ROOT + "Markers/Crypt landing", "newMap": MAPS + "Crypt",
             "vingnette": "art/encounters/vignette_stairs_up.png"}, TRIGGER),
    ]}


def scene():
    return {"objects": [{"name": "Puzzles", "children": [halls(), crypt(), vault(), markers()]}]}


def main(argv=None):
    return write_scene_main(argv, "Write the scene of the levels below the dungeon.", OUT, scene)


if __name__ == "__main__":
    sys.exit(main())
