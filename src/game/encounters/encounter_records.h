// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/encounters/encounter_state.h"

class IEncounterSerializable;
namespace rt {
class SceneObject;
}

// What a saved game keeps of the serializable encounters: four parallel lists, entry i for one
// encounter, in the order they were collected.
struct EncounterRecords {
    std::vector<std::string> encounterNames;
    std::vector<EncounterState> encounterStates;
    std::vector<std::string> encounterSavedString;
    std::vector<int> encounterSavedData;
};

// The save side of the encounters, for the save manager.
namespace encounter_records {

// Every serializable encounter beneath `parent`, hidden ones included, in scene order.
std::vector<IEncounterSerializable*> Collect(const rt::SceneObject& parent);
void ResetAll(const std::vector<IEncounterSerializable*>& encounters);
EncounterRecords Save(const std::vector<IEncounterSerializable*>& encounters);
// Hands each saved entry, in saved order, to every encounter with its identifier: the number, then the
// text, then the state. Entries naming no encounter are skipped; the caller resets everything first,
// so encounters without an entry keep their new-game state.
void Apply(const std::vector<IEncounterSerializable*>& encounters, const EncounterRecords& records);

}  // namespace encounter_records
