// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/quest/town/town_quest.h"
#include "runtime/scene/field_set.h"

// The lich's crystal phylactery in the ice room. Looking at it tells Alnwick's quest where his
// prison is; only the acorn breaks it, and then it leaves the map.
class EncounterVoskPhylactery : public TownQuest<EncounterVoskPhylactery> {
public:
    rt::SpriteRef spriteCrystal;
    std::string textStateNone;
    std::string textStateTalked;

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<EncounterVoskPhylactery>& fields);

protected:
    void Show() override;
    void Changed() override { ShowUnlessDone(); }
};
