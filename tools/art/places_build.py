# SPDX-License-Identifier: MIT
"""The pieces the places are built from: where each map lies, and the scene objects of its portals,
people, shops, chests, fights and puzzles, placed by sketch cell (column, row from the top)."""

import json

from make_puzzle_levels import TRIGGER, obj, sprite
from palette import REPO_ROOT

ROOT = "/Places/"
MAPS = "/World/Maps/"
OVERWORLD = "Country"
ENC = "art/encounters/"
CREATURE_SCENE = REPO_ROOT / "data" / "scenes" / "creatures.json"
PUZZLES = "art/puzzles/"
STAIRS_UP = ENC + "vignette_stairs_up.png"
STAIRS_DOWN = ENC + "vignette_stairs_down.png"
# Where monsters of a fixed fight stand on its battlefield, in the order they are listed.
ENEMY_CELLS = ([3, 5], [2, 5], [4, 5], [3, 6], [2, 4], [4, 4])

# Scene name of each map, its sketch, the scene cell of its top-left corner and how the map behaves.
# The rectangles lie east of everything else in the world (x >= 800).
LEVELS = {
    "Bramblegate": ("bramblegate", (800, 26), dict(music="village")),
    "Frog lair": ("frog_lair", (840, 20), dict(occlusion=True, music="cave")),
    "Pirate cove": ("pirate_cove", (880, 20), dict(occlusion=True, music="cave")),
    "Monastery": ("monastery", (920, 22), dict(music="village")),
    "Monastery cellar": ("monastery_cellar", (960, 14), dict(occlusion=True, music="dungeon")),
    "Warren": ("warren", (1000, 20), dict(occlusion=True, music="cave")),
    "Warren deep": ("warren_deep", (1040, 20), dict(occlusion=True, music="cave")),
    "Barrow": ("barrow", (1080, 20), dict(dark=True, occlusion=True, music="dungeon")),
    "Barrow deep": ("barrow_deep", (1120, 20), dict(dark=True, occlusion=True, music="dungeon")),
    "Giants' hall": ("giants_hall", (1160, 22), dict(occlusion=True, music="cave")),
    "Dragon cave": ("dragon_cave", (1200, 20), dict(dark=True, occlusion=True, music="cave")),
    "Dragon deep": ("dragon_deep", (1240, 22), dict(dark=True, occlusion=True, music="cave")),
}


def centre(level, col, row):
    _, (left, top), _ = LEVELS[level]
    return [left + col + 0.5, top - 1 - row + 0.5, 0]


def corner(level, col, row):
    _, (left, top), _ = LEVELS[level]
    return [left + col, top - 1 - row, 0]


def marker_path(name):
    return ROOT + "Markers/" + name


def portal(name, at, banner, text, target, new_map, vignette=STAIRS_UP):
    return obj(name, at, {"type": "EncounterPortal", "bannerText": banner, "text": text,
                          "target": marker_path(target), "newMap": MAPS + new_map, "vingnette": vignette},
               TRIGGER)


def npc(name, level, cell, picture, vignette, first, later):
    return obj(name, centre(level, *cell),
               {"type": "EncounterNPCSimple", "spriteNPC": picture, "spriteVignette": vignette,
                "textInStateNone": first, "textInStateTalked": later},
               TRIGGER, sprite(picture))


def chest(name, level, cell, text, gold, items, vignette, hidden=False, picture=ENC + "chest.png"):
    found = {"type": "EncounterTreasure", "text": text, "gold": gold, "items": ["/Items/" + i for i in items],
             "lootSprite": picture, "vignette": vignette}
    if hidden:
        return obj(name, centre(level, *cell), {**found, "isImmediate": True}, TRIGGER)
    return obj(name, centre(level, *cell), {**found, "explorationButton": "Open"}, TRIGGER, sprite(picture))


def fight(name, level, cell, text, enemies, gold, items, battlefield, vignette, music=None):
    """A fixed fight: `enemies` are creature paths under /Creatures/, standing on ENEMY_CELLS in order.
    `music` names the fight's own tune (a lair's lord gets "boss"); without it the usual combat tune plays."""
    pictures = [picture_of(e) for e in enemies]
    tune = {"music": music} if music else {}
    return obj(name, centre(level, *cell),
               {"type": "EncounterFixedCombat", **tune, "combatEncounter": ".", "text": text, "canLeave": True,
                "vignette": vignette, "vignetteEnemySprites": pictures[:3]},
               {"type": "CombatEncounter",
                "enemiesFixed": [{"position": cell_, "creature": "/Creatures/" + e}
                                 for cell_, e in zip(ENEMY_CELLS, enemies)],
                "gold": gold, "items": ["/Items/" + i for i in items],
                "combatMap": "/Combat/Battlefields/" + battlefield},
               TRIGGER, sprite(pictures[0]))


def shop(name, level, cell, shop_level, groups, keeper, vignette):
    return obj(name, centre(level, *cell),
               {"type": "EncounterShop", "shopName": name, "level": shop_level, "groups": groups,
                "shopkeeperSprite": keeper, "vignette": vignette, "map": MAPS + level},
               TRIGGER, sprite(ENC + "sign_shop.png"))


def inn(name, level, cell, shown, patrons, empty):
    """An inn where companions stay: `patrons` are roster names; the inn becomes their home."""
    return obj(name, centre(level, *cell),
               {"type": "EncounterInn", "innName": shown, "vignette": ENC + "vignette_inn.png",
                "patrons": ["/Characters/" + p for p in patrons], "textIfEmpty": empty},
               TRIGGER, sprite(ENC + "sign_inn.png"))


def shrine(name, level, cell, tribute, priest):
    return obj(name, centre(level, *cell),
               {"type": "EncounterShrine", "vignetteSprite": ENC + "vignette_shrine.png", "priestSprite": priest,
                "tribute": tribute},
               TRIGGER, sprite(ENC + "sign_shrine.png"))


def message(name, level, cell, button, text, *, vignette, figures=(), gold=0, items=(), once=True, rest=False):
    """A message offered on button 4: a night at an inn (rest) or a find that is made once."""
    made = {"type": "EncounterOK", "explorationButton": button, "isImmediate": False, "text": text,
            "vignette": vignette, "encounteredSprites": list(figures), "rewardGold": gold,
            "rewardItems": ["/Items/" + i for i in items], "deactivateAfterTrigger": once}
    if rest:
        made.update(addDay=True, heal=True, restore=True)
    return obj(name, centre(level, *cell), made, TRIGGER)


def tile_switch(name, level, cell, off, on):
    return obj(name, centre(level, *cell),
               {"type": "EncounterTileSwitch", "defaultState": False, "tileOff": off, "tileOn": on})


def lever(name, level, cell, actors):
    return obj(name, centre(level, *cell),
               {"type": "EncounterSwitch", "spriteSwitchOn": PUZZLES + "lever_on.png",
                "spriteSwitchOff": PUZZLES + "lever_off.png", "defaultState": False, "switched": False,
                "actorObject": actors},
               TRIGGER, sprite(PUZZLES + "lever_off.png"))


def spikes(name, level, cell, damage):
    return obj(name, centre(level, *cell), {"type": "EncounterDamage", "damage": damage}, TRIGGER,
               sprite(PUZZLES + "spikes.png", 3))




def _creature_pictures():
    pictures = {}

    def walk(node, path):
        path = path + "/" + node["name"]
        for component in node.get("components", []):
            if "creatureName" in component:
                pictures[path] = component["sprite"]
        for child in node.get("children", []):
            walk(child, path)

    for node in json.loads(CREATURE_SCENE.read_text(encoding="utf-8"))["objects"]:
        walk(node, "")
    return pictures


def picture_of(creature):
    """The picture of a creature of the catalogue, given by its path under /Creatures/."""
    return _creature_pictures()["/Creatures/" + creature]


def block(name, level, cell):
    return {"name": "Blocks", "children": [
        obj(name, corner(level, *cell), {"type": "EncounterSokoban"}, {"type": "TriggerArea", "offset": [0.5, 0.5]},
            {"type": "TriggerBody"}, children=[obj("Picture", [0.5, 0.5, 0], sprite(PUZZLES + "block.png", 5))])]}


def plate(name, level, cell, switched):
    return obj(name, centre(level, *cell), {"type": "EncounterPressurePlate", "switchableObjects": switched},
               TRIGGER, sprite(PUZZLES + "plate.png", 2))


def false_wall(name, level, cell):
    return obj(name, centre(level, *cell), {"type": "EncounterRemoveIfStepped"}, TRIGGER,
               sprite(PUZZLES + "illusory_wall.png", 5))


def pad(name, level, cell, target, new_map):
    return obj(name, centre(level, *cell),
               {"type": "EncounterTeleport", "target": marker_path(target), "newMap": MAPS + new_map,
                "showMagic": True, "teleportSound": "summon"},
               TRIGGER, sprite(PUZZLES + "teleport_pad.png", 3))


def stairs(name, level, cell, banner, text, target, new_map, down=False):
    return portal(name, centre(level, *cell), banner, text, target, new_map,
                  vignette=STAIRS_DOWN if down else STAIRS_UP)
