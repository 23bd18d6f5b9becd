// SPDX-License-Identifier: MIT
#include "game/encounters/quest/encounter_vosk_phylactery.h"

#include "runtime/scene/scene_object.h"

// Records the progress in a static and hides the object once it is done.
void EncounterVoskPhylactery::state(EncounterState newState) {
    staticState = newState;
    Object().SetActive(staticState != EncounterState::done);
}
