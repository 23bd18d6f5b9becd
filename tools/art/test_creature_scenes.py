# SPDX-License-Identifier: MIT
"""Tests for the monster catalogue's generator. Run with the other art tool tests:
PYTHONDONTWRITEBYTECODE=1 python3 -m unittest discover -s tools/art"""

import contextlib
import io
import json
import pathlib
import tempfile
import unittest
from unittest import mock

import art_creatures
import check_palette
import creature_catalogue
import make_creature_scenes
from palette import REPO_ROOT

DATA = REPO_ROOT / "data"


def generate(out):
    with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()) as errors:
        code = make_creature_scenes.main(["--scenes", str(out / "scenes"), "--art", str(out / "art")])
    return code, errors.getvalue()


def leaves(node, prefix=""):
    """Object path -> components, for every object below node."""
    path = f"{prefix}/{node['name']}"
    out = {path: node.get("components", [])}
    for child in node.get("children", []):
        out.update(leaves(child, path))
    return out


class CreatureScenesTest(unittest.TestCase):
    def test_output_is_deterministic_on_palette_and_matches_the_tree(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = pathlib.Path(tmp)
            for run in ("a", "b"):
                self.assertEqual(generate(out / run)[0], 0)
            files = ["scenes/creatures.json"] + [f"art/{p}" for p in make_creature_scenes.pictures()]
            for name in files:
                with self.subTest(name):
                    drawn = (out / "a" / name).read_bytes()
                    self.assertEqual(drawn, (out / "b" / name).read_bytes())
                    self.assertEqual(drawn, (DATA / name).read_bytes())
            self.assertEqual(check_palette.main([str(out / "a" / "art")], out=io.StringIO()), 0)

    def test_the_spells_paths_stay_and_every_picture_exists(self):
        scene = make_creature_scenes.creatures_object()
        objects = leaves(scene)
        self.assertEqual(objects["/Creatures"], [{"type": "CreatureManager"}])
        for path in ("/Creatures/Goblin", "/Creatures/Wolf", "/Creatures/Skeleton",
                     "/Creatures/Familiars/Imp", "/Creatures/Familiars/Spirit Hound"):
            self.assertEqual(objects[path][0]["type"], "Creature", path)
        drawn = {f"art/{p}" for p in make_creature_scenes.pictures()}
        for path, components in objects.items():
            for component in components:
                for key in ("sprite", "projectileSprite"):
                    if key in component:
                        picture = component[key]
                        self.assertTrue(picture in drawn or (DATA / picture).is_file(), f"{path}: {picture}")

    def test_the_rules_no_longer_hold_the_creatures(self):
        characters = json.loads((DATA / "scenes" / "rules" / "characters.json").read_text(encoding="utf-8"))
        self.assertNotIn("Creatures", [o["name"] for o in characters["objects"]])

    def test_fields_come_from_the_table(self):
        entry = creature_catalogue.monster("Sea/Archer Crab", "Archer Crab", 4, "creatures/shellclaw",
                                           ("water",), (9, 12), (0, 0), "Throws shells.", worth=2.0,
                                           ranged=(2, 5, "rock"), spells=[("Spark", 30), ("Dragon Breath", 10)],
                                           hitSpell="Venom")
        component = make_creature_scenes.component(entry)
        # A monster of random fights has its numbers scaled for its level.
        hp = creature_catalogue.scaled((9, 12), creature_catalogue.HIT_POINT_SCALE[3])
        ranged = creature_catalogue.scaled((2, 5), creature_catalogue.DAMAGE_SCALE[3])
        self.assertEqual(
            {k: component[k] for k in ("hpMin", "hpMax", "rangeMinDamage", "rangeMaxDamage", "meleeMaxDamage",
                                       "experienceValue", "spells", "spellWeights", "hitSpell",
                                       "projectileSprite", "numAttacks", "potency")},
            {"hpMin": hp[0], "hpMax": hp[1], "rangeMinDamage": ranged[0], "rangeMaxDamage": ranged[1],
             "meleeMaxDamage": 0,
             "experienceValue": 2 * creature_catalogue.BASE_EXPERIENCE[3],
             "spells": ["/Spells/Spark", "/Spells/Monster/Dragon Breath"], "spellWeights": [30, 10],
             "hitSpell": "/Spells/Venom", "projectileSprite": "art/creatures/projectile_rock.png",
             "numAttacks": 1, "potency": -1})

    def test_every_monster_has_a_picture_of_its_own_and_every_figure_is_used(self):
        pictures = [entry["picture"] for entry in creature_catalogue.CREATURES]
        self.assertEqual(sorted({p for p in pictures if pictures.count(p) > 1}), [])
        drawn = {f"creatures/{name}" for name in art_creatures.FIGURES}
        self.assertEqual(sorted(drawn - set(pictures)), [])

    def test_random_monsters_keep_to_the_curve_of_their_level(self):
        for entry in creature_catalogue.CREATURES:
            if not entry["groups"]:
                continue
            level = entry["level"]
            with self.subTest(entry["name"]):
                middle = sum(entry["hp"]) / 2
                typical = creature_catalogue.TYPICAL_HIT_POINTS[level - 1]
                self.assertTrue(0.6 * typical <= middle <= 1.4 * typical, (middle, typical))
                damage = max(entry["melee"][1], entry.get("ranged", (0, 0))[1])
                typical = creature_catalogue.TYPICAL_DAMAGE[level - 1]
                self.assertTrue(0.5 * typical <= damage <= 1.5 * typical, (damage, typical))
        for curve in (creature_catalogue.TYPICAL_HIT_POINTS, creature_catalogue.TYPICAL_DAMAGE):
            self.assertEqual(list(curve), sorted(curve))

    def test_bosses_wait_in_their_lairs(self):
        bosses = {e["name"]: e for e in creature_catalogue.CREATURES if e["path"].startswith("Bosses/")}
        self.assertGreaterEqual(len(bosses), 6)
        for name, entry in bosses.items():
            with self.subTest(name):
                self.assertEqual(entry["groups"], [])
                self.assertEqual(entry["limited"], 1)
        self.assertEqual(max(e["level"] for e in bosses.values()), 12)

    def test_the_monsters_spells_close_the_spell_list(self):
        spells = json.loads((DATA / "scenes" / "rules" / "spells.json").read_text(encoding="utf-8"))
        groups = spells["objects"][0]["children"]
        self.assertEqual(groups[-1]["name"], "Monster")
        self.assertIn("Dragon Breath", [child["name"] for child in groups[-1]["children"]])

    def test_mistakes_in_the_table_stop_the_generator(self):
        good = creature_catalogue.CREATURES[0]
        cases = {
            "unknown spell": ([dict(good, spells=[("Sparkle", 10)])], "no spell called 'Sparkle'"),
            "unknown hit spell": ([dict(good, hitSpell="Bite")], "no spell called 'Bite'"),
            "name twice": ([good, dict(good, path="Other")], "names used twice: Goblin"),
        }
        for name, (table, message) in cases.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as tmp, \
                    mock.patch.object(make_creature_scenes, "CREATURES", table):
                code, errors = generate(pathlib.Path(tmp))
                self.assertEqual(code, 1)
                self.assertIn(message, errors)
                self.assertFalse((pathlib.Path(tmp) / "scenes" / "creatures.json").exists())


if __name__ == "__main__":
    unittest.main()
