// SPDX-License-Identifier: MIT
#pragma once

// The scene fields of a fixed fight, shared with the fights that build on it.

#include "game/encounters/encounter_fixed_combat.h"
#include "game/rules/spells/spell.h"

template <class T>
void EncounterFixedCombat::Describe(rt::FieldSet<T>& fields) {
    FixedFight::Describe(fields);
    fields.Add("text", &EncounterFixedCombat::text)
        .Add("spellsAtStartOnEnemies", &EncounterFixedCombat::spellsAtStartOnEnemies)
        .Add("defaultState", &EncounterFixedCombat::defaultState);
}
