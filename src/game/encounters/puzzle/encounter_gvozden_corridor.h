// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/serializable_encounter.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"

class EncounterTileSwitch;

// The corridor with the boulder: the first party through it sets the stone rolling, which smashes two
// cells of the floor open, leaves rubble over them and wakes whoever guards the place. Its state is
// one for the whole world, so that others may ask whether the boulder has come down.
class EncounterGvozdenCorridor : public SerializableEncounter {
public:
    inline static EncounterState corridorState = EncounterState::none;  // the system's class-wide `state`

    EncounterTileSwitch* hole1 = nullptr;
    EncounterTileSwitch* hole2 = nullptr;
    rt::SceneObject* holeHiderTop = nullptr;
    rt::SceneObject* holeHiderBottom = nullptr;
    rt::SceneObject* combatEncounter = nullptr;  // the fight the boulder wakes
    rt::SpriteRef spriteBoulder;
    std::string text;

    void Created() override { corridorState = EncounterState::none; }
    void Started() override;

    bool IsImmediate() override { return true; }
    std::optional<std::string> ExplorationButtonText() override { return std::nullopt; }
    void SetActive(bool) override {}
    void OnButton(int buttonNumber) override;

    EncounterState state() const override { return corridorState; }
    void state(EncounterState newState) override;
    void Reset() override { state(EncounterState::none); }

    static void Describe(rt::FieldSet<EncounterGvozdenCorridor>& fields);

protected:
    void Show() override;

private:
    void ApplyCorridor();
};
