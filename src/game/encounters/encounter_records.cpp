// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_records.h"

#include <algorithm>

#include "game/encounters/encounter_serializable.h"
#include "runtime/scene/scene_object.h"

namespace encounter_records {

// Carries encounter outcomes between the live objects and the four lists of a saved game. Collect
// finds the encounters that the other functions work on; Save reads them out, and Apply writes
// entries back by identifier, not by position. The collected list holds plain pointers into the
// scene, so it is valid only while those objects live.
std::vector<IEncounterSerializable*> Collect(const rt::SceneObject& parent) {
    return parent.GetComponentsInChildren<IEncounterSerializable>(true);
}

void ResetAll(const std::vector<IEncounterSerializable*>& encounters) {
    for (IEncounterSerializable* encounter : encounters) encounter->Reset();
}

EncounterRecords Save(const std::vector<IEncounterSerializable*>& encounters) {
    EncounterRecords records;
    // One push to each list per pass keeps entry i of all four about the same encounter.
    for (const IEncounterSerializable* encounter : encounters) {
        records.encounterNames.push_back(encounter->encounterIdentifier());
        records.encounterStates.push_back(encounter->state());
        records.encounterSavedString.push_back(encounter->savedString());
        records.encounterSavedData.push_back(encounter->savedData());
    }
    return records;
}

void Apply(const std::vector<IEncounterSerializable*>& encounters, const EncounterRecords& records) {
    // The shortest list sets the limit: 5 names with 4 states apply entries 0 to 3, and no list is
    // read past its end.
    const size_t entries = std::min({records.encounterNames.size(), records.encounterStates.size(),
                                     records.encounterSavedString.size(), records.encounterSavedData.size()});
    for (size_t i = 0; i < entries; ++i)
        for (IEncounterSerializable* encounter : encounters) {
            // The search goes on after a match, so encounters that share an identifier all receive
            // the entry.
            if (encounter->encounterIdentifier() != records.encounterNames[i]) continue;
            encounter->savedData(records.encounterSavedData[i]);
            encounter->savedString(records.encounterSavedString[i]);
            encounter->state(records.encounterStates[i]);
        }
}

}  // namespace encounter_records
