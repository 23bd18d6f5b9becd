// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/serializable_encounter.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"

class Character;

// The shack where Veselin's companion lives with the cradle once she has left the party. Hidden
// (`none`) until then; the companion is saved by her roster name as the extra text.
class EncounterLoveShack : public SerializableEncounter {
public:
    inline static EncounterLoveShack* instance = nullptr;

    rt::SpriteRef spriteCradle;
    std::string text;
    std::string npcNameTag = "[CHAR]";
    Character* companion = nullptr;
    EncounterState shackState = EncounterState::none;  // the system's per-object `state`

    void Created() override { instance = this; }
    void Started() override { Reset(); }

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void OnButton(int buttonNumber) override;

    EncounterState state() const override { return shackState; }
    void state(EncounterState newState) override;
    std::string savedString() const override;
    // The companion comes back from the roster by name; a name nobody has any more leaves no shack.
    void savedString(const std::string& name) override;
    void Reset() override;

    // The companion is known; the shack shows itself only once she has moved in.
    void SetNpc(Character* character);

    static void Describe(rt::FieldSet<EncounterLoveShack>& fields);

protected:
    void Show() override;
};
