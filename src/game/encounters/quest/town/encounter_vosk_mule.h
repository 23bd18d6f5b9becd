// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/quest/town/town_quest.h"
#include "runtime/scene/field_set.h"

// Browd's mule, grazing where it should not. It follows the party home only once Browd has asked
// for it, and is gone from the field after that.
class EncounterVoskMule : public TownQuest<EncounterVoskMule> {
public:
    rt::SpriteRef spriteMule;
    std::string textStateNone;
    std::string textStateNoneBrowdNone;

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<EncounterVoskMule>& fields);

protected:
    void Show() override;
    void Changed() override { ShowUnlessDone(); }
};
