// SPDX-License-Identifier: MIT
#include "game/encounters/serializable_encounter.h"

// Neither class keeps a copy of what is saved: the identifier is the scene object's current name,
// and the state is read from and written to its active flag.
std::string SerializableEncounter::encounterIdentifier() const { return Object().Name(); }

EncounterState VisibleEncounter::state() const {
    return Object().ActiveSelf() ? EncounterState::active : EncounterState::inactive;
}

void VisibleEncounter::state(EncounterState newState) {
    Object().SetActive(newState == EncounterState::active);
}

EncounterState VisibleEncounter::FromDefault(bool defaultState) {
    return defaultState ? EncounterState::active : EncounterState::inactive;
}
