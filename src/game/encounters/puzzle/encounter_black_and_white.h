// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/encounters/puzzle/switchable.h"
#include "game/encounters/puzzle/unopened_encounter.h"
#include "runtime/scene/field_set.h"
#include "runtime/tilemap/tile_fields.h"

class EncounterSwitch;
namespace rt {
struct Tile;
}

// A white gate and a black gate that answer to the row of levers beneath this object: every lever
// down opens the white one, every lever up the black one, and then the levers are gone. Its state is
// read off the gates: `none` while both stand closed, `active` once the white is open, `inactive`
// once the black is.
class EncounterBlackAndWhite : public UnopenedEncounter, public ISwitchable {
public:
    static constexpr float magicSeconds = 1.0f;

    rt::SceneObject* magicEffect = nullptr;
    rt::SceneObject* whiteGate = nullptr;
    rt::SceneObject* blackGate = nullptr;
    const rt::Tile* tileGate = nullptr;
    const rt::Tile* tileWall = nullptr;
    std::vector<EncounterSwitch*> switches;

    void Started() override;

    void SetSwitchState(bool) override {}
    bool GetSwitchState() override { return false; }
    void FlipSwitch() override;

    EncounterState state() const override;
    void state(EncounterState newState) override;
    // The gates stay as they are: a new game finds them as the last one left them.
    void Reset() override {}

    static void Describe(rt::FieldSet<EncounterBlackAndWhite>& fields);

private:
    void Open(EncounterState newState, rt::SceneObject* gate);
    static void SetGateTile(rt::SceneObject* gate, const rt::Tile* tile);
};
