# SPDX-License-Identifier: MIT
"""The monster catalogue as a plain table, for make_creature_scenes.py.

A party of level-N adventurers meets level-N monsters: at level 1 that is 3 to 8 hit points and 1 to 3
damage, and both grow with the level roughly as the party's hit points and weapons do. From level 3 to 7
damage and hit points grow a little faster, so a new party that wanders into a level-5 region loses most
of its fights there while a party of that level still wins them. Every monster's aim improves by one
point every second level (HIT_BY_LEVEL), as the party's armour class does with better gear: an attack
hits when d20 + hit modifier beats the target's armour class, so a level-1 monster hits an adventurer
in leather (armour class 3) 85 % of the time, and a level-9 one an adventurer in plate and shield
(armour class 10) 70 % of the time. Experience follows the party's level table, so a level takes about
a dozen fights at any stage. Familiars have no groups: they only ever come when a spell calls them.
"""

# Experience of an ordinary monster per level; the leaders and the brutes are worth more.
BASE_EXPERIENCE = (5, 10, 18, 30, 50, 80, 120, 190, 350, 650, 1200, 2200)
# Added to every monster's own hit modifier, by level.
HIT_BY_LEVEL = (0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5)


def monster(path, name, level, picture, groups, hp, melee, text, worth=1.0, **fields):
    """One template. `melee` and `ranged` are (min, max); `ranged` may add its projectile's kind;
    `spells` is a list of (spell, weight); `worth` scales the level's experience."""
    fields["hitModifier"] = HIT_BY_LEVEL[level - 1] + fields.get("hitModifier", 0)
    return {"path": path, "name": name, "level": level, "picture": picture, "groups": list(groups),
            "hp": hp, "melee": melee, "text": text,
            "experience": round(BASE_EXPERIENCE[level - 1] * worth), **fields}


CREATURES = [
    # Level 1
    monster("Goblin", "Goblin", 1, "portraits/goblin", ("goblin", "outdoor"), (3, 6), (1, 2),
            "Small, green and greedy. It would rather steal your purse than fight for it.",
            spells=[("Pilfer", 20)]),
    monster("Dungeon/Gnawer", "Gnawer", 1, "creatures/gnawer", ("cave", "dungeon"), (3, 5), (1, 2),
            "A rat the size of a cat, with teeth for rope, leather and toes.", numMoves=2),
    monster("Swamp/Mire Leech", "Mire Leech", 1, "creatures/mire_leech", ("swamp", "water"), (5, 8), (1, 2),
            "A fat purple worm that drops from the reeds and drinks until it bursts.", hitSpell="Life Leech"),
    monster("Familiars/Spirit Hound", "Spirit Hound", 1, "portraits/hound", (), (5, 8), (1, 3),
            "A faithful ghost of a hunting dog, called from the far side of sleep.", numMoves=2),
    # Level 2
    monster("Wolf", "Wolf", 2, "portraits/wolf", ("outdoor",), (6, 10), (1, 3),
            "Grey, lean and never alone for long.", numMoves=2),
    monster("Goblins/Goblin Pebbler", "Goblin Pebbler", 2, "creatures/goblin_pebbler", ("goblin",), (4, 7),
            (0, 0), "It hides behind its friends and slings stones, cackling at every hit.",
            ranged=(1, 3, "rock")),
    monster("Bandits/Cutpurse", "Cutpurse", 2, "creatures/cutpurse", ("bandit", "outdoor"), (6, 9), (1, 3),
            "Quick hands and a quicker knife. Count your coins after the fight.", spells=[("Pilfer", 30)]),
    monster("Familiars/Imp", "Imp", 2, "portraits/imp", (), (5, 8), (1, 3),
            "A spiteful little fire-spirit bound to serve, and sulking about it.", resistance=2,
            spells=[("Spark", 40)]),
    # Level 3
    monster("Skeleton", "Skeleton", 3, "portraits/skeleton", ("undead", "dungeon"), (9, 14), (2, 6),
            "Old bones held together by older spite.", armour=2, resistance=1),
    monster("Swamp/Bloat Toad", "Bloat Toad", 3, "creatures/bloat_toad", ("swamp",), (11, 16), (1, 5),
            "A toad as big as a barrel that spits a burning green slime. Do not stand next to it when it "
            "dies.", ranged=(1, 5, "spit"), hitSpell="Venom", kind="CreatureExplosive",
            blast={"spell": "Venom", "damage": (1, 4)}),
    monster("Dungeon/Webspinner", "Webspinner", 3, "creatures/webspinner", ("cave", "dungeon"), (8, 12),
            (2, 5), "Eight legs, eight eyes and a bite that turns the blood to fire.", hitSpell="Venom",
            spells=[("Entangle", 25)]),
    monster("Bandits/Bandit Bowman", "Bandit Bowman", 3, "creatures/bandit_bowman", ("bandit", "outdoor"),
            (8, 12), (0, 0), "He waits in the hedges and shoots at whoever looks richest.",
            ranged=(1, 6, "arrow")),
    # Level 4
    monster("Goblins/Goblin Hexer", "Goblin Hexer", 4, "creatures/goblin_hexer", ("goblin",), (11, 15),
            (1, 4), "The tribe's wise one, which among goblins means the one who sets things on fire.",
            resistance=2, spells=[("Spark", 35), ("Weakness", 20)], worth=1.3),
    monster("Wilds/Thornback Boar", "Thornback Boar", 4, "creatures/thornback_boar", ("outdoor",), (17, 23),
            (3, 9), "A bristling boar that charges anything that moves, and most things that don't.",
            armour=1),
    monster("Sea/Shellclaw", "Shellclaw", 4, "creatures/shellclaw", ("water",), (13, 19), (1, 5),
            "A crab the size of a cart, nipping with both claws at once.", armour=3, numAttacks=2),
    monster("Orcs/Orc Reaver", "Orc Reaver", 4, "creatures/orc_reaver", ("orc",), (17, 22), (3, 9),
            "A tusked raider with a notched axe and no patience at all.", armour=1),
    # Level 5
    monster("Undead/Gravegnawer", "Gravegnawer", 5, "creatures/gravegnawer", ("undead", "dungeon"), (21, 28),
            (3, 8), "A hunched corpse-eater whose claws leave the limbs weak and cold.", armour=2,
            hitSpell="Weakness"),
    monster("Orcs/Orc Longshot", "Orc Longshot", 5, "creatures/orc_longshot", ("orc",), (18, 25), (0, 0),
            "Orcs do not trust bows, but they trust this one.", armour=1, ranged=(3, 9, "arrow")),
    monster("Bandits/Brigand Chief", "Brigand Chief", 5, "creatures/brigand_chief", ("bandit",), (28, 37),
            (3, 8), "The one with the red hood and the share of every purse.", armour=2, numAttacks=2,
            spells=[("Battle Rage", 20)], limited=1, worth=2.0),
    monster("Swamp/Mire Lurker", "Mire Lurker", 5, "creatures/mire_lurker", ("swamp", "water"), (28, 35),
            (4, 11), "A heap of weed and mud that rises out of the bog and pulls the unwary down.",
            spells=[("Entangle", 25)]),
    # Level 6
    monster("Giants/Rockgut Ogre", "Rockgut Ogre", 6, "creatures/rockgut_ogre", ("giant", "cave"), (32, 44),
            (4, 13), "Twice a man's height and three times his appetite.", armour=1,
            ranged=(3, 10, "rock")),
    monster("Demons/Emberling", "Emberling", 6, "creatures/emberling", ("demon",), (23, 30), (3, 8),
            "A scrap of living flame, escaped from a summoner's circle and hungry for more fuel.",
            resistance=3, spells=[("Spark", 30), ("Fireball", 15)]),
    monster("Sea/Drowned Sailor", "Drowned Sailor", 6, "creatures/drowned_sailor", ("undead", "water"),
            (28, 37), (4, 12), "He went down with his ship and came back up without it.", armour=2),
    monster("Wilds/Pack Mother", "Pack Mother", 6, "creatures/pack_mother", ("outdoor",), (30, 39), (4, 12),
            "A great white she-wolf; when she howls, the forest answers.", armour=2, numMoves=2,
            spells=[("Call Wolf", 30)], limited=1, worth=1.5),
    # Level 7
    monster("Undead/Hollow Wraith", "Hollow Wraith", 7, "creatures/hollow_wraith", ("undead",), (31, 40),
            (4, 11), "An empty hood with cold eyes. Its touch drinks warmth and light.", armour=3,
            resistance=4, spells=[("Drain Life", 25), ("Blind", 20)], abilities=["immuneToBlind"]),
    monster("Orcs/Orc Bloodchief", "Orc Bloodchief", 7, "creatures/orc_bloodchief", ("orc",), (44, 55),
            (5, 13), "The horned helm is his by right of every other orc who wanted it.", armour=3,
            numAttacks=2, limited=1, worth=2.0),
    monster("Swamp/Fen Witch", "Fen Witch", 7, "creatures/fen_witch", ("swamp", "evil"), (29, 37), (2, 7),
            "She brews in a hollow stump and stirs with a finger bone.", resistance=4,
            spells=[("Poison", 30), ("Entangle", 20), ("Slow", 15)], worth=1.3),
    # Level 8
    monster("Undead/Bone Caller", "Bone Caller", 8, "creatures/bone_caller", ("undead", "evil"), (32, 42),
            (2, 7), "A grave-robber who learned to make the dead carry the shovel.", armour=2, resistance=4,
            spells=[("Raise Dead", 30), ("Weakness", 20)], limited=1, worth=1.8),
    monster("Giants/Craghurler", "Craghurler", 8, "creatures/craghurler", ("giant", "outdoor"), (42, 54),
            (4, 12), "A grey hill giant who tears boulders from the slope to throw.", armour=2,
            ranged=(4, 12, "rock"), limited=2, worth=1.4),
    monster("Demons/Horned Ravager", "Horned Ravager", 8, "creatures/horned_ravager", ("demon", "evil"),
            (38, 48), (4, 10), "Horns, hooves and a grin full of teeth, and it attacks with all of them.",
            armour=3, resistance=3, numAttacks=2, worth=1.3),
    # Level 9
    monster("Dragons/Ember Drake", "Ember Drake", 9, "creatures/ember_drake", ("dragon",), (44, 56), (5, 13),
            "A young dragon, all wings and temper, spitting gobbets of fire.", armour=4, resistance=3,
            ranged=(4, 11, "fire"), worth=1.3),
    monster("Sea/Tide Serpent", "Tide Serpent", 9, "creatures/tide_serpent", ("water",), (46, 58), (5, 14),
            "It coils up out of the surf, longer than any ship it has sunk.", armour=4, numMoves=2),
    monster("Giants/Rime Giant", "Rime Giant", 9, "creatures/rime_giant", ("giant",), (52, 64), (6, 15),
            "Frost grows in its beard, and its footsteps crack the ice.", armour=3, resistance=2,
            spells=[("Slow", 15)], limited=2, worth=1.2),
    # Level 10
    monster("Dungeon/Deepstone Golem", "Deepstone Golem", 10, "creatures/deepstone_golem",
            ("cave", "dungeon"), (60, 75), (6, 16),
            "Carved from the mountain's roots to guard what lies beneath. It does not tire.",
            armour=6, resistance=5, abilities=["immuneToBlind"], worth=1.2),
    monster("Undead/Hollow King", "Hollow King", 10, "creatures/hollow_king", ("undead", "evil"), (54, 68),
            (4, 12), "A crown with no head beneath it still gives orders to the dead.", armour=4,
            resistance=6, spells=[("Lightning", 30), ("Hold", 15), ("Slow", 15)], limited=1, worth=2.0),
    # Level 11
    monster("Demons/Flame Tyrant", "Flame Tyrant", 11, "creatures/flame_tyrant", ("demon", "evil"), (66, 82),
            (7, 16), "A winged lord of fire; the air ripples around it and the ground blackens.", armour=5,
            resistance=5, areaAttack=True, ranged=(5, 12, "fire"), spells=[("Fireball", 25)], limited=1,
            worth=2.0),
    monster("Sea/Gulfmaw", "Gulfmaw", 11, "creatures/gulfmaw", ("water",), (72, 90), (5, 14),
            "A mouth as wide as a harbour gate, and arms to feed it.", armour=4, numAttacks=3, limited=1,
            worth=1.8),
    monster("Dragons/Cinderwing", "Cinderwing", 11, "creatures/cinderwing", ("dragon",), (66, 82), (7, 18),
            "A red dragon in its prime. Whole villages have paid it tribute in cattle and gold.", armour=5,
            resistance=4, areaAttack=True, ranged=(6, 14, "fire"), limited=2, worth=1.5),
    # Level 12
    monster("Dragons/Ashen Wyrm", "Ashen Wyrm", 12, "creatures/ashen_wyrm", ("dragon",), (100, 130), (8, 20),
            "The oldest of the great wyrms, grey as a dead fire and just as ready to flare.", armour=6,
            resistance=6, hitModifier=2, areaAttack=True, ranged=(8, 18, "fire"),
            spells=[("Fireball", 20), ("Slow", 15)], limited=1, worth=3.0),
    monster("Demons/Night Sovereign", "Night Sovereign", 12, "creatures/night_sovereign", ("demon", "evil"),
            (86, 110), (7, 18), "It rules where no light reaches, and it has come to widen its kingdom.",
            armour=5, resistance=7, hitModifier=1, numAttacks=2,
            spells=[("Lightning", 25), ("Hold", 15), ("Drain Life", 20)], limited=1, worth=2.5),
    # Only met where they stand guard: a skeleton that gives up its spirit when broken.
    monster("Undead/Bone Guard", "Bone Guard", 3, "portraits/skeleton", (), (9, 14), (2, 6),
            "A skeleton in rusted mail, still at its post. Breaking it only sets its guardian spirit free.",
            armour=3, resistance=1, kind="CreatureStages", becomes={"creature": "Restless Shade"}),
    monster("Undead/Restless Shade", "Restless Shade", 2, "creatures/hollow_wraith", (), (4, 7), (1, 4),
            "What was left of the guard when its bones gave out: cold, thin and very cross.", numMoves=2),
]
