// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/serializable_encounter.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"
#include "runtime/tilemap/tilemap.h"

class Map;

// A cave mouth in the mountainside that can be open (`active`, a cave tile the party can walk into)
// or closed (`inactive`, bare mountain). Open, it is a way to another place.
class EncounterMartklifCaveEntrance : public SerializableEncounter {
public:
    std::string bannerText;
    bool isOpen = true;
    const rt::Tile* mountainTile = nullptr;
    const rt::Tile* caveTile = nullptr;
    std::string text;
    rt::SceneObject* target = nullptr;
    rt::SceneObject* respawnPosition = nullptr;
    rt::SceneObject* shipRespawnPosition = nullptr;
    Map* newMap = nullptr;
    bool open = true;  // the system's per-object `state`

    void Started() override;

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void OnButton(int buttonNumber) override;

    EncounterState state() const override;
    void state(EncounterState newState) override { SetOpen(newState == EncounterState::active); }
    void Reset() override { SetOpen(isOpen); }

    static void Describe(rt::FieldSet<EncounterMartklifCaveEntrance>& fields);

protected:
    void Show() override;

private:
    void SetOpen(bool opened);
};
