// SPDX-License-Identifier: MIT
#include "game/rules/character_template.h"

#include "game/rules/items/item.h"
#include "game/rules/spells/spell.h"

void CharacterTemplate::Describe(rt::FieldSet<CharacterTemplate>& fields) {
    fields.Add("characterClass", &CharacterTemplate::characterClass)
        .Add("job", &CharacterTemplate::job)
        .Add("desctiption", &CharacterTemplate::desctiption)
        .Add("bonusAccuracy", &CharacterTemplate::bonusAccuracy)
        .Add("bonusStrength", &CharacterTemplate::bonusStrength)
        .Add("bonusAwareness", &CharacterTemplate::bonusAwareness)
        .Add("bonusToughness", &CharacterTemplate::bonusToughness)
        .Add("bonusHP", &CharacterTemplate::bonusHP)
        .Add("sprite", &CharacterTemplate::sprite)
        .Add("spells", &CharacterTemplate::spells)
        .Add("startingItems", &CharacterTemplate::startingItems);
}
