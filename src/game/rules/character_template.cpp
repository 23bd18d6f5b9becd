// SPDX-License-Identifier: MIT
#include "game/rules/character_template.h"

#include "game/rules/items/item.h"
#include "game/rules/rules_ranges.h"
#include "game/rules/spells/spell.h"

// Registers the fields of a job template by name, so that they can be filled from outside the
// code.
void CharacterTemplate::Describe(rt::FieldSet<CharacterTemplate>& fields) {
    // The four attribute bonuses share one range. The hit point bonus takes only its upper limit
    // from kModifier and starts at 0, so its range leaves out negative values.
    fields.Add("characterClass", &CharacterTemplate::characterClass)
        .Add("job", &CharacterTemplate::job)
        .Add("desctiption", &CharacterTemplate::desctiption)
        .Add("bonusAccuracy", &CharacterTemplate::bonusAccuracy, rules_range::kAttributeBonus)
        .Add("bonusStrength", &CharacterTemplate::bonusStrength, rules_range::kAttributeBonus)
        .Add("bonusAwareness", &CharacterTemplate::bonusAwareness, rules_range::kAttributeBonus)
        .Add("bonusToughness", &CharacterTemplate::bonusToughness, rules_range::kAttributeBonus)
        .Add("bonusHP", &CharacterTemplate::bonusHP, {0, rules_range::kModifier.max})
        .Add("sprite", &CharacterTemplate::sprite)
        .Add("spells", &CharacterTemplate::spells)
        .Add("startingItems", &CharacterTemplate::startingItems);
}
