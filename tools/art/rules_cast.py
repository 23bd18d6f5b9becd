# SPDX-License-Identifier: MIT
"""The first cast: the class templates, the player's adventurer, the companions and their inns. Plain
tables for make_rules_scenes.py.
"""

# (object name, class, job, description, bonuses {accuracy, strength, awareness, toughness, hp}, icon,
#  spells, starting items)
TEMPLATES = [
    ("Knight", "warrior", "Knight",
     "A sworn blade in plate and shield: the one who stands in front when the fighting starts.",
     {"bonusStrength": 2, "bonusToughness": 1, "bonusHP": 4}, "icons/sword",
     [], ["Short Sword", "Buckler", "Leather Armour"]),
    ("Barbarian", "warrior", "Barbarian",
     "From the cold hills, where rage is a weapon like any other. Hits hard, asks later.",
     {"bonusStrength": 3, "bonusAccuracy": -1, "bonusHP": 6}, "icons/axe",
     ["Battle Rage", "War Cry"], ["Hand Axe", "Padded Jerkin"]),
    ("Hunter", "ranger", "Hunter",
     "Keen of eye and patient: a hunter picks off a foe before it ever comes near.",
     {"bonusAccuracy": 2, "bonusHP": 2}, "icons/bow",
     ["Eagle Eye", "Barkskin", "Call of the Wild"], ["Short Bow", "Dagger", "Leather Cap"]),
    ("Scout", "ranger", "Scout",
     "Light on the feet and quick with a sling, the scout knows the tricks of the wild.",
     {"bonusAccuracy": 1, "bonusAwareness": 1, "bonusHP": 2}, "icons/sling",
     ["Entangle", "Haste", "Poison Cloud"], ["Sling", "Short Sword", "Padded Jerkin"]),
    ("Mage", "wizard", "Mage",
     "A student of the destructive arts: sparks, frost and fire, and the odd trick of escape.",
     {"bonusAwareness": 2}, "icons/staff_fire",
     ["Spark", "Shield", "Frost Touch", "Blind", "Acid Arrow", "Fireball", "Drain Life", "Blink",
      "Blinding Flash", "Lightning", "Hold", "Ice Storm", "Vampiric Touch", "Flame Lance", "Thunderstorm"],
     ["Oak Staff", "Robe"]),
    ("Healer", "wizard", "Healer",
     "Mends wounds, lifts curses and keeps the others standing long after they should have fallen.",
     {"bonusAwareness": 1, "bonusToughness": 1, "bonusHP": 1}, "icons/spell_heal",
     ["Minor Heal", "Cure", "Bless", "Heal", "Clarity", "Warding", "Greater Heal", "Purify", "Mass Heal",
      "Restoration"],
     ["Oak Staff", "Robe", "Healing Potion"]),
    ("Hound", "animal", "Hound",
     "A big, loyal dog with a good nose and better teeth.",
     {"bonusStrength": 1, "bonusAccuracy": 1, "bonusHP": 3}, "portraits/hound",
     [], []),
]

# The portraits a new adventurer may take, per class: (set object, class, favoured attribute).
PORTRAIT_SETS = [
    ("Warriors", "warrior", "strength"),
    ("Rangers", "ranger", "accuracy"),
    ("Wizards", "wizard", "awareness"),
]
APPEARANCES = [
    ("Man", "male_light", True, False),
    ("Man Dark", "male_dark", True, True),
    ("Woman", "female_light", False, False),
    ("Woman Dark", "female_dark", False, True),
]

# Every inn stands on a map (the town's Crooked Lantern in world_services, Bramblegate's Sleeping Ox in
# places_content): it lists its own patrons and becomes their home when the scene loads. A companion
# met elsewhere who goes home to an inn names it by its scene path.
SLEEPING_OX = "/Places/Bramblegate/Sleeping Ox"

# (object, component, name, class, template, figure, male, black, attributes (str, acc, tough, aware),
#  hp, sp, spells, abilities, home, inspired by, inn text, worn items, other items, extra fields)
CHARACTERS = [
    ("Player", "Character", "Adventurer", "warrior", "Knight", "warrior_male_light", True, False,
     (12, 12, 12, 12), 10, 0, [], [], None, [], "", [], [], {}),
    ("Oskar", "Character", "Oskar Vell", "warrior", "Knight", "warrior_male_dark", True, True,
     (15, 11, 14, 9), 14, 0, [], ["inspired"], "Crooked Lantern", ["Tamsin"],
     "A broad man in a dented breastplate, nursing one small beer all evening. \"I fought for the duke once. "
     "Now I fight for whoever pays and treats me fair.\"",
     ["Short Sword", "Round Shield", "Leather Armour", "Iron Helm"], ["Healing Potion"], {}),
    ("Tamsin", "Character", "Tamsin Reed", "ranger", "Hunter", "ranger_female_light", False, False,
     (10, 16, 11, 13), 10, 0, [], [], "Crooked Lantern", [],
     "She sits by the window with her bow across her knees, counting the crows outside.",
     ["Short Bow", "Leather Cap", "Padded Jerkin"], ["Dagger"], {}),
    ("Ilse", "Character", "Ilse Marrow", "wizard", "Healer", "wizard_female_dark", False, True,
     (8, 10, 11, 16), 7, 8, ["Minor Heal", "Cure"], ["quickLearner"], "Sleeping Ox", [],
     "A healer from the river towns, quick to learn and quicker to scold.",
     ["Oak Staff", "Robe"], ["Healing Potion", "Mana Potion"], {}),
    ("Nadezhda", "CharacterNadezhda", "Nadezhda", "warrior", "Barbarian", "warrior_female_light", False, False,
     (16, 12, 15, 8), 16, 0, [], [], "Sleeping Ox", [],
     "She raises her cup to you. \"Nobody fights sober. Not well, anyway.\" The cup is never empty for long.",
     ["Hand Axe", "Padded Jerkin"], [], {"spellWine": "/Spells/Fortifying Wine"}),
    ("Rufus", "Character", "Rufus", "animal", "Hound", "hound", True, False,
     (13, 13, 12, 12), 9, 0, [], ["extraMove"], "Crooked Lantern", [],
     "A shaggy hound sleeps under the fire. The innkeeper says nobody owns him; he picks his own people.",
     None, None, {}),
    ("Corvin", "Character", "Corvin Ash", "wizard", "Mage", "wizard_male_light", True, False,
     (9, 11, 10, 15), 6, 7, ["Spark", "Shield"], [], SLEEPING_OX, [],
     "A young mage with singed eyebrows, waiting for someone brave enough to need him.",
     ["Oak Staff", "Wizard Hat", "Robe"], ["Wand of Sparks"], {}),
    ("Zora", "Character", "Zora", "warrior", "Knight", "warrior_female_dark", False, False,
     (15, 13, 14, 10), 14, 0, [], [], "/Town quests/Town/Quay tavern", [],
     "Zora sits with her back to the wall and her sword across her knees. \"I owe you one. I pay my debts in "
     "steel.\"",
     ["Short Sword", "Round Shield"], ["Healing Potion"], {}),
]
