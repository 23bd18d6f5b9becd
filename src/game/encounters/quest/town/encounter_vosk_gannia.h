// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/quest/town/town_quest.h"
#include "runtime/scene/field_set.h"

// Jotham's wife, minding his shop with nothing on the shelves while he is away. She leaves the
// counter to him once he is back.
class EncounterVoskGannia : public TownQuest<EncounterVoskGannia> {
public:
    rt::SpriteRef spriteGannia;
    std::string shopName = "Jotham's Fine Wares";
    std::string textNone;
    std::string textTalked;

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void StartView(IView* lastview) override;
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<EncounterVoskGannia>& fields);

protected:
    void Show() override;
    void Changed() override { ShowUnlessDone(); }
};
