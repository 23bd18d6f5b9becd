// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/encounters/encounter_fixed_fight.h"

// A monster on the map with a second word for a party that fought it and lost. Its state: `none`
// before the first fight, `talked` after one not won, `done` once beaten; only the first two stand
// on the map.
class EncounterFixedCombatExtended : public FixedFight<SerializableEncounter> {
public:
    std::string textNone;
    std::string textTalked;
    EncounterState defaultState = EncounterState::none;
    EncounterState fightState = EncounterState::none;  // the system's `state`

    EncounterState state() const override { return fightState; }
    void state(EncounterState newState) override;
    void Reset() override { state(defaultState); }

    static void Describe(rt::FieldSet<EncounterFixedCombatExtended>& fields);

protected:
    const std::string& Text() override;
    void Engaged() override { fightState = EncounterState::talked; }
    void Defeated() override;
};
