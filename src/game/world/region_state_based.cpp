// SPDX-License-Identifier: MIT
#include "game/world/region_state_based.h"

#include <algorithm>

#include "game/encounters/encounter_serializable.h"
#include "runtime/core/errors.h"
#include "runtime/scene/scene_object.h"

// Chooses a region's fight table by the state of an encounter on another object. Started looks
// that encounter up once; after that both overrides ask Table on each call, so a change of state
// counts from the next check or roll without any notice to the region.
void RegionStateBased::Describe(rt::FieldSet<RegionStateBased>& fields) {
    Region::Describe(fields);
    fields.Add("encounterObject", &RegionStateBased::encounterObject)
        .Add("encounterStates", &RegionStateBased::encounterStates)
        .Add("extraRandomEncounters", &RegionStateBased::extraRandomEncounters);
}

// The base checks still run, so the region needs a table of its own even if the extra one is often
// in use.
void RegionStateBased::Started() {
    encounter = encounterObject ? encounterObject->GetComponent<IEncounterSerializable>() : nullptr;
    if (!encounter) throw rt::AuthoringError("No serializable encounter in " + Object().Name());
    Region::Started();
}

// Null: the region's own table.
const std::vector<RandomEncounter>* RegionStateBased::Table() const {
    // An empty extra table counts as none, so the region keeps its own fights in the listed
    // states.
    if (!encounter || extraRandomEncounters.empty()) return nullptr;
    const EncounterState now = encounter->state();
    const bool listed =
        std::find(encounterStates.begin(), encounterStates.end(), now) != encounterStates.end();
    return listed ? &extraRandomEncounters : nullptr;
}

bool RegionStateBased::CheckRandomEncounter(TileData* tile, const std::vector<RandomEncounter>*) {
    return Region::CheckRandomEncounter(tile, Table());
}

CombatEncounter* RegionStateBased::GetRandomEncounter(TileData* tile, const std::vector<RandomEncounter>*) {
    return Region::GetRandomEncounter(tile, Table());
}
