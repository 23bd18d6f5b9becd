// SPDX-License-Identifier: MIT
#pragma once

// The scene fields of a creature, shared with the creatures that add their own.

#include "game/combat/creature.h"
#include "game/rules/rules_ranges.h"
#include "game/rules/spells/spell.h"

// Registers the scene fields of a creature under their names, many of them with a permitted range.
// It is a template so that a derived creature can pass its own field set through here and then add
// its own fields, as CreatureExplosive and CreatureStages do. A source file that calls it for a
// further type needs this definition in view, hence the header.
template <class T>
void Creature::Describe(rt::FieldSet<T>& fields) {
    Combatant::Describe(fields);
    // The member pointers name Creature even when T is a derived class, as a pointer to a base
    // member converts to one of the derived class. Potency may go down to -1 and limited only to
    // 0, with the same upper bound.
    fields.Add("creatureName", &Creature::creatureName)
        .Add("hpMax", &Creature::hpMax, rules_range::kHitPoints)
        .Add("hpMin", &Creature::hpMin, rules_range::kHitPoints)
        .Add("meleeMinDamage", &Creature::meleeMinDamage, rules_range::kDamage)
        .Add("meleeMaxDamage", &Creature::meleeMaxDamage, rules_range::kDamage)
        .Add("rangeMinDamage", &Creature::rangeMinDamage, rules_range::kDamage)
        .Add("rangeMaxDamage", &Creature::rangeMaxDamage, rules_range::kDamage)
        .Add("areaAttack", &Creature::areaAttack)
        .Add("level", &Creature::level, rules_range::kLevel)
        .Add("experienceValue", &Creature::experienceValue, rules_range::kExperience)
        .Add("numAttacks", &Creature::numAttacks, rules_range::kCount)
        .Add("numMoves", &Creature::numMoves, rules_range::kCount)
        .Add("armorClass", &Creature::armorClass, rules_range::kModifier)
        .Add("resistance", &Creature::resistance, rules_range::kModifier)
        .Add("hitModifier", &Creature::hitModifier, rules_range::kModifier)
        .Add("potency", &Creature::potency, {-1, rules_range::kModifier.max})
        .Add("projectileSprite", &Creature::projectileSprite)
        .Add("description", &Creature::description)
        .Add("groups", &Creature::groups)
        .Add("spellWeights", &Creature::spellWeights, rules_range::kWeight)
        .Add("hitSpell", &Creature::hitSpell)
        .Add("limited", &Creature::limited, {0, rules_range::kModifier.max})
        .Add("bonus", &Creature::bonus, rules_range::kModifier)
        .Add("monster", &Creature::monster)
        .Add("abilities", &Creature::abilities);
}
