// SPDX-License-Identifier: MIT
#pragma once

// The scene fields of an item, shared with the special items.

#include "game/rules/items/item.h"
#include "game/rules/spells/spell.h"

// Scene data names the wearable kind "itemType": "type" is the component's own type there.
template <class T>
void Item::Describe(rt::FieldSet<T>& fields) {
    fields.Add("itemName", &Item::itemName)
        .Add("itemType", &Item::type)
        .Add("sprite", &Item::sprite)
        .Add("projectileSprite", &Item::projectileSprite)
        .Add("rarity", &Item::rarity)
        .Add("chargesMin", &Item::chargesMin)
        .Add("chargesMax", &Item::chargesMax)
        .Add("charges", &Item::charges)
        .Add("meleeMinDamage", &Item::meleeMinDamage)
        .Add("meleeMaxDamage", &Item::meleeMaxDamage)
        .Add("rangedMinDamage", &Item::rangedMinDamage)
        .Add("rangedMaxDamage", &Item::rangedMaxDamage)
        .Add("toHitBonus", &Item::toHitBonus)
        .Add("armorClass", &Item::armorClass)
        .Add("resistance", &Item::resistance)
        .Add("awarenessBonus", &Item::awarenessBonus)
        .Add("accuracyBonus", &Item::accuracyBonus)
        .Add("strengthBonus", &Item::strengthBonus)
        .Add("toughnessBonus", &Item::toughnessBonus)
        .Add("extraMoves", &Item::extraMoves)
        .Add("extraAttacks", &Item::extraAttacks)
        .Add("flavorText", &Item::flavorText)
        .Add("spell", &Item::spell)
        .Add("combatSpell", &Item::combatSpell)
        .Add("combatSpellUsed", &Item::combatSpellUsed)
        .Add("hitSpell", &Item::hitSpell)
        .Add("baseValue", &Item::baseValue)
        .Add("level", &Item::level)
        .Add("bonus", &Item::bonus)
        .Add("isUsableBy", &Item::isUsableBy)
        .Add("isUsable", &Item::isUsable)
        .Add("groups", &Item::groups)
        .Add("legendary", &Item::legendary)
        .Add("quest", &Item::quest)
        .Add("specialUseItem", &Item::specialUseItem)
        .Add("abilities", &Item::abilities);
}
