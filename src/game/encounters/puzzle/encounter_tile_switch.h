// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/puzzle/switchable.h"
#include "game/encounters/serializable_encounter.h"
#include "runtime/scene/field_set.h"
#include "runtime/tilemap/tile_fields.h"

namespace rt {
struct Tile;
}

// A floor cell that a lever or a plate turns into another: a wall that becomes a passage, a bridge
// that sinks. It is never opened; its setting is saved and the ground follows it.
class EncounterTileSwitch : public SerializableEncounter, public ISwitchable {
public:
    bool defaultState = false;
    const rt::Tile* tileOff = nullptr;
    const rt::Tile* tileOn = nullptr;
    bool on = false;  // the system's `state`

    void Started() override { SetSwitchState(defaultState); }

    void SetSwitchState(bool active) override;
    bool GetSwitchState() override { return on; }
    void FlipSwitch() override { SetSwitchState(!on); }

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override { return std::nullopt; }
    void StartView(IView*) override {}
    IView* EndView() override;
    void SetActive(bool) override {}
    void OnButton(int) override {}

    EncounterState state() const override { return on ? EncounterState::active : EncounterState::inactive; }
    void state(EncounterState newState) override { SetSwitchState(newState == EncounterState::active); }
    void Reset() override { SetSwitchState(defaultState); }

    static void Describe(rt::FieldSet<EncounterTileSwitch>& fields);

protected:
    void Show() override {}
};
