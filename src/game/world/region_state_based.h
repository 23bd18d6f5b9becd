// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "game/encounters/encounter_state.h"
#include "game/world/region.h"

class IEncounterSerializable;
namespace rt {
class SceneObject;
}

// A region whose fights change with an encounter elsewhere: while that encounter is in one of the
// listed states, the extra table stands in for the region's own (a camp that stirs up the roads).
class RegionStateBased : public Region {
public:
    rt::SceneObject* encounterObject = nullptr;
    IEncounterSerializable* encounter = nullptr;  // found on encounterObject at start-up
    std::vector<EncounterState> encounterStates;
    std::vector<RandomEncounter> extraRandomEncounters;

    void Started() override;

    // Both read the table the watched encounter's state calls for; the table handed in is not used.
    bool CheckRandomEncounter(TileData* tile, const std::vector<RandomEncounter>* encounters) override;
    CombatEncounter* GetRandomEncounter(TileData* tile,
                                        const std::vector<RandomEncounter>* encounters) override;

    static void Describe(rt::FieldSet<RegionStateBased>& fields);

private:
    const std::vector<RandomEncounter>* Table() const;
};
