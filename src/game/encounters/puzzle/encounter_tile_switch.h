// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/encounters/puzzle/switchable.h"
#include "game/encounters/puzzle/unopened_encounter.h"
#include "runtime/scene/field_set.h"
#include "runtime/tilemap/tile_fields.h"

namespace rt {
struct Tile;
}

// A floor cell that a lever or a plate turns into another: a wall that becomes a passage, a bridge
// that sinks. It is never opened; its setting is saved and the ground follows it.
class EncounterTileSwitch : public UnopenedEncounter, public ISwitchable {
public:
    bool defaultState = false;
    const rt::Tile* tileOff = nullptr;
    const rt::Tile* tileOn = nullptr;
    bool on = false;  // the system's `state`

    void Started() override { SetSwitchState(defaultState); }

    void SetSwitchState(bool active) override;
    bool GetSwitchState() override { return on; }
    void FlipSwitch() override { SetSwitchState(!on); }

    EncounterState state() const override { return on ? EncounterState::active : EncounterState::inactive; }
    void state(EncounterState newState) override { SetSwitchState(newState == EncounterState::active); }
    void Reset() override { SetSwitchState(defaultState); }

    static void Describe(rt::FieldSet<EncounterTileSwitch>& fields);
};
