// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/rules/rules_enums.h"
#include "game/views/view_interfaces.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Item;
class Spell;

// A job within a class: its name and description, what it adds at creation, its spells by level and
// its starting equipment.
class CharacterTemplate : public rt::Component, public IInfoObject {
public:
    CharacterClass characterClass = CharacterClass::warrior;
    std::string job;
    std::string desctiption;
    int bonusAccuracy = 0;
    int bonusStrength = 0;
    int bonusAwareness = 0;
    int bonusToughness = 0;
    int bonusHP = 0;
    rt::SpriteRef sprite;
    std::vector<Spell*> spells;
    std::vector<Item*> startingItems;

    std::string GetLabel() override { return job; }
    std::string GetLongLabel() override { return job; }
    std::string GetDescription(Combatant*, Item*) override { return desctiption; }
    rt::SpriteRef GetIcon() override { return sprite; }

    static void Describe(rt::FieldSet<CharacterTemplate>& fields);
};
