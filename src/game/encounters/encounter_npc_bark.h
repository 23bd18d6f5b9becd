// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "runtime/scene/field_traits.h"
#include "game/encounters/serializable_encounter.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"

class Character;

// A companion's remark about a place. It is made once, and only while that companion travels with
// the party; until then the spot stays quiet and waits.
class EncounterNPCBark : public VisibleEncounter {
public:
    Character* character = nullptr;
    rt::SpriteRef vignette;
    std::vector<rt::SpriteRef> encounteredSprites;
    std::vector<bool> encounteredSpriteFlips;
    std::string text;

    bool IsImmediate() override { return true; }
    std::optional<std::string> ExplorationButtonText() override { return std::nullopt; }
    void StartView(IView* lastview) override;
    void OnButton(int buttonNumber) override;
    void Reset() override { state(EncounterState::active); }

    static void Describe(rt::FieldSet<EncounterNPCBark>& fields);

protected:
    void Show() override;
};
