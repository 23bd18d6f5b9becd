// SPDX-License-Identifier: MIT
#pragma once

// The rules' enumerations. Their integer values are stored in saved games, so they never change.

enum class Attribute { strength = 0, accuracy = 1, toughness = 2, awareness = 3 };

// None is 5, not 0, so a zeroed value would mean Weapon; Item therefore sets None as its default
// explicitly.
enum class WearableType { Weapon = 0, Shield = 1, Hat = 2, Armour = 3, Amulet = 4, None = 5 };

// An item lists these in isUsableBy, and its description leaves the class line out when that list
// is empty.
enum class CharacterClass { warrior = 0, ranger = 1, wizard = 2, animal = 3 };

// Both items and characters are asked for these through HasAbility. For example, quickLearner adds
// one attribute point to each level-up roll.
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

// Items keep a separate damage range for each of the two.
enum class AttackType { melee = 0, ranged = 1 };

// There is no value for "no type": zero is Heal, so a zeroed field already names a real type.
enum class SpellType { Heal = 0, Damage = 1, Enhance = 2, Afflict = 3, Summon = 4, Drain = 5, Teleport = 6, Restore = 7, Remove = 8 };

// Zero is Touch, again a real choice and not a missing one.
enum class SpellTarget { Touch = 0, Self = 1, Range = 2, Area = 3 };

// Helpful and harmful effects are mixed in the numbering, so a range of values cannot tell them
// apart. Zero is Protected, not "no effect".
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

// An item can belong to several groups, so the values are plain list entries and not bit flags.
// The numbers run without a gap from 0 to 26; a new group takes 27, whatever its theme.
enum class Group {
    goblin = 0, outdoor = 1, water = 2, dungeon = 3, swamp = 4, demon = 5, def = 6, weapon = 7, potion = 8,
    armour = 9, misc = 10, monastery = 11, bandit = 12, jewel = 13, goblinmonk = 14, undead = 15,
    mushrooms = 16, snielgrad = 17, dragon = 18, cave = 19, frogman = 20, gillman = 21, aspis = 22, orc = 23,
    evil = 24, giant = 25, pirate = 26
};

// The numbers are this game's own order, not the colour codes of the C64: white is 4 here but 1 on
// that machine.
enum class C64Color {
    black = 0, darkgray = 1, gray = 2, lightgray = 3, white = 4, darkred = 5, red = 6, darkbrown = 7,
    brown = 8, yellow = 9, green = 10, darkgreen = 11, lightblue = 12, blue = 13, darkblue = 14, purple = 15
};

#include "runtime/scene/enum_field.h"

// Scene data names the values exactly as the enums spell them.
namespace rt {
// A specialization must be declared before its first use, so keeping the tables beside the enums
// lets every user of an enum see its names.
template <>
struct EnumNames<Attribute> {
    // Each row pairs a value with its name, so the order of rows does not affect the stored
    // numbers.
    static constexpr std::pair<Attribute, const char*> values[] = {{Attribute::strength, "strength"},
                                                                   {Attribute::accuracy, "accuracy"},
                                                                   {Attribute::toughness, "toughness"},
                                                                   {Attribute::awareness, "awareness"}};
};
// Used for the scene field "itemType" of an item.
template <>
struct EnumNames<WearableType> {
    // The capitals matter: "Weapon" is a wearable type, while "weapon" in lower case is a group.
    static constexpr std::pair<WearableType, const char*> values[] = {
        {WearableType::Weapon, "Weapon"}, {WearableType::Shield, "Shield"}, {WearableType::Hat, "Hat"},
        {WearableType::Armour, "Armour"}, {WearableType::Amulet, "Amulet"}, {WearableType::None, "None"}};
};
// Scene data for isUsableBy uses these names.
template <>
struct EnumNames<CharacterClass> {
    // The names are for scene data; a class name shown to the player comes from
    // TextContainer::CharClass.
    static constexpr std::pair<CharacterClass, const char*> values[] = {{CharacterClass::warrior, "warrior"},
                                                                        {CharacterClass::ranger, "ranger"},
                                                                        {CharacterClass::wizard, "wizard"},
                                                                        {CharacterClass::animal, "animal"}};
};
// Scene data for the abilities of an item uses these names.
template <>
struct EnumNames<Ability> {
    // "extraAttack" and "extraMove" are abilities, apart from the item's numeric fields
    // extraAttacks and extraMoves.
    static constexpr std::pair<Ability, const char*> values[] = {
        {Ability::beastmaster, "beastmaster"}, {Ability::gifted, "gifted"},
        {Ability::extraAttack, "extraAttack"}, {Ability::extraMove, "extraMove"},
        {Ability::midas, "midas"},             {Ability::overshoot, "overshoot"},
        {Ability::packmule, "packmule"},       {Ability::immuneToBlind, "immuneToBlind"},
        {Ability::inspired, "inspired"},       {Ability::quickLearner, "quickLearner"}};
};
// The names are lower case, unlike those of the spell enums below.
template <>
struct EnumNames<AttackType> {
    static constexpr std::pair<AttackType, const char*> values[] = {{AttackType::melee, "melee"},
                                                                    {AttackType::ranged, "ranged"}};
};
// An enumerator without a row here has no name for scene data, and the compiler does not point out
// the gap.
template <>
struct EnumNames<SpellType> {
    static constexpr std::pair<SpellType, const char*> values[] = {
        {SpellType::Heal, "Heal"},         {SpellType::Damage, "Damage"},     {SpellType::Enhance, "Enhance"},
        {SpellType::Afflict, "Afflict"},   {SpellType::Summon, "Summon"},     {SpellType::Drain, "Drain"},
        {SpellType::Teleport, "Teleport"}, {SpellType::Restore, "Restore"},   {SpellType::Remove, "Remove"}};
};
// "Range" here is a kind of target and has no link to the "ranged" attack type.
template <>
struct EnumNames<SpellTarget> {
    static constexpr std::pair<SpellTarget, const char*> values[] = {{SpellTarget::Touch, "Touch"},
                                                                     {SpellTarget::Self, "Self"},
                                                                     {SpellTarget::Range, "Range"},
                                                                     {SpellTarget::Area, "Area"}};
};
// Spelling follows the enumerator even where it is unusual, as in "Eagleeyed" with one capital.
template <>
struct EnumNames<SpellEffect> {
    static constexpr std::pair<SpellEffect, const char*> values[] = {
        {SpellEffect::Protected, "Protected"}, {SpellEffect::Poisoned, "Poisoned"},
        {SpellEffect::Rooted, "Rooted"},       {SpellEffect::Paralyzed, "Paralyzed"},
        {SpellEffect::Blinded, "Blinded"},     {SpellEffect::Bless, "Bless"},
        {SpellEffect::Berserk, "Berserk"},     {SpellEffect::Sluggish, "Sluggish"},
        {SpellEffect::Weakened, "Weakened"},   {SpellEffect::Eagleeyed, "Eagleeyed"},
        {SpellEffect::Quick, "Quick"},         {SpellEffect::Resistant, "Resistant"},
        {SpellEffect::Strong, "Strong"}};
};
// Scene data for the groups of an item uses these names.
template <>
struct EnumNames<Group> {
    // A new group needs a value in the enum and a row here; renaming a row breaks scene data that
    // uses the old name, even though the number stays the same.
    static constexpr std::pair<Group, const char*> values[] = {
        {Group::goblin, "goblin"},         {Group::outdoor, "outdoor"},     {Group::water, "water"},
        {Group::dungeon, "dungeon"},       {Group::swamp, "swamp"},         {Group::demon, "demon"},
        {Group::def, "def"},               {Group::weapon, "weapon"},       {Group::potion, "potion"},
        {Group::armour, "armour"},         {Group::misc, "misc"},           {Group::monastery, "monastery"},
        {Group::bandit, "bandit"},         {Group::jewel, "jewel"},         {Group::goblinmonk, "goblinmonk"},
        {Group::undead, "undead"},         {Group::mushrooms, "mushrooms"}, {Group::snielgrad, "snielgrad"},
        {Group::dragon, "dragon"},         {Group::cave, "cave"},           {Group::frogman, "frogman"},
        {Group::gillman, "gillman"},       {Group::aspis, "aspis"},         {Group::orc, "orc"},
        {Group::evil, "evil"},             {Group::giant, "giant"},         {Group::pirate, "pirate"}};
};
// The names are written as one word, so "darkgray" matches and "dark gray" does not.
template <>
struct EnumNames<C64Color> {
    // All sixteen colours have a row, in the order of their values, which makes a missing one easy
    // to spot.
    static constexpr std::pair<C64Color, const char*> values[] = {
        {C64Color::black, "black"},         {C64Color::darkgray, "darkgray"},   {C64Color::gray, "gray"},
        {C64Color::lightgray, "lightgray"}, {C64Color::white, "white"},         {C64Color::darkred, "darkred"},
        {C64Color::red, "red"},             {C64Color::darkbrown, "darkbrown"}, {C64Color::brown, "brown"},
        {C64Color::yellow, "yellow"},       {C64Color::green, "green"},         {C64Color::darkgreen, "darkgreen"},
        {C64Color::lightblue, "lightblue"}, {C64Color::blue, "blue"},           {C64Color::darkblue, "darkblue"},
        {C64Color::purple, "purple"}};
};
}  // namespace rt
