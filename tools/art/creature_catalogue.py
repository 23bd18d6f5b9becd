# SPDX-License-Identifier: MIT
"""The monster catalogue as a plain table, for make_creature_scenes.py.

A party of level-N adventurers meets level-N monsters: at level 1 that is 3 to 8 hit points and 1 to 3
damage, and both grow with the level roughly as the party's hit points and weapons do. From level 2 to 5
they grow a little faster, so a new party that wanders into a level-5 region loses about half of its
fights there while a party of that level wins most of them. Every monster's aim improves by one
point every second level (HIT_BY_LEVEL), as the party's armour class does with better gear: an attack
hits when d20 + hit modifier beats the target's armour class, so a level-1 monster hits an adventurer
in leather (armour class 3) 85 % of the time, and a level-9 one an adventurer in plate and shield
(armour class 10) 70 % of the time. Experience follows the party's level table, so a level takes about
a dozen fights at any stage. Familiars have no groups: they only ever come when a spell calls them; nor
have the bosses, who wait in their lairs for the fights placed there.
"""

# Experience of an ordinary monster per level; the leaders and the brutes are worth more.
BASE_EXPERIENCE = (5, 10, 18, 30, 50, 80, 120, 190, 350, 650, 1200, 2200)
# Added to every monster's own hit modifier, by level.
HIT_BY_LEVEL = (0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5)
# A random fight brings fewer than this many of one kind at a time (a creature's own `limited` may be
# lower), so it is one to three monsters: under the quantity rule, monsters a few levels below the fight
# would come three to nine at a time, and no party level answers both ten of those and one of its own.
PACK_LIMIT = 2
# The numbers below are written against the party of the monster's level; these scale the hit points and
# damage (both ends) of every monster with groups, wherever it fights. Stronger at levels 2, 4 and 5, since
# such monsters now come alone (level 3 keeps its numbers: Raise Dead calls its skeletons into fixed
# fights); weaker from 6 up, where the party's hit points and gear grow more slowly than the monsters'
# numbers would. docs/balance.md has the fights that set them.
HIT_POINT_SCALE = (1, 1.15, 1, 1.3, 1.2, 1.05, 0.93, 0.85, 0.72, 0.72, 0.6, 0.45)
DAMAGE_SCALE = (1, 1.15, 1, 1.25, 1.2, 0.98, 0.9, 0.9, 0.772, 0.72, 0.636, 0.57)
# The curve a monster of random fights keeps close to, by level (after the scales): the middle of its hit
# points and the top of its best damage. Casters hit softer and brutes harder, but none strays far from
# its level.
TYPICAL_HIT_POINTS = tuple(round(hp * scale, 1) for hp, scale in zip(
    (5, 7.5, 11, 16, 25, 32, 40, 46, 55, 64, 78, 108), HIT_POINT_SCALE))
TYPICAL_DAMAGE = tuple(round(damage * scale, 1) for damage, scale in zip(
    (3, 3, 5, 7, 9, 11, 12, 12, 14, 15, 17, 19), DAMAGE_SCALE))


def scaled(bounds, scale):
    """A (min, max[, kind]) range with both ends scaled, never below 1 nor crossing."""
    low, high = (max(1, round(value * scale)) if value else 0 for value in bounds[:2])
    return (low, max(low, high), *bounds[2:])


def monster(path, name, level, picture, groups, hp, melee, text, worth=1.0, **fields):
    """One template. `melee` and `ranged` are (min, max); `ranged` may add its projectile's kind;
    `spells` is a list of (spell, weight); `worth` scales the level's experience. The numbers of a
    monster of random fights (one with groups) are scaled for its level."""
    fields["hitModifier"] = HIT_BY_LEVEL[level - 1] + fields.get("hitModifier", 0)
    if groups:
        fields.setdefault("limited", PACK_LIMIT)
        hp = scaled(hp, HIT_POINT_SCALE[level - 1])
        melee = scaled(melee, DAMAGE_SCALE[level - 1])
        if "ranged" in fields:
            fields["ranged"] = scaled(fields["ranged"], DAMAGE_SCALE[level - 1])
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
    monster("Mushrooms/Puffcap", "Puffcap", 1, "creatures/puffcap", ("mushrooms", "cave"), (3, 6), (1, 2),
            "A toadstool on little root feet. Tread on it and it bursts in your face, out of spite.",
            kind="CreatureExplosive", blast={"spell": "Blind", "damage": (0, 0), "atDeath": 50}),
    monster("Bandits/Footpad", "Footpad", 1, "creatures/footpad", ("bandit", "outdoor"), (4, 6), (1, 2),
            "A lad with a knife who has only just learned to say 'your money or your life'."),
    monster("Frogmen/Frogling", "Frogling", 1, "creatures/frogling", ("frogman", "swamp"), (4, 7), (1, 2),
            "A young frogman, all legs and appetite. Anything smaller than a cow is food.", numMoves=2),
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
    monster("Frogmen/Frogman Spearman", "Frogman Spearman", 2, "creatures/frogman_spearman",
            ("frogman", "swamp", "water"), (7, 10), (1, 3),
            "It guards the reeds with a fishing spear and a croak that carries for miles."),
    monster("Dungeon/Dusk Bat", "Dusk Bat", 2, "creatures/dusk_bat", ("cave", "dungeon", "monastery"), (4, 7),
            (1, 3), "A leathery bat with a taste for warm necks. Where there is one, look up.", numMoves=2,
            hitSpell="Life Leech"),
    monster("Undead/Barrow Shambler", "Barrow Shambler", 2, "creatures/barrow_shambler", ("undead", "dungeon"),
            (8, 11), (1, 3), "A corpse that got up and forgot why. Slow, but it does not give up."),
    # Level 3
    monster("Skeleton", "Skeleton", 3, "portraits/skeleton", ("undead", "dungeon"), (9, 14), (2, 6),
            "Old bones held together by older spite.", armour=2, resistance=1),
    monster("Swamp/Bloat Toad", "Bloat Toad", 3, "creatures/bloat_toad", ("swamp", "frogman"), (11, 16), (1, 5),
            "A toad as big as a barrel that spits a burning green slime. Do not stand next to it when it "
            "dies.", ranged=(1, 5, "spit"), hitSpell="Venom", kind="CreatureExplosive",
            blast={"spell": "Venom", "damage": (1, 4)}),
    monster("Dungeon/Webspinner", "Webspinner", 3, "creatures/webspinner", ("cave", "dungeon"), (8, 12),
            (2, 5), "Eight legs, eight eyes and a bite that turns the blood to fire.", hitSpell="Venom",
            spells=[("Entangle", 25)]),
    monster("Bandits/Bandit Bowman", "Bandit Bowman", 3, "creatures/bandit_bowman", ("bandit", "outdoor"),
            (8, 12), (0, 0), "He waits in the hedges and shoots at whoever looks richest.",
            ranged=(1, 6, "arrow")),
    monster("Goblin Monks/Goblin Novice", "Goblin Novice", 3, "creatures/goblin_novice", ("goblinmonk", "goblin"),
            (8, 12), (1, 4), "A goblin in a stolen habit. It knows one prayer, and prays it at its friends' cuts.",
            spells=[("Minor Heal", 20)]),
        monster("Orcs/Orc Scout", "Orc Scout", 3, "creatures/orc_scout", ("orc", "outdoor"), (9, 13), (2, 5),
            "Sent ahead to find something worth raiding. It has found you.", numMoves=2),
    monster("Pirates/Deckhand", "Deckhand", 3, "creatures/deckhand", ("pirate", "water"), (9, 13), (2, 5),
            "He swabs the deck when the captain looks and cuts purses when he doesn't."),
    monster("Monastery/Candle Wisp", "Candle Wisp", 3, "creatures/candle_wisp", ("monastery",), (6, 9),
            (1, 3), "An altar candle that has learned to walk, and to set fire to what it walks into.",
            resistance=2, spells=[("Spark", 35)]),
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
    monster("Goblin Monks/Goblin Chanter", "Goblin Chanter", 4, "creatures/goblin_chanter", ("goblinmonk",),
            (11, 15), (1, 4), "It rings a stolen bell and chants the vespers backwards. It works far too well.",
            resistance=2, spells=[("Blind", 20), ("Weakness", 15)]),
    monster("Frogmen/Frogman Croaker", "Frogman Croaker", 4, "creatures/frogman_croaker", ("frogman", "swamp"),
            (12, 16), (0, 0), "Its throat swells like a bladder before it spits. Duck when it goes red.",
            ranged=(2, 7, "spit")),
    monster("Undead/Skeleton Archer", "Skeleton Archer", 4, "creatures/skeleton_archer", ("undead", "dungeon"),
            (11, 15), (0, 0), "It has no eyes to aim with, and it does not seem to need them.", armour=1,
            ranged=(2, 7, "arrow"), abilities=["immuneToBlind"]),
    monster("Gillmen/Gillman Harpooner", "Gillman Harpooner", 4, "creatures/gillman_harpooner",
            ("gillman", "water"), (13, 18), (2, 6),
            "A fish-man with a barbed harpoon on a line. It reels in what it hits.", ranged=(2, 7, "harpoon")),
    monster("Pirates/Sea Dog", "Sea Dog", 4, "creatures/sea_dog", ("pirate", "water"), (15, 21), (3, 8),
            "Salt in his beard, rum in his veins and a cutlass kept sharper than his wits.", armour=1),
    monster("Mushrooms/Toadstool Shambler", "Toadstool Shambler", 4, "creatures/toadstool_shambler",
            ("mushrooms", "swamp", "cave"), (18, 24), (2, 7),
            "A purple toadstool as tall as a man, walking on its roots. Its touch leaves a rash that burns.",
            hitSpell="Venom"),
    monster("Bandits/Bandit Cutthroat", "Bandit Cutthroat", 4, "creatures/bandit_cutthroat", ("bandit", "outdoor"),
            (14, 19), (1, 5), "A knife in each hand and no interest at all in your purse, only in your throat.",
            numAttacks=2),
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
    monster("Frogmen/Frogman Shaman", "Frogman Shaman", 5, "creatures/frogman_shaman", ("frogman", "swamp"),
            (18, 24), (2, 6), "Feathers in its crest and a skull on its staff; the reeds obey its croak.",
            resistance=3, spells=[("Entangle", 25), ("Poison", 20), ("Minor Heal", 15)], worth=1.3),
    monster("Aspis/Aspis Warrior", "Aspis Warrior", 5, "creatures/aspis_warrior", ("aspis", "dungeon"), (22, 29),
            (3, 9), "A snake-folk with a round shield and a long spear. It keeps its fangs for dinner.",
            armour=2),
    monster("Monastery/Fallen Brother", "Fallen Brother", 5, "creatures/fallen_brother", ("monastery", "evil"),
            (19, 26), (2, 7), "He read the book the abbot had locked away. Now he reads it to others.",
            resistance=3, spells=[("Blind", 20), ("Drain Life", 20)]),
    monster("Pirates/Pirate Crossbowman", "Pirate Crossbowman", 5, "creatures/pirate_crossbowman", ("pirate",),
            (18, 24), (0, 0), "He says a crossbow keeps dry at sea. He says it while he winds it.", armour=1,
            ranged=(3, 9, "bolt")),
    monster("Wilds/Dire Wolf", "Dire Wolf", 5, "creatures/dire_wolf", ("outdoor", "orc", "goblin"), (22, 28),
            (3, 9), "A wolf the size of a pony. Orcs and goblins ride them; the rest of the time they eat.",
            numMoves=2),
    monster("Dungeon/Tunnel Crawler", "Tunnel Crawler", 5, "creatures/tunnel_crawler", ("cave", "dungeon"),
            (20, 27), (3, 8), "A red centipede longer than a man, as quick in the dark as in the light.",
            armour=1, numMoves=2),
    # Level 6
    monster("Giants/Rockgut Ogre", "Rockgut Ogre", 6, "creatures/rockgut_ogre", ("giant", "cave"), (32, 44),
            (4, 13), "Twice a man's height and three times his appetite.", armour=1,
            ranged=(3, 10, "rock")),
    monster("Demons/Emberling", "Emberling", 6, "creatures/emberling", ("demon",), (23, 30), (3, 8),
            "A scrap of living flame, escaped from a summoner's circle and hungry for more fuel.",
            resistance=3, spells=[("Spark", 30), ("Fireball", 15)]),
    monster("Sea/Drowned Sailor", "Drowned Sailor", 6, "creatures/drowned_sailor", ("undead", "water", "pirate"),
            (28, 37), (4, 12), "He went down with his ship and came back up without it.", armour=2),
    monster("Wilds/Pack Mother", "Pack Mother", 6, "creatures/pack_mother", ("outdoor",), (30, 39), (4, 12),
            "A great white she-wolf; when she howls, the forest answers.", armour=2, numMoves=2,
            spells=[("Call Wolf", 30)], limited=1, worth=1.5),
    monster("Frogmen/Frogman Brute", "Frogman Brute", 6, "creatures/frogman_brute", ("frogman", "swamp"),
            (32, 42), (4, 12), "A frogman gone dark and warty with age, broad as a door and twice as heavy.",
            armour=2),
    monster("Gillmen/Gillman Netcaster", "Gillman Netcaster", 6, "creatures/gillman_netcaster",
            ("gillman", "water"), (26, 34), (3, 9), "It casts its weighted net as it would for fish, and guts "
            "what it lands the same way.", armour=1, spells=[("Entangle", 30)]),
    monster("Goblin Monks/Goblin Abbot", "Goblin Abbot", 6, "creatures/goblin_abbot", ("goblinmonk", "goblin"),
            (28, 36), (3, 8), "It wears the abbot's white habit and crook, and it has the abbot's keys as well.",
            resistance=3, spells=[("Heal", 20), ("Weakness", 20), ("Spark", 20)], limited=1, worth=1.5),
    monster("Snielgrad/Snow Stalker", "Snow Stalker", 6, "creatures/snow_stalker", ("snielgrad", "outdoor"),
            (27, 35), (4, 11), "A white cat of the snowfields. You see it when it wants its dinner to see it.",
            armour=1, numMoves=2),
    monster("Mushrooms/Gloomcap", "Gloomcap", 6, "creatures/gloomcap", ("mushrooms", "cave", "dungeon"), (30, 40),
            (3, 9), "A grey mushroom as old as the cave it grows in. When it shakes, the air goes thick and dark.",
            armour=1, resistance=3, spells=[("Blind", 20)], abilities=["immuneToBlind"]),
    monster("Bandits/Robber Knight", "Robber Knight", 6, "creatures/robber_knight", ("bandit", "outdoor"),
            (32, 40), (4, 11), "A knight who lost his lands and found that the road pays better.", armour=3,
            limited=2, worth=1.2),
    monster("Orcs/Orc Bonecaster", "Orc Bonecaster", 6, "creatures/orc_bonecaster", ("orc", "evil"), (24, 31),
            (2, 7), "It throws knucklebones to read the future, and fire to make sure of it.", resistance=3,
            spells=[("Fireball", 15), ("Weakness", 20)], worth=1.3),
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
    monster("Pirates/Pirate Bosun", "Pirate Bosun", 7, "creatures/pirate_bosun", ("pirate", "water"), (36, 46),
            (4, 11), "A hook for a hand, a cutlass in the other and a whistle that sets the crew howling.",
            armour=2, numAttacks=2, limited=2, worth=1.5),
    monster("Aspis/Aspis Venomcaster", "Aspis Venomcaster", 7, "creatures/aspis_venomcaster", ("aspis", "evil"),
            (30, 38), (2, 7), "A priestess of the snake-folk. Her staff hisses the spells before she does.",
            resistance=4, hitSpell="Venom", spells=[("Poison", 25), ("Blind", 20), ("Slow", 10)], worth=1.3),
    monster("Undead/Barrow Knight", "Barrow Knight", 7, "creatures/barrow_knight", ("undead", "dungeon"),
            (38, 48), (5, 13), "A knight buried in his armour, still keeping an oath nobody remembers.",
            armour=4, resistance=2),
    monster("Giants/Forest Troll", "Forest Troll", 7, "creatures/forest_troll", ("giant", "outdoor", "cave"),
            (42, 54), (5, 13), "Long arms, short temper and a smell that arrives well before it does.",
            armour=1),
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
    monster("Snielgrad/Ice Troll", "Ice Troll", 8, "creatures/ice_troll", ("snielgrad", "giant", "cave"),
            (48, 60), (6, 14), "A troll of the frozen north, its hide grown over with rime as hard as mail.",
            armour=4, resistance=2),
    monster("Gillmen/Gillman Tidecaller", "Gillman Tidecaller", 8, "creatures/gillman_tidecaller",
            ("gillman", "water", "evil"), (34, 44), (3, 8), "The gillmen's priest calls up the sea, and the "
            "lightning that rides on it.", resistance=4,
            spells=[("Lightning", 20), ("Entangle", 20), ("Heal", 15)], worth=1.4),
    monster("Orcs/Orc Ironhide", "Orc Ironhide", 8, "creatures/orc_ironhide", ("orc",), (46, 58), (6, 13),
            "An orc that found a smith, and kept him. It wears the result from helm to heel.", armour=5),
    monster("Dungeon/Basilisk", "Basilisk", 8, "creatures/basilisk", ("cave", "dungeon", "aspis"), (42, 52),
            (5, 12), "A crested lizard whose stare stiffens the limbs. Look at its feet, never at its eyes.",
            armour=4, spells=[("Hold", 15)], abilities=["immuneToBlind"]),
    # Level 9
    monster("Dragons/Ember Drake", "Ember Drake", 9, "creatures/ember_drake", ("dragon",), (44, 56), (5, 13),
            "A young dragon, all wings and temper, spitting gobbets of fire.", armour=4, resistance=3,
            ranged=(4, 11, "fire"), worth=1.3),
    monster("Sea/Tide Serpent", "Tide Serpent", 9, "creatures/tide_serpent", ("water",), (46, 58), (5, 14),
            "It coils up out of the surf, longer than any ship it has sunk.", armour=4, numMoves=2),
    monster("Giants/Rime Giant", "Rime Giant", 9, "creatures/rime_giant", ("giant", "snielgrad", "cave"),
            (52, 64), (6, 15), "Frost grows in its beard, and its footsteps crack the ice.", armour=3,
            resistance=2, spells=[("Slow", 15)], limited=2, worth=1.2),
    monster("Wilds/Griffon", "Griffon", 9, "creatures/griffon", ("outdoor",), (46, 58), (4, 10),
            "Eagle before, lion behind, and hungry at both ends.", armour=3, numMoves=3, numAttacks=2),
    monster("Swamp/Marsh Hydra", "Marsh Hydra", 9, "creatures/marsh_hydra", ("swamp", "water"), (52, 64), (4, 11),
            "Three heads that never agree on anything except which of you to bite first.", armour=3,
            numAttacks=3, limited=2, worth=1.2),
    monster("Undead/Bone Colossus", "Bone Colossus", 9, "creatures/bone_colossus", ("undead", "dungeon", "giant"),
            (56, 70), (6, 15), "The bones of a giant, put back together by someone who had more bones than sense.",
            armour=3, resistance=3, abilities=["immuneToBlind"]),
    monster("Pirates/Ghost Corsair", "Ghost Corsair", 8, "creatures/ghost_corsair", ("pirate", "undead", "water"),
            (40, 50), (5, 12), "He sank with his captain's gold and still looks for somebody to blame.",
            armour=3, resistance=4, hitSpell="Weakness"),
    # Level 10
    monster("Dungeon/Deepstone Golem", "Deepstone Golem", 10, "creatures/deepstone_golem",
            ("cave", "dungeon"), (60, 75), (6, 16),
            "Carved from the mountain's roots to guard what lies beneath. It does not tire.",
            armour=6, resistance=5, abilities=["immuneToBlind"], worth=1.2),
    monster("Undead/Hollow King", "Hollow King", 10, "creatures/hollow_king", ("undead", "evil"), (54, 68),
            (4, 12), "A crown with no head beneath it still gives orders to the dead.", armour=4,
            resistance=6, spells=[("Lightning", 30), ("Hold", 15), ("Slow", 15)], limited=1, worth=2.0),
    monster("Dragons/Wyvern", "Wyvern", 10, "creatures/wyvern", ("dragon", "outdoor"), (58, 72), (6, 15),
            "A green cousin of the dragons, with no fire but a sting in its tail that does as well.", armour=4,
            numMoves=2, hitSpell="Venom"),
    monster("Giants/Storm Giant", "Storm Giant", 10, "creatures/storm_giant", ("giant", "outdoor"), (64, 80),
            (6, 16), "It walks the peaks in thunderweather and throws the lightning back down.", armour=4,
            resistance=3, spells=[("Lightning", 20)], limited=2, worth=1.3),
    monster("Sea/Thunder Eel", "Thunder Eel", 10, "creatures/thunder_eel", ("water", "cave"), (54, 68), (5, 14),
            "A yellow eel of the deep pools. Touch it once and your hair stands up for a week.", armour=3,
            numMoves=2, hitSpell="Spark"),
    monster("Snielgrad/Frost Wight", "Frost Wight", 10, "creatures/frost_wight", ("snielgrad", "undead"),
            (54, 66), (5, 13), "A frozen shade of the north. Where it has passed the snow stays blue.",
            armour=4, resistance=5, hitSpell="Frost Touch", spells=[("Frost Breath", 20)],
            abilities=["immuneToBlind"]),
    # Level 11
    monster("Demons/Flame Tyrant", "Flame Tyrant", 11, "creatures/flame_tyrant", ("demon", "evil"), (66, 82),
            (7, 16), "A winged lord of fire; the air ripples around it and the ground blackens.", armour=5,
            resistance=5, areaAttack=True, ranged=(5, 12, "fire"), spells=[("Fireball", 25)], limited=1,
            worth=2.0),
    monster("Sea/Gulfmaw", "Gulfmaw", 11, "creatures/gulfmaw", ("water",), (72, 90), (5, 14),
            "A mouth as wide as a harbour gate, and arms to feed it.", armour=4, numAttacks=3, limited=1,
            worth=1.8),
    monster("Dragons/Cinderwing", "Cinderwing", 11, "creatures/cinderwing", ("dragon",), (60, 76), (6, 16),
            "A red dragon in its prime. Whole villages have paid it tribute in cattle and gold.", armour=5,
            resistance=4, areaAttack=True, ranged=(5, 12, "fire"), limited=2, worth=1.5),
    monster("Undead/Dread Knight", "Dread Knight", 11, "creatures/dread_knight", ("undead", "dungeon", "evil"),
            (70, 86), (7, 17), "A black knight whose armour is all that is left of him, and it is enough.",
            armour=6, resistance=5, spells=[("Drain Life", 15), ("Hold", 10)]),
    monster("Giants/Stonebrow Giant", "Stonebrow Giant", 11, "creatures/stonebrow_giant", ("giant", "cave"),
            (76, 94), (7, 17), "A giant of the deep quarries, grey as the rock and just as soft-hearted.",
            armour=5, resistance=2, ranged=(5, 13, "rock"), limited=2, worth=1.3),
    monster("Wilds/Roc", "Roc", 11, "creatures/roc", ("outdoor",), (70, 88), (7, 17),
            "A bird that carries off oxen. Adventurers are a light snack on the way home.", armour=4, numMoves=3),
    # Level 12
    monster("Dragons/Ashen Wyrm", "Ashen Wyrm", 12, "creatures/ashen_wyrm", ("dragon", "outdoor"), (100, 130),
            (8, 20), "The oldest of the great wyrms, grey as a dead fire and just as ready to flare.", armour=6,
            resistance=6, hitModifier=2, areaAttack=True, ranged=(8, 18, "fire"),
            spells=[("Fireball", 20), ("Slow", 15)], limited=1, worth=3.0),
    monster("Demons/Night Sovereign", "Night Sovereign", 12, "creatures/night_sovereign", ("demon", "evil"),
            (86, 110), (7, 18), "It rules where no light reaches, and it has come to widen its kingdom.",
            armour=5, resistance=7, hitModifier=1, numAttacks=2,
            spells=[("Lightning", 25), ("Hold", 15), ("Drain Life", 20)], limited=1, worth=2.5),
    monster("Undead/Bone Dragon", "Bone Dragon", 12, "creatures/bone_dragon", ("undead", "dragon"), (95, 120),
            (8, 19), "A dragon that died and was not allowed to stay dead. It breathes grave-cold instead of "
            "fire.",
            armour=5, resistance=6, hitModifier=1, spells=[("Grave Chill", 20)], limited=1, worth=2.5),
    monster("Sea/Leviathan", "Leviathan", 12, "creatures/leviathan", ("water",), (100, 125), (8, 20),
            "The sea's own serpent. Sailors who have seen it do not talk about it, or about anything much.",
            armour=5, resistance=5, hitModifier=1, numAttacks=2, limited=1, worth=2.5),
    monster("Dungeon/Obsidian Colossus", "Obsidian Colossus", 12, "creatures/obsidian_colossus",
            ("cave", "dungeon"), (95, 115), (8, 19),
            "Black glass shaped like a man by something that had never seen one. Its eyes are embers.",
            armour=7, resistance=6, hitModifier=1, abilities=["immuneToBlind"], limited=2, worth=1.8),
    # The lords of their lairs, for the fixed fights there. Without groups no random fight ever picks them.
    monster("Bosses/Chieftain Snagtooth", "Chieftain Snagtooth", 6, "creatures/chieftain_snagtooth", (), (40, 48),
            (3, 9), "The biggest goblin of the warren, which he proves by sitting on the others.", armour=3,
            numAttacks=2, spells=[("Battle Rage", 10)], limited=1, worth=4.0),
    monster("Bosses/Croaking King", "Croaking King", 7, "creatures/croaking_king", (), (60, 72), (4, 11),
            "Fat, crowned and very old. The frogmen say the marsh was his before it was wet.", armour=3,
            resistance=4, numAttacks=2, spells=[("Entangle", 20), ("Poison", 20)], limited=1, worth=4.0),
    monster("Bosses/Captain Saltblood", "Captain Saltblood", 8, "creatures/captain_saltblood", (), (48, 58),
            (4, 10), "Captain of the cove's crew, owner of a feathered hat and of everything it has ever "
            "looked at.", armour=3, resistance=2, numAttacks=2, spells=[("Battle Rage", 10)], limited=1,
            worth=4.0),
    monster("Bosses/Barrow King", "Barrow King", 9, "creatures/barrow_king", (), (70, 85), (5, 13),
            "The last of the old kings, crowned in gold gone green. His court still kneels, what is left of it.",
            armour=5, resistance=6, spells=[("Raise Dead", 20), ("Grave Chill", 20), ("Drain Life", 15)],
            abilities=["immuneToBlind"], limited=1, worth=4.0),
    monster("Bosses/Thane Ormund", "Thane Ormund", 11, "creatures/giant_thane", (), (80, 95), (4, 10),
            "Lord of the giants' hall. His crown was a cartwheel, and so was his last guest.", armour=5,
            resistance=3, numAttacks=2, ranged=(4, 10, "rock"), limited=1, worth=4.0),
    monster("Bosses/Vorgrath the Eldest", "Vorgrath the Eldest", 12, "creatures/vorgrath", (), (120, 140),
            (8, 18), "The wyrms of the heights are its grandchildren. It has slept on its gold for three "
            "hundred years and woke up hungry.", armour=5, resistance=5, hitModifier=2,
            ranged=(6, 14, "fire"), spells=[("Dragon Breath", 10), ("Slow", 10)], limited=1, worth=5.0),
    # Only met where they stand guard: a skeleton that gives up its spirit when broken.
    monster("Undead/Bone Guard", "Bone Guard", 3, "creatures/bone_guard", (), (9, 14), (2, 6),
            "A skeleton in rusted mail, still at its post. Breaking it only sets its guardian spirit free.",
            armour=3, resistance=1, kind="CreatureStages", becomes={"creature": "Restless Shade"}),
    monster("Undead/Restless Shade", "Restless Shade", 2, "creatures/restless_shade", (), (4, 7), (1, 4),
            "What was left of the guard when its bones gave out: cold, thin and very cross.", numMoves=2),
]
