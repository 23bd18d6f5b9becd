# SPDX-License-Identifier: MIT
"""What stands in each place: its door on the wide land, its ways out and stairs, its people, shops,
chests, fights and puzzles. Cells are sketch cells of world_layouts_places (column, row from the top).

The last fight of each lair is with its lord from /Creatures/Bosses, to the boss tune.
"""

from places_build import (ENC, OVERWORLD, ROOT, block, chest, false_wall, fight, inn, lever, message, npc, pad, plate,
                          shop, shrine, spikes, stairs, tile_switch)

VILLAGE = "art/vignettes/town.png"
PLAINS = "art/vignettes/plains.png"
FOREST = "art/vignettes/forest.png"
SWAMP = "art/vignettes/swamp.png"
SHORE = "art/vignettes/shore.png"
DARK = "art/vignettes/dungeon.png"
IRON = ENC + "iron_chest.png"
BOSS = "boss"  # the tune of a lair lord's fight

# Scene name of the map, its door on the wide land, the cell beside the door the way out leads to,
# the banner and the question at the door.
ENTRANCES = [
    ("Bramblegate", (70.5, 30.5), (70.5, 29.5), "Bramblegate",
     "A lane runs between hedges to a village of thatched roofs. Walk in?"),
    ("Frog lair", (50.5, 45.5), (50.5, 44.5), "Sunken cave",
     "Among the reeds a cave mouth drips with slime, and something croaks in the dark below. Go down?"),
    ("Pirate cove", (84.5, 12.5), (84.5, 11.5), "Sea cave",
     "Steps cut in the rock lead down into a cave under the island. Rope and tar: somebody uses them. "
     "Go down?"),
    ("Monastery", (120.5, 70.5), (120.5, 69.5), "St. Orrin's",
     "A bell rings over a walled monastery. The road leads up to its gate. Go in?"),
    ("Warren", (140.5, 55.5), (140.5, 54.5), "Goblin warren",
     "A hole in the hillside, ringed with bones and stinking of goblin. Crawl in?"),
    ("Barrow", (75.5, 85.5), (75.5, 84.5), "Barrow",
     "A long mound of turf with a stone door, half open. The old kings sleep within. Or they used to. "
     "Go in?"),
    ("Giants' hall", (110.5, 105.5), (110.5, 104.5), "Giants' hall",
     "A gate three men high is cut into the mountain. Smoke and laughter roll out of it. Go in?"),
    ("Dragon cave", (150.5, 120.5), (150.5, 119.5), "Dragon's cave",
     "The rock around this cave is scorched black, and the air coming out of it is warm. Go in?"),
]

# Arrival markers and the landings beside stairs.
MARKERS = [
    ("Bramblegate arrival", "Bramblegate", (15, 24)),
    ("Frog lair arrival", "Frog lair", (3, 17)),
    ("Pirate cove arrival", "Pirate cove", (3, 2)),
    ("Monastery arrival", "Monastery", (14, 20)),
    ("Cells door", "Monastery", (20, 15)),
    ("Cellar landing", "Monastery cellar", (3, 1)),
    ("Warren arrival", "Warren", (3, 17)),
    ("Warren stair top", "Warren", (21, 16)),
    ("Warren deep landing", "Warren deep", (20, 16)),
    ("Barrow arrival", "Barrow", (12, 17)),
    ("Barrow stair top", "Barrow", (21, 2)),
    ("Barrow deep landing", "Barrow deep", (3, 2)),
    ("Giants' hall arrival", "Giants' hall", (14, 20)),
    ("Dragon cave arrival", "Dragon cave", (3, 17)),
    ("Dragon stair top", "Dragon cave", (23, 16)),
    ("Dragon deep landing", "Dragon deep", (23, 18)),
]


def way_out(level, cell, banner, text):
    return stairs(f"{level} way out", level, cell, banner, text, f"Outside {level}", OVERWORLD)


def bramblegate():
    b = "Bramblegate"
    return [
        way_out(b, (15, 25), "Road out", "The road leaves the village between the fields. Go back out into the "
                "wide land?"),
        message("Thorn and Tankard", b, (6, 10), "Rest",
                "The Thorn and Tankard: a low room, a good fire and beds of clean straw. A night's board costs 10 "
                "gold, and you wake rested and whole.", vignette=ENC + "vignette_inn.png",
                figures=[ENC + "baker.png"], gold=-10, once=False, rest=True),
        shop("Bramble Store", b, (11, 10), 3, ["weapon", "armour", "potion", "misc"], ENC + "shopkeeper.png",
             ENC + "vignette_shop.png"),
        shrine("Hedge shrine", b, (18, 10), 20, ENC + "priest.png"),
        # Where Ilse and Nadezhda wait to be hired, and where Corvin goes when he is sent home.
        inn("Sleeping Ox", b, (24, 18), "The Sleeping Ox", ["Ilse", "Nadezhda"],
            "An old ox dozes in the yard, and the taproom is just as quiet. The landlady wipes a table: "
            "\"Nobody staying just now. Folk come and go with the carts.\""),
        npc("Old Hedda", b, (8, 12), ENC + "old_woman.png", VILLAGE,
            "An old woman shells peas on her doorstep. \"Frogmen, that's what took my Wat's nets. They live in "
            "a drowned cave in the marsh to the north-west, and a king of theirs sits on a throne of mud.\"",
            "\"Mind the frogmen's king. He's fat, but he's quick in the water.\""),
        npc("Wenna", b, (20, 12), ENC + "fisher.png", VILLAGE,
            "A fisherwoman mends a net. \"Pirates land on the island off the south-east coast. There's a cave "
            "under it where they keep their loot. You'd need a boat.\"",
            "\"If you find their captain, give him one from me.\""),
        npc("Garrod", b, (15, 13), ENC + "guard.png", VILLAGE,
            "The village watchman leans on his spear. \"Goblins from the eastern hills have been at the sheep "
            "again. They've a warren two levels deep, and a chieftain who thinks he's a king.\"",
            "\"Goblins are cowards alone. It's the chieftain that makes them brave.\""),
        npc("Brother Anselm", b, (24, 20), ENC + "priest.png", VILLAGE,
            "A travelling monk rests by the lane. \"I am bound for St. Orrin's, far to the north-east. The "
            "brothers sell herbs and keep a fine library. Though lately they fear their own cellar.\"",
            "\"St. Orrin's is a long road. Take a potion or two.\""),
        npc("Old Mott", b, (6, 20), ENC + "hermit.png", VILLAGE,
            "A bent old man points his stick north. \"Across the moors lies the barrow of the old kings. Dark "
            "in there, and the dead walk. Their lord still wears his crown.\"",
            "\"Carry light into the barrow, and don't trust the walls.\""),
        npc("Tobin", b, (12, 16), ENC + "baker.png", VILLAGE,
            "The baker dusts flour from his hands. \"A hunter came through: giants in a hall cut into the "
            "north-eastern mountains, and beyond them, where the world ends, a dragon. Smoke by day, fire by "
            "night.\"",
            "\"The dragon? Nobody who went up there came back to buy bread.\""),
        fight("Wolves at the pens", b, (27, 21),
              "Three grey wolves are worrying the sheep pens at the edge of the village. They turn to you.",
              ["Wolf", "Wolf", "Wolf"], 12, ["Potions/Healing Potion"], "Grass", PLAINS),
        chest("Hollow oak", b, (1, 16), "In a hollow oak at the edge of the clearing somebody has hidden a "
              "purse and a knife.", 30, ["Weapons/Dagger", "Potions/Healing Potion"], FOREST, hidden=True),
        chest("Pond chest", b, (29, 6), "A little chest lies in the reeds by the pond, dropped by someone in a "
              "hurry.", 20, ["Amulets/Copper Ring", "Potions/Mana Potion"], FOREST),
    ]


def frog_lair():
    f = "Frog lair"
    return [
        way_out(f, (2, 17), "Way up", "Slimy steps lead up to the reeds and daylight. Climb out?"),
        npc("Wat the netmaker", f, (5, 5), ENC + "fisher.png", DARK,
            "A fisherman sits tied to a stalagmite. \"Cut me loose! Their king's in the big cave to the east, "
            "past the pools. He has my nets. And my boots.\"",
            "\"Go on, I'll find my own way out. Get my boots back!\""),
        fight("Spawning pools", f, (14, 11),
              "The pools boil and spawn: bloated toads and leeches as long as your arm rise from the mud.",
              ["Swamp/Bloat Toad", "Swamp/Bloat Toad", "Swamp/Mire Leech", "Swamp/Mire Leech"], 25,
              ["Potions/Antidote"], "Marsh", SWAMP),
        fight("Frog king", f, (22, 5),
              "On a throne of mud sits the Croaking King, a frogman as fat as a barrel, a crown of fish bones "
              "on his head. He croaks an order and his guards waddle forward.",
              ["Bosses/Croaking King", "Frogmen/Frogman Spearman", "Frogmen/Frogman Spearman"], 90,
              ["Weapons/Venom Dagger", "Potions/Antidote"], "Marsh", SWAMP, music=BOSS),
        chest("Frog king's hoard", f, (24, 3), "Behind the throne: nets, boots, and a heap of things the frogmen "
              "found shiny.", 120, ["Armour/Scale Mail", "Amulets/Talisman of Health"], DARK),
        chest("Drowned purse", f, (4, 2), "A purse, lost by someone who came here before you.", 35,
              ["Potions/Mana Potion", "Potions/Antidote"], DARK, hidden=True),
    ]


def pirate_cove():
    p = "Pirate cove"
    return [
        way_out(p, (2, 2), "Steps up", "The steps climb to the island and the open sky. Go up?"),
        npc("Finn", p, (20, 4), ENC + "fisher.png", SHORE,
            "A cabin boy scrubs the floor with a rag. \"Captain Saltblood's in the grotto past the jetty. He "
            "keeps the keys and the good rum. I never saw you.\"",
            "\"Still here? He'll have you walking the plank!\""),
        fight("Smugglers", p, (12, 4),
              "Two smugglers are counting casks in the store, and the great crab they keep as a watchdog "
              "counts you.",
              ["Sea/Shellclaw", "Bandits/Bandit Bowman", "Bandits/Bandit Bowman"], 45, ["Armour/Studded Leather"],
              "Cave", DARK),
        fight("Captain Saltblood", p, (23, 16),
              "A man in a salt-stained coat and a feathered hat rises from a chair of lashed oars, a cutlass in "
              "each hand. \"Guests! And me without the plank out.\" Two deckhands draw their knives at his "
              "nod.",
              ["Bosses/Captain Saltblood", "Pirates/Deckhand", "Pirates/Deckhand"], 160,
              ["Weapons/Heavy Crossbow"], "Cave", DARK, music=BOSS),
        chest("Captain's chest", p, (24, 16), "The captain's sea chest, iron-bound and full to the lid.", 200,
              ["Amulets/Midas Ring", "Magic/Purse of Plenty"], SHORE, picture=IRON),
        chest("Smugglers' casks", p, (14, 2), "Among the casks of rum one holds something better.", 40,
              ["Potions/Healing Potion", "Potions/Healing Potion", "Weapons/Crossbow"], DARK),
    ]


def monastery():
    m = "Monastery"
    cells = "Monastery cellar"
    return [
        way_out(m, (14, 21), "Road out", "The road winds down from the monastery gate. Go back out into the "
                "wide land?"),
        shrine("Chapel of St. Orrin", m, (14, 5), 25, ENC + "priest.png"),
        shop("Brother Fennel's herbs", m, (6, 14), 5, ["potion"], ENC + "hermit.png",
             ENC + "vignette_shop.png"),
        message("Library", m, (7, 8), "Read",
                "Shelves of books from floor to rafters. The librarian lets you copy a scroll of fire from an old "
                "book of battles, \"for the cellar, if you would be so kind\".", vignette=VILLAGE,
                figures=["art/portraits/wizard_male_dark.png"], items=["Magic/Scroll of Fire"]),
        npc("Prior Aldous", m, (16, 10), ENC + "priest.png", VILLAGE,
            "The prior folds his hands. \"Goblins have crept into our cellar through an old drain. They wear our "
            "habits and chant at our wine. The stair is behind the door of the cells.\"",
            "\"Clear the cellar and St. Orrin will bless you. So will I.\""),
        npc("Brother Cuthwin", m, (18, 16), ENC + "hermit.png", VILLAGE,
            "An old monk weeds the herb beds. \"The books say the kings in the barrow were buried with a door "
            "that only a heavy stone will open. A stone, mind, not a prayer.\"",
            "\"A stone on the plate, friend. Not your foot.\""),
        npc("Sister Ide", m, (9, 10), ENC + "old_woman.png", VILLAGE,
            "\"The dragon in the north-east? It sleeps on its gold at the bottom of its cave. Dragons wake "
            "lightly. Take water, and something that does not burn.\"",
            "\"Go with God, and with a shield.\""),
        stairs("Cellar door", m, (20, 14), "Cellar stair", "Behind the door of the cells a stair goes down into "
               "the dark. Somebody down there is chanting, badly. Go down?", "Cellar landing", cells, down=True),
        chest("Herb bed", m, (5, 16), "Under the sage somebody has buried a little box.", 25,
              ["Potions/Mana Potion", "Amulets/Amulet of Warding"], PLAINS, hidden=True),
    ]


def monastery_cellar():
    c = "Monastery cellar"
    return [
        stairs("Cellar stair up", c, (2, 1), "Stair up", "The stair climbs back to the monastery. Go up?",
               "Cells door", "Monastery"),
        fight("Goblin novices", c, (5, 10),
              "Goblins in monks' habits, too long for them, look up from a barrel they have broached. Their "
              "prior raises a wand.",
              ["Goblins/Goblin Hexer", "Goblin", "Goblins/Goblin Pebbler"], 20, ["Armour/Robe"], "Dungeon", DARK),
        fight("Goblin abbot", c, (17, 9),
              "Before an altar of wine casks a goblin in a mitre leads his flock in a hymn to the grape. "
              "\"Heretics!\" he shrieks.",
              ["Goblins/Goblin Hexer", "Goblins/Goblin Hexer", "Goblin", "Goblin"], 70,
              ["Weapons/Quarterstaff"], "Dungeon", DARK),
        chest("Altar silver", c, (17, 1), "The monastery's silver, stolen and piled up as an offering.", 90,
              ["Magic/Wand of Sparks", "Hats/Wizard Hat"], DARK, picture=IRON),
    ]


def warren():
    w, deep = "Warren", "Warren deep"
    return [
        way_out(w, (2, 17), "Way out", "Daylight at the end of the burrow. Crawl out?"),
        stairs("Warren stair down", w, (22, 16), "Stair down", "Crude steps lead down to the deeper burrows. "
               "Go down?", "Warren deep landing", deep, down=True),
        fight("Goblin sentries", w, (10, 14),
              "Goblin sentries squabble over a bone. They drop it and grab their slings.",
              ["Goblin", "Goblin", "Goblins/Goblin Pebbler"], 15, ["Weapons/Sling"], "Cave", DARK),
        fight("Hexer's den", w, (3, 4),
              "A goblin in a skull mask waves a wand at you. Its friends giggle.",
              ["Goblins/Goblin Hexer", "Goblin", "Goblin"], 30, ["Potions/Mana Potion"], "Cave", DARK),
        chest("Sheep thieves' stash", w, (2, 2), "Wool, bones and a bag of coins stolen off the road.", 35,
              ["Potions/Healing Potion", "Shields/Buckler"], DARK),
        chest("Burrow cache", w, (22, 2), "A goblin's private cache, hidden under a stone.", 25,
              ["Amulets/Lucky Charm"], DARK, hidden=True),
    ]


def warren_deep():
    d = "Warren deep"
    return [
        stairs("Warren stair up", d, (21, 16), "Stair up", "The steps lead back up to the upper burrows. Go up?",
               "Warren stair top", "Warren"),
        npc("Merchant Ebbe", d, (3, 4), ENC + "shopkeeper.png", DARK,
            "A merchant sits in a goblin pen, very tired of it. \"Their chieftain is in the hall to the east. "
            "Kill him and the rest will run. I'll see myself out, thank you.\"",
            "\"I'm waiting for the chieftain to stop breathing. Then I'm leaving.\""),
        fight("Pen keepers", d, (7, 14),
              "Goblins are feeding gnawers and a great spider in the fungus hall. The beasts would rather eat "
              "you.",
              ["Dungeon/Webspinner", "Dungeon/Gnawer", "Dungeon/Gnawer", "Goblin"], 20, ["Potions/Antidote"],
              "Cave", DARK),
        fight("Goblin chieftain", d, (20, 4),
              "On a heap of stolen sacks sits Chieftain Snagtooth, a big goblin with an orc's axe and a rusty "
              "crown. Two slingers giggle behind him.",
              ["Bosses/Chieftain Snagtooth", "Goblins/Goblin Pebbler", "Goblins/Goblin Pebbler"], 80,
              ["Hats/Iron Helm"], "Cave", DARK, music=BOSS),
        chest("Chieftain's hoard", d, (22, 2), "The chieftain's hoard, a mountain of stolen things.", 110,
              ["Weapons/Spear", "Weapons/Crossbow", "Amulets/Ring of Strength"], DARK, picture=IRON),
    ]


def barrow():
    b, deep = "Barrow", "Barrow deep"
    here = ROOT + b + "/"
    return [
        way_out(b, (11, 17), "Way out", "The passage leads back to the stone door and the moors. Go out?"),
        tile_switch("Barrow door", b, (11, 12), "door_closed", "door_open"),
        lever("Barrow lever", b, (13, 15), [here + "Barrow door"]),
        fight("Barrow guards", b, (11, 8),
              "The dead of the old kings' guard stand in their niches. As you pass, they step out.",
              ["Skeleton", "Skeleton", "Undead/Gravegnawer"], 60, ["Weapons/Mace"], "Dungeon", DARK),
        false_wall("Barrow false wall", b, (3, 8)),
        chest("Barrow niche", b, (2, 8), "Behind a wall that was never there, a warrior was laid with his "
              "savings.", 70, ["Shields/Kite Shield", "Potions/Healing Potion"], DARK, hidden=True),
        spikes("Barrow spikes lower", b, (18, 4), 3),
        spikes("Barrow spikes upper", b, (18, 3), 3),
        stairs("Barrow stair down", b, (21, 3), "Stair down", "A stair goes down to where the kings lie. The "
               "cold coming up it is not the cold of stone. Go down?", "Barrow deep landing", deep, down=True),
    ]


def barrow_deep():
    d = "Barrow deep"
    here = ROOT + d + "/"
    return [
        stairs("Barrow stair up", d, (2, 2), "Stair up", "The stair climbs back to the upper barrow. Go up?",
               "Barrow stair top", "Barrow"),
        tile_switch("Tomb door", d, (6, 13), "door_closed", "door_open"),
        block("Barrow block", d, (12, 10)),
        plate("Barrow plate", d, (14, 10), [here + "Tomb door"]),
        fight("Restless dead", d, (9, 16),
              "A wraith drifts over the tomb floor, and the shades of the kings' servants follow it.",
              ["Undead/Hollow Wraith", "Undead/Restless Shade", "Undead/Restless Shade"], 90,
              ["Amulets/Gifted Pendant"], "Vault", DARK),
        fight("Barrow lord", d, (17, 16),
              "On the last bier the Barrow King sits up, his crown of green gold still on his skull. \"Who wakes the "
              "king?\" His bone guards rise with him.",
              ["Bosses/Barrow King", "Undead/Bone Guard", "Undead/Bone Guard"], 180, ["Weapons/Vampire Blade"],
              "Vault", DARK, music=BOSS),
        chest("Grave goods", d, (20, 16), "The grave goods of the old kings: gold, and arms no smith alive could "
              "make.", 250, ["Shields/Warded Shield", "Hats/Great Helm"], DARK, picture=IRON),
        pad("Barrow pad", d, (21, 17), "Barrow arrival", "Barrow"),
    ]


def giants_hall():
    g = "Giants' hall"
    return [
        way_out(g, (13, 20), "Gate", "The great gate opens onto the mountainside. Go out?"),
        npc("Tilda", g, (20, 16), ENC + "old_woman.png", DARK,
            "A shepherdess sits in the larder, waiting to be cooked. \"The chief's seat is in the north-east "
            "hall. The dragon? It's further still, where the mountains end. The giants are afraid of it.\"",
            "\"Even giants fear the dragon. Think on that.\""),
        fight("Hall ogres", g, (13, 14),
              "Two ogres guard the passage to the hall, gnawing on a cart wheel, while a giant with a sack of "
              "rocks looks on.",
              ["Giants/Craghurler", "Giants/Rockgut Ogre", "Giants/Rockgut Ogre"], 70, ["Potions/Potion of Strength"], "Cave", DARK),
        fight("Hearth guards", g, (8, 10),
              "A giant with a sack of rocks sits by the hearth. He picks one out, weighs it, and looks at you.",
              ["Giants/Craghurler", "Giants/Rockgut Ogre"], 90, ["Weapons/Hunting Bow"], "Cave", DARK),
        fight("Giant chief", g, (21, 3),
              "Thane Ormund, chief of the giants, rises from a seat of piled boulders, a cartwheel for a crown. "
              "\"Little people in my hall? Supper and a show.\"",
              ["Bosses/Thane Ormund"], 260, ["Weapons/Runed Blade"], "Cave", DARK,
              music=BOSS),
        chest("Chief's hoard", g, (24, 2), "The chief's hoard, in a chest big enough to sleep in.", 300,
              ["Armour/Plate Armour", "Amulets/Ring of Speed"], DARK, picture=IRON),
        chest("Larder", g, (23, 17), "Among hams the size of men: a knight's gear, the knight long eaten.", 80,
              ["Hats/Great Helm", "Shields/Tower Shield"], DARK),
        chest("Trophy chest", g, (3, 3), "The giants' trophies: helmets, a standard, and a locked box.", 120,
              ["Weapons/Battle Axe", "Potions/Potion of Strength"], DARK),
    ]


def dragon_cave():
    d, deep = "Dragon cave", "Dragon deep"
    return [
        way_out(d, (2, 17), "Way out", "Cool air and the mountainside. Leave the cave?"),
        stairs("Dragon stair down", d, (24, 16), "Way down", "The passage plunges down into heat and a red glow. "
               "Something huge breathes down there. Go down?", "Dragon deep landing", deep, down=True),
        fight("Drake nest", d, (12, 12),
              "Two young drakes guard the passage, hissing sparks.",
              ["Dragons/Ember Drake", "Dragons/Ember Drake"], 150, ["Potions/Elixir of Life"], "Cave", DARK),
        fight("Cinderwing", d, (22, 9),
              "On a ledge above the way down crouches a wyvern of ash-grey scales. It opens its wings.",
              ["Dragons/Cinderwing"], 220, ["Weapons/Starsteel Sword"], "Cave", DARK),
        chest("Dead knight's pack", d, (3, 1), "A knight came this far. His pack is still here; he is not.", 150,
              ["Potions/Elixir of Life", "Amulets/Amulet of the Ancients"], DARK),
    ]


def dragon_deep():
    d = "Dragon deep"
    return [
        stairs("Dragon stair up", d, (24, 18), "Way up", "The passage climbs back to the upper cave. Go up?",
               "Dragon stair top", "Dragon cave"),
        fight("Bone field", d, (6, 15),
              "The floor is bones: cows, horses, men. Two drakes are picking them over, and a wyvern watches "
              "from the dark.",
              ["Dragons/Cinderwing", "Dragons/Ember Drake", "Dragons/Ember Drake"], 200, ["Weapons/Storm Bow"],
              "Cave", DARK),
        fight("The dragon", d, (14, 5),
              "Vorgrath the Eldest lies on its gold, longer than a church. One eye opens, then the other. "
              "\"Thieves. How long it has been since I ate thieves.\"",
              ["Bosses/Vorgrath the Eldest"], 600, ["Armour/Dragon Plate"], "Cave", DARK, music=BOSS),
        chest("Dragon's hoard", d, (21, 3), "The dragon's hoard: more gold than Bramblegate has seen in a hundred "
              "years, and the arms of every hero who came for it.", 1000,
              ["Weapons/Dragonbane", "Shields/Aegis", "Hats/Crown of Kings"], DARK, picture=IRON),
    ]


def places():
    return {"Bramblegate": bramblegate(), "Frog lair": frog_lair(), "Pirate cove": pirate_cove(),
            "Monastery": monastery(), "Monastery cellar": monastery_cellar(), "Warren": warren(),
            "Warren deep": warren_deep(), "Barrow": barrow(), "Barrow deep": barrow_deep(),
            "Giants' hall": giants_hall(), "Dragon cave": dragon_cave(), "Dragon deep": dragon_deep()}
