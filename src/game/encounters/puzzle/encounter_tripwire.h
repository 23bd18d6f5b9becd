// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/encounters/serializable_encounter.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"
#include "runtime/scene/field_traits.h"

class ISwitchable;

// A wire across the floor: walking through it snaps it, which switches on everything it is tied to,
// and may say what happened. A snapped wire is gone from the map, in saved games too.
class EncounterTripwire : public SerializableEncounter {
public:
    bool switched = false;
    bool showText = false;
    rt::SpriteRef vignette;
    std::vector<rt::SpriteRef> encounteredSprites;
    std::vector<bool> encounteredSpriteFlips;
    bool drawParty = true;
    std::string text;
    std::vector<rt::SceneObject*> actorObject;
    std::vector<ISwitchable*> actors;

    void Started() override;

    bool IsImmediate() override { return true; }
    std::optional<std::string> ExplorationButtonText() override { return std::nullopt; }
    void StartView(IView* lastview) override;
    void SetActive(bool) override {}
    void OnButton(int buttonNumber) override;

    EncounterState state() const override;
    void state(EncounterState newState) override;
    void Reset() override;

    static void Describe(rt::FieldSet<EncounterTripwire>& fields);

protected:
    void Show() override;

private:
    void RefreshVisibility();
};
