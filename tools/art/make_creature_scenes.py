#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the monster catalogue, data/scenes/creatures.json, and draws its pictures into
data/art/creatures/ (the figures stored facing left, and the missiles).

Usage: make_creature_scenes.py [--scenes DIR] [--art DIR]

The output is deterministic. The JSON and the PNGs are the real content: designers may edit them
directly afterwards; running this script again overwrites such edits.
"""

import argparse
import json
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders

import art_creatures
from creature_catalogue import CREATURES
from make_rules_art import facing_left
from make_rules_scenes import art, in_folders, obj, spell_ref
from monster_spells import MONSTER_SPELLS
from palette import DEFAULT_PALETTE, REPO_ROOT, PaletteError, load_palette
from rules_catalogue import SPELLS

DEFAULT_SCENES = REPO_ROOT / "data" / "scenes"
DEFAULT_ART = REPO_ROOT / "data" / "art"
POSITION = [-200, -224, 0]  # far from the maps, beside the rules' other catalogues

# Where each spell a monster may cast lives in the spells' scene.
SPELL_PATHS = {entry[0]: spell_ref(entry[0]) for entry in SPELLS}
SPELL_PATHS.update({entry[0]: spell_ref(f"Monster/{entry[0]}") for entry in MONSTER_SPELLS})


class CatalogueError(Exception):
    pass


def checked_spell(name, creature):
    if name not in SPELL_PATHS:
        raise CatalogueError(f"{creature}: no spell called '{name}'")
    return SPELL_PATHS[name]


def component(entry):
    """The Creature component of one catalogue entry; every field is written, so none is left to a
    default that might change under the content."""
    name = entry["name"]
    melee, ranged = entry["melee"], entry.get("ranged", (0, 0))
    spells = entry.get("spells", [])
    out = {"type": entry.get("kind", "Creature"), "creatureName": name, "sprite": art(entry["picture"]),
           "hpMin": entry["hp"][0], "hpMax": entry["hp"][1],
           "meleeMinDamage": melee[0], "meleeMaxDamage": melee[1],
           "rangeMinDamage": ranged[0], "rangeMaxDamage": ranged[1],
           "areaAttack": entry.get("areaAttack", False),
           "level": entry["level"], "experienceValue": entry["experience"],
           "numAttacks": entry.get("numAttacks", 1), "numMoves": entry.get("numMoves", 1),
           "armorClass": entry.get("armour", 0), "resistance": entry.get("resistance", 0),
           "hitModifier": entry.get("hitModifier", 0), "potency": entry.get("potency", -1),
           "description": entry["text"], "groups": entry["groups"],
           "spells": [checked_spell(s, name) for s, _ in spells], "spellWeights": [w for _, w in spells],
           "hitSpell": checked_spell(entry["hitSpell"], name) if "hitSpell" in entry else None,
           "limited": entry.get("limited", 0), "abilities": entry.get("abilities", [])}
    if len(ranged) > 2:
        out["projectileSprite"] = art(f"creatures/projectile_{ranged[2]}")
    out.update(special_fields(entry))
    return out


def special_fields(entry):
    """What a creature that bursts or changes adds: its blast, or the creature it turns into."""
    name = entry["name"]
    if "blast" in entry:
        blast = entry["blast"]
        return {"explodeSpell": checked_spell(blast["spell"], name) if blast.get("spell") else None,
                "minExplodeDamage": blast["damage"][0], "maxExplodeDamage": blast["damage"][1],
                "chanceAtDeath": blast.get("atDeath", 100), "chanceAtEndOfTurn": blast.get("atEndOfTurn", 0)}
    if "becomes" in entry:
        stage = entry["becomes"]
        paths = {e["name"]: e["path"] for e in CREATURES}
        if stage["creature"] not in paths:
            raise CatalogueError(f"{name} turns into {stage['creature']}, which is not in the catalogue")
        return {"secondStage": f"/Creatures/{paths[stage['creature']]}",
                "chanceOfSecondStageAtDeath": stage.get("atDeath", 100),
                "chanceOfSecondStageAtEndOfTurn": stage.get("atEndOfTurn", 0)}
    return {}


def creatures_object():
    """Top-level templates first, then the folders in first-seen order, as the spells expect them."""
    names = [entry["name"] for entry in CREATURES]
    doubles = sorted({n for n in names if names.count(n) > 1})
    if doubles:
        raise CatalogueError(f"creature names used twice: {', '.join(doubles)}")
    entries = []
    for entry in CREATURES:
        folder, _, leaf = entry["path"].rpartition("/")
        entries.append((folder, obj(leaf, [component(entry)])))
    top = [creature for folder, creature in entries if not folder]
    folders = in_folders([e for e in entries if e[0]])
    return obj("Creatures", [{"type": "CreatureManager"}], top + folders, position=POSITION)


def pictures():
    """Every picture by its path below the art folder."""
    out = {f"creatures/{name}.png": facing_left(art_creatures.creature_figure(name))
           for name in art_creatures.FIGURES}
    for kind in art_creatures.PROJECTILES:
        out[f"creatures/projectile_{kind}.png"] = art_creatures.projectile(kind)
    return out


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--scenes", type=pathlib.Path, default=DEFAULT_SCENES)
    parser.add_argument("--art", type=pathlib.Path, default=DEFAULT_ART)
    parser.add_argument("--palette", type=pathlib.Path, default=DEFAULT_PALETTE)
    args = parser.parse_args(argv)
    try:
        palette = load_palette(args.palette)
        scene = {"objects": [creatures_object()]}
    except (PaletteError, CatalogueError) as err:
        print(err, file=sys.stderr)
        return 1
    drawn = pictures()
    for relative, canvas in drawn.items():
        path = args.art / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        canvas.save(path, palette)
    args.scenes.mkdir(parents=True, exist_ok=True)
    text = json.dumps(scene, indent=2, ensure_ascii=False)
    (args.scenes / "creatures.json").write_text(text + "\n", encoding="utf-8")
    print(f"wrote {len(CREATURES)} creatures and {len(drawn)} pictures")
    return 0


if __name__ == "__main__":
    sys.exit(main())
