// SPDX-License-Identifier: MIT
#include "game/encounters/quest/wild/encounter_zivan.h"

#include "game/encounters/encounter_fixed_combat_fields.h"
#include "game/encounters/quest/wild/encounter_leszek.h"

// Meeting this encounter sets EncounterLeszek's class state to found before the inherited fight
// view starts; its scene fields are only the inherited ones.
void EncounterZivan::Describe(rt::FieldSet<EncounterZivan>& fields) {
    EncounterFixedCombat::Describe(fields);
}

void EncounterZivan::StartView(IView* lastview) {
    EncounterLeszek::SetClassState(EncounterState::found);
    EncounterFixedCombat::StartView(lastview);
}
