// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/serializable_encounter.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"

class EncounterTreasure;

// A telescope on a lookout. The first look through it shows a treasure far off, which from then on
// lies on the map; after that it is only a telescope. Its state is `none` or `talked` (looked).
class EncounterTelescope : public SerializableEncounter {
public:
    rt::SpriteRef spriteTelescope;
    rt::SpriteRef spriteVignetteTreasure;  // the view through the glass
    EncounterTreasure* encounterTreasure = nullptr;
    std::string textInStateNone;
    std::string textInStateTalked;
    EncounterState lookState = EncounterState::none;  // the system's per-object `state`

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void OnButton(int buttonNumber) override;

    EncounterState state() const override { return lookState; }
    void state(EncounterState newState) override { lookState = newState; }
    void Reset() override { lookState = EncounterState::none; }

    static void Describe(rt::FieldSet<EncounterTelescope>& fields);

protected:
    void Show() override;
};
