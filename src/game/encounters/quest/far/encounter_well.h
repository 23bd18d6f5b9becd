// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/serializable_encounter.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"

class Map;

// An old well with a way down that only a sharp eye finds, or a party that knows what it is looking
// for. Once found it is a way to another place like any portal. Its state is `none`, `found` (the way
// down seen) or `done` (used).
class EncounterWell : public SerializableEncounter {
public:
    inline static EncounterState staticState = EncounterState::none;

    std::string bannerText;
    int testRollModifier = 10;
    std::string textInStateNone;
    std::string textIfEntranceFound;
    std::string textInStateDone;
    rt::SceneObject* target = nullptr;
    rt::SpriteRef vingnette;  // taken for the scene's sake; the party's cell is shown
    rt::SceneObject* respawnPosition = nullptr;
    rt::SceneObject* shipRespawnPosition = nullptr;
    Map* newMap = nullptr;

    void Created() override { staticState = EncounterState::none; }
    void Started() override;

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void StartView(IView* lastview) override;
    void OnButton(int buttonNumber) override;

    EncounterState state() const override { return staticState; }
    void state(EncounterState newState) override { staticState = newState; }
    void Reset() override { staticState = EncounterState::none; }

    static void Describe(rt::FieldSet<EncounterWell>& fields);

protected:
    void Show() override;

private:
    bool EntranceSpotted() const;
};
