// SPDX-License-Identifier: MIT
#pragma once

// The scene fields of a character, shared with the characters that add their own.

#include "game/encounters/encounter_inn.h"
#include "game/rules/character.h"
#include "game/rules/character_template.h"
#include "game/rules/items/item.h"
#include "game/rules/rules_ranges.h"
#include "game/rules/spells/spell.h"

// Registers a character's scene fields by name, after those of Combatant. It is a template on the
// owner type of the field set, so a derived character can pass its own set down and have the
// inherited fields land in it before adding more, as CharacterNadezhda does.
template <class T>
void Character::Describe(rt::FieldSet<T>& fields) {
    // Adds sprite, hpFull, hpActual and spells, which is why they are absent from the list below.
    Combatant::Describe(fields);
    // A numeric field passes its allowed range along with its name. The inventory and the running
    // effects are registered neither here nor in Combatant.
    fields.Add("home", &Character::home)
        .Add("characterClass", &Character::characterClass)
        .Add("characterTemplate", &Character::characterTemplate)
        .Add("characterName", &Character::characterName)
        .Add("isMale", &Character::isMale)
        .Add("isBlack", &Character::isBlack)
        .Add("xp", &Character::xp, rules_range::kExperience)
        .Add("attributeAccuracy", &Character::attributeAccuracy, rules_range::kAttribute)
        .Add("attributeStrength", &Character::attributeStrength, rules_range::kAttribute)
        .Add("attributeAwareness", &Character::attributeAwareness, rules_range::kAttribute)
        .Add("attributeToughness", &Character::attributeToughness, rules_range::kAttribute)
        .Add("bestAttribute", &Character::bestAttribute)
        .Add("spFull", &Character::spFull, rules_range::kHitPoints)
        .Add("spActual", &Character::spActual, rules_range::kHitPoints)
        .Add("innText", &Character::innText)
        .Add("abilities", &Character::abilities)
        .Add("inspiredBy", &Character::inspiredBy);
}
