// SPDX-License-Identifier: MIT
#pragma once

// The scene fields of an item, shared with the special items.

#include "game/rules/items/item.h"
#include "game/rules/rules_ranges.h"
#include "game/rules/spells/spell.h"

// Scene data names the wearable kind "itemType": "type" is the component's own type there.
template <class T>
void Item::Describe(rt::FieldSet<T>& fields) {
    // The pointers name members of Item, and C++ converts them to members of a derived class, so
    // the same list serves the field set of Item and of each special item. A special item calls
    // this from its own Describe and then adds its own fields. The strings are the keys of the
    // scene data, so renaming one cuts existing data off from its member. A new member of Item
    // needs an entry here before scene data can set it. The lower limit of charges is written out
    // as -1 because that is the member's default, while the upper limit is shared with chargesMin
    // and chargesMax.
    fields.Add("itemName", &Item::itemName)
        .Add("itemType", &Item::type)
        .Add("sprite", &Item::sprite)
        .Add("projectileSprite", &Item::projectileSprite)
        .Add("rarity", &Item::rarity, rules_range::kWeight)
        .Add("chargesMin", &Item::chargesMin, rules_range::kCharges)
        .Add("chargesMax", &Item::chargesMax, rules_range::kCharges)
        .Add("charges", &Item::charges, {-1, rules_range::kCharges.max})
        .Add("meleeMinDamage", &Item::meleeMinDamage, rules_range::kDamage)
        .Add("meleeMaxDamage", &Item::meleeMaxDamage, rules_range::kDamage)
        .Add("rangedMinDamage", &Item::rangedMinDamage, rules_range::kDamage)
        .Add("rangedMaxDamage", &Item::rangedMaxDamage, rules_range::kDamage)
        .Add("toHitBonus", &Item::toHitBonus, rules_range::kModifier)
        .Add("armorClass", &Item::armorClass, rules_range::kModifier)
        .Add("resistance", &Item::resistance, rules_range::kModifier)
        .Add("awarenessBonus", &Item::awarenessBonus, rules_range::kModifier)
        .Add("accuracyBonus", &Item::accuracyBonus, rules_range::kModifier)
        .Add("strengthBonus", &Item::strengthBonus, rules_range::kModifier)
        .Add("toughnessBonus", &Item::toughnessBonus, rules_range::kModifier)
        .Add("extraMoves", &Item::extraMoves, rules_range::kCount)
        .Add("extraAttacks", &Item::extraAttacks, rules_range::kCount)
        .Add("flavorText", &Item::flavorText)
        .Add("spell", &Item::spell)
        .Add("combatSpell", &Item::combatSpell)
        .Add("combatSpellUsed", &Item::combatSpellUsed)
        .Add("hitSpell", &Item::hitSpell)
        .Add("baseValue", &Item::baseValue, rules_range::kItemValue)
        .Add("level", &Item::level, rules_range::kLevel)
        .Add("bonus", &Item::bonus, rules_range::kQuality)
        .Add("isUsableBy", &Item::isUsableBy)
        .Add("isUsable", &Item::isUsable)
        .Add("groups", &Item::groups)
        .Add("legendary", &Item::legendary)
        .Add("quest", &Item::quest)
        .Add("specialUseItem", &Item::specialUseItem)
        .Add("abilities", &Item::abilities);
}
