# SPDX-License-Identifier: MIT
"""Spells only monsters cast, in the rows of rules_catalogue.SPELLS. make_rules_scenes.py writes them
into the "Monster" group at the end of spells.json, so no adventurer's book or shop ever lists them.

A creature's spell amounts grow by its per-fight bonus only, not by level, so these carry the numbers
of the level that breathes them.
"""

# (name, component, type, target, effect, level, points, min, max, modify, value, fast, icon, extra)
MONSTER_SPELLS = [
    ("Dragon Breath", "Spell", "Damage", "Area", None, 11, 0, 10, 22, 0, 0, False, "spell_fire", {}),
    ("Frost Breath", "Spell", "Damage", "Area", None, 8, 0, 5, 13, 0, 0, False, "spell_frost", {}),
    ("Grave Chill", "Spell", "Afflict", "Area", "Weakened", 9, 0, 2, 4, 0, 2, False, "spell_weaken", {}),
]
