// SPDX-License-Identifier: MIT
#pragma once

#include "game/encounters/encounter_fixed_combat.h"

// The wild man who drove Leszek from his clearing: a fixed fight, and meeting it is news Leszek
// wants to hear.
class EncounterZivan : public EncounterFixedCombat {
public:
    void StartView(IView* lastview) override;

    static void Describe(rt::FieldSet<EncounterZivan>& fields);
};
