// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/quest/town/town_quest.h"
#include "runtime/scene/field_set.h"

// An open grave in the churchyard, waiting for what was taken from it. Laid back to rest, the remains
// let the grave close, and Umbert hears of it.
class EncounterVoskGrave : public TownQuest<EncounterVoskGrave> {
public:
    rt::SpriteRef spriteGrave;
    rt::SpriteRef spriteGraveOpen;
    rt::SpriteRef spriteGraveClosed;
    std::string textInStateNone;
    std::string textInStateDelivered;
    std::string textInStateDone;
    Item* itemRemains = nullptr;
    bool inventoryMode = false;  // the give screen is open over this one
    int countRemains = 0;        // remains the party carried when it opened

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<EncounterVoskGrave>& fields);

protected:
    void Show() override;
    void Changed() override;
};
