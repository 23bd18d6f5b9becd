// SPDX-License-Identifier: MIT
#pragma once

// The rules' enumerations. Their integer values are stored in saved games, so they never change.

enum class Attribute { strength = 0, accuracy = 1, toughness = 2, awareness = 3 };

enum class WearableType { Weapon = 0, Shield = 1, Hat = 2, Armour = 3, Amulet = 4, None = 5 };

enum class CharacterClass { warrior = 0, ranger = 1, wizard = 2, animal = 3 };

enum class Ability {
    beastmaster = 0,
    gifted = 1,
    extraAttack = 2,
    extraMove = 3,
    midas = 4,
    overshoot = 5,
    packmule = 6,
    immuneToBlind = 7,
    inspired = 8,
    quickLearner = 9
};

enum class AttackType { melee = 0, ranged = 1 };

enum class SpellType { Heal = 0, Damage = 1, Enhance = 2, Afflict = 3, Summon = 4, Drain = 5, Teleport = 6, Restore = 7, Remove = 8 };

enum class SpellTarget { Touch = 0, Self = 1, Range = 2, Area = 3 };

enum class SpellEffect {
    Protected = 0,
    Poisoned = 1,
    Rooted = 2,
    Paralyzed = 3,
    Blinded = 4,
    Bless = 5,
    Berserk = 6,
    Sluggish = 7,
    Weakened = 8,
    Eagleeyed = 9,
    Quick = 10,
    Resistant = 11,
    Strong = 12
};

enum class Group {
    goblin = 0, outdoor = 1, water = 2, dungeon = 3, swamp = 4, demon = 5, def = 6, weapon = 7, potion = 8,
    armour = 9, misc = 10, monastery = 11, bandit = 12, jewel = 13, goblinmonk = 14, undead = 15,
    mushrooms = 16, snielgrad = 17, dragon = 18, cave = 19, frogman = 20, gillman = 21, aspis = 22, orc = 23,
    evil = 24, giant = 25, pirate = 26
};

enum class C64Color {
    black = 0, darkgray = 1, gray = 2, lightgray = 3, white = 4, darkred = 5, red = 6, darkbrown = 7,
    brown = 8, yellow = 9, green = 10, darkgreen = 11, lightblue = 12, blue = 13, darkblue = 14, purple = 15
};
