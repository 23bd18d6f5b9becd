// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/encounters/encounter_fixed_fight.h"

class Spell;

// A monster on the map that is gone for good once beaten; it may come with spells laid on every
// monster of its fight before the first turn.
class EncounterFixedCombat : public FixedFight<VisibleEncounter> {
public:
    std::string text;
    std::vector<Spell*> spellsAtStartOnEnemies;  // only enhancements and afflictions take hold
    bool defaultState = true;

    void Reset() override { VisibleEncounter::state(FromDefault(defaultState)); }

    // Shared with the fights that build on it (encounter_fixed_combat_fields.h).
    template <class T>
    static void Describe(rt::FieldSet<T>& fields);

protected:
    const std::string& Text() override { return text; }
    void Engaged() override;
    void Defeated() override { Hide(); }
};
