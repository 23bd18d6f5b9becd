// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_ok.h"

#include "runtime/scene/scene_object.h"

EncounterState EncounterOK::state() const {
    return Object().ActiveSelf() ? EncounterState::active : EncounterState::inactive;
}

void EncounterOK::state(EncounterState newState) { Object().SetActive(newState == EncounterState::active); }
