// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/quest/town/town_quest.h"
#include "runtime/scene/field_set.h"

class EncounterFixedCombatExtended;

// The grandson whose grandfather will not stay buried. Once the old man rests in his grave again,
// Umbert pays in the family silver.
class EncounterVoskUmbert : public TownQuest<EncounterVoskUmbert> {
public:
    rt::SpriteRef spriteUmbert;
    rt::SpriteRef spriteNoble;
    std::string textInStateNone;
    std::string textInStateFound;
    std::string textInStateDelivered;
    std::string textInStateDone;
    EncounterFixedCombatExtended* encounterGrandfather = nullptr;
    Item* rewardItem = nullptr;

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<EncounterVoskUmbert>& fields);

protected:
    void Show() override;

private:
    const std::string& Text() const;
};
