// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/encounter_interfaces.h"
#include "game/encounters/encounter_view.h"
#include "game/encounters/portal_trip.h"
#include "game/world/map.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"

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

    // A template, so that ways of the quests built on the portal keep its fields under its names.
    template <class T>
    static void Describe(rt::FieldSet<T>& fields) {
        fields.Add("bannerText", &EncounterPortal::bannerText)
            .Add("text", &EncounterPortal::text)
            .Add("vingnette", &EncounterPortal::vingnette);
        portal_trip::Describe(fields);
    }

protected:
    void Show() override;

private:
    void Go();
};
