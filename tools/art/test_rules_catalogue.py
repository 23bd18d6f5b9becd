# SPDX-License-Identifier: MIT
"""Tests for the item and spell catalogue and the shops that sell from it. Run with the other art tool
tests: PYTHONDONTWRITEBYTECODE=1 python3 -m unittest discover -s tools/art"""

import json
import unittest

import art_icons
import art_loot_icons
import creature_catalogue
import make_rules_scenes
import rules_cast
import world_services
from palette import REPO_ROOT
from rules_catalogue import ITEMS, QUEST_ITEMS, SPECIAL_ITEMS, SPELLS

LEVELS = range(1, 13)
# The groups monsters carry, and the groups shops sell from.
MONSTER_GROUPS = ("goblin", "outdoor", "water", "dungeon", "swamp", "demon", "monastery", "bandit", "goblinmonk",
                  "undead", "mushrooms", "snielgrad", "dragon", "cave", "frogman", "gillman", "aspis", "orc",
                  "evil", "giant", "pirate")
SHOP_GROUPS = ("weapon", "armour", "potion", "jewel", "misc", "def")
SHOP_TYPES = ("EncounterShop", "EncounterNiklos")


def drawable():
    """(name, level, icon, groups, value, fields) of every item a random draw may hand out more than once."""
    out = [(e[1], e[3], e[4], e[5], e[7], e[8]) for e in ITEMS]
    out += [(name, level, icon, groups, value, fields)
            for _, name, _, level, icon, groups, _, value, fields in SPECIAL_ITEMS if groups]
    return [entry for entry in out if not entry[5].get("legendary") and entry[5].get("rarity", 1000) > 0]


def item_count(level, groups):
    return sum(1 for _, lv, _, gs, _, _ in drawable() if lv == level and set(gs) & set(groups))


def has_item(level, groups):
    return item_count(level, groups) > 0


def shops():
    """(where, level, groups) of every shop in the scene files and on the maps."""
    found = []

    def walk(obj, path, where):
        path = f"{path}/{obj['name']}"
        for component in obj.get("components", []):
            if component.get("type") in SHOP_TYPES:
                found.append((f"{where}:{path}", component.get("level", 1), component.get("groups", [])))
        for child in obj.get("children", []):
            walk(child, path, where)

    for scene in sorted((REPO_ROOT / "data" / "scenes").glob("*.json")):
        for obj in json.loads(scene.read_text(encoding="utf-8"))["objects"]:
            walk(obj, "", scene.name)
    for tmj in sorted((REPO_ROOT / "data" / "maps").glob("*.tmj")):
        for layer in json.loads(tmj.read_text(encoding="utf-8")).get("layers", []):
            for obj in layer.get("objects", []):
                if obj.get("type", "").split(",")[0] in SHOP_TYPES:
                    props = {p["name"]: p["value"] for p in obj.get("properties", [])}
                    found.append((f"{tmj.name}:{obj['name']}", props.get("level", 1),
                                  json.loads(props.get("groups", "[]"))))
    return found


class CatalogueSize(unittest.TestCase):
    def test_enough_items_and_spells(self):
        self.assertGreaterEqual(len(ITEMS) + len(SPECIAL_ITEMS), 160)
        self.assertGreaterEqual(len(SPELLS), 44)

    def test_names_are_unique_and_the_monster_spells_name_is_left_free(self):
        names = [e[1] for e in ITEMS + SPECIAL_ITEMS] + [q[0] for q in QUEST_ITEMS]
        self.assertEqual(len(names), len(set(names)))
        spells = [s[0] for s in SPELLS]
        self.assertEqual(len(spells), len(set(spells)))
        self.assertNotIn("Monster", spells)

    def test_every_spell_an_item_or_template_names_exists(self):
        spells = {s[0] for s in SPELLS}
        for entry in ITEMS + SPECIAL_ITEMS:
            for key in ("spell", "combatSpell", "hitSpell"):
                if key in entry[8]:
                    self.assertIn(entry[8][key], spells, entry[1])
            tome = entry[8].get("tomeSpell")
            if tome:
                self.assertIn(tome.removeprefix("/Spells/"), spells, entry[1])
        for template in rules_cast.TEMPLATES:
            self.assertLessEqual(set(template[6]), spells, template[0])


class Coverage(unittest.TestCase):
    def test_every_monster_group_has_a_choice_of_drops_at_every_level(self):
        gaps = [(g, lv) for g in MONSTER_GROUPS for lv in LEVELS if item_count(lv, [g]) < 2]
        self.assertEqual(gaps, [])

    def test_every_kind_of_shop_has_something_new_at_every_level(self):
        gaps = [(g, lv) for g in SHOP_GROUPS for lv in LEVELS if not has_item(lv, [g])]
        self.assertEqual(gaps, [])

    def test_every_creature_can_drop_an_item_of_its_own_level(self):
        for creature in creature_catalogue.CREATURES:
            for group in creature["groups"]:
                self.assertTrue(has_item(creature["level"], [group]), (creature["name"], group))

    def test_every_class_learns_spells_up_to_the_highest_levels(self):
        by_name = {s[0]: s[5] for s in SPELLS}
        spell_levels = {cls: set() for cls in ("warrior", "ranger", "wizard")}
        for _, cls, _, _, _, _, spells, _ in rules_cast.TEMPLATES:
            if cls in spell_levels:
                spell_levels[cls] |= {by_name[s] for s in spells}
        self.assertEqual(set(LEVELS) - spell_levels["wizard"], set())
        self.assertGreaterEqual(max(spell_levels["ranger"]), 6)
        self.assertGreaterEqual(max(spell_levels["warrior"]), 8)


class Values(unittest.TestCase):
    # Gold worth of a typical item of a level: about 1.75 times the level below.
    @staticmethod
    def curve(level):
        return 8 * 1.75 ** (level - 1)

    def test_values_follow_the_level_curve(self):
        for name, level, _, _, value, fields in drawable():
            charges = (fields.get("chargesMin", 1) + fields.get("chargesMax", 1)) / 2
            worth = value * max(charges, 1)
            self.assertTrue(self.curve(level) / 6 <= worth <= self.curve(level) * 6, (name, level, worth))

    def test_better_levels_are_worth_more_on_the_whole(self):
        mean = [sum(v for _, lv, _, _, v, _ in drawable() if lv == level) /
                sum(1 for _, lv, _, _, _, _ in drawable() if lv == level) for level in LEVELS]
        self.assertEqual(mean, sorted(mean))

    def test_quest_items_keep_their_flags_and_are_never_drawn(self):
        items = {c["components"][0]["itemName"]: c["components"][0]
                 for folder in make_rules_scenes.items_scene()[0]["children"] for c in folder["children"]}
        for name, *_ in QUEST_ITEMS:
            self.assertTrue(items[name]["quest"], name)
            self.assertEqual((items[name]["rarity"], items[name]["groups"]), (0, []), name)
        self.assertTrue(items["Silver Acorn"]["quest"] and items["Silver Acorn"]["specialUseItem"])


class Icons(unittest.TestCase):
    def test_every_item_has_a_picture_of_its_own(self):
        drawn = {}
        for entry in ITEMS + SPECIAL_ITEMS:
            icon = entry[4]
            self.assertNotIn(icon, drawn, entry[1])
            if icon in art_loot_icons.LOOT_ICONS:
                canvas = art_loot_icons.loot_icon(icon)
            else:
                canvas = art_icons.item_icon(icon)
            drawn[icon] = tuple(canvas.get(x, y) for y in range(16) for x in range(16))
        pictures = list(drawn.values())
        self.assertEqual(len(pictures), len(set(pictures)), "two items look alike")

    def test_the_new_colourings_do_not_shadow_the_first_icons(self):
        self.assertEqual(set(art_loot_icons.LOOT_ICONS) & set(art_icons.ITEM_ICONS), set())


class Shops(unittest.TestCase):
    def test_every_shop_has_stock_at_its_level(self):
        found = shops()
        self.assertGreaterEqual(len(found), 3)
        for where, level, groups in found:
            self.assertTrue(groups, where)
            self.assertTrue(has_item(level, groups), where)

    def test_shops_in_different_places_sell_different_things(self):
        stocks = [(level, tuple(sorted(groups))) for _, level, groups in shops()]
        self.assertEqual(len(stocks), len(set(stocks)))

    def test_the_town_store_on_the_map_is_its_generator_table(self):
        (kind, name, _, fields), = [s for s in world_services.SERVICES["town"] if s[0] == world_services.SHOP]
        on_map = [s for s in shops() if s[0] == f"town.tmj:{name}"]
        self.assertEqual(on_map, [(f"town.tmj:{name}", fields["level"], fields["groups"])])


if __name__ == "__main__":
    unittest.main()
