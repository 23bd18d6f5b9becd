// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/encounter_interfaces.h"
#include "game/encounters/encounter_view.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"

class Map;

// A way to another place or another map: a gate, stairs, a ferry. It names the place in the banner,
// asks before it carries the party and can move the party's respawn points along. It has no state.
class EncounterPortal : public EncounterView<IEncounter> {
public:
    std::string bannerText;
    std::string text;
    rt::SceneObject* target = nullptr;
    rt::SpriteRef vingnette;
    rt::SceneObject* respawnPosition = nullptr;
    rt::SceneObject* shipRespawnPosition = nullptr;
    Map* newMap = nullptr;

    void Started() override;

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<EncounterPortal>& fields);

    // Takes the party to the target (onto the new map first, if one is given), and moves its respawn
    // points along when a new one is given. Teleporters carry the party the same way.
    static void Carry(Map* newMap, const rt::SceneObject* target, const rt::SceneObject* respawnPosition,
                      const rt::SceneObject* shipRespawnPosition);

protected:
    void Show() override;

private:
    void Go();
};
