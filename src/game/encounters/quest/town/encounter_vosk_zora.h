// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/quest/town/town_quest_fight.h"
#include "runtime/scene/field_set.h"

class Character;

// Zora, held by a wizard and his guard. Beat them and she is free: she goes back to her inn, where
// she will join the party if asked.
class EncounterVoskZora : public TownQuestFight<EncounterVoskZora> {
public:
    rt::SpriteRef spriteZora;
    rt::SpriteRef spriteWizard;
    rt::SpriteRef spriteGuard;
    std::string textStateNone;
    std::string textStateTalked;
    std::string textStateDone;
    Character* characterZora = nullptr;

    void Started() override;

    std::optional<std::string> ExplorationButtonText() override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<EncounterVoskZora>& fields);

protected:
    void Show() override;
    void Changed() override { ShowUnlessDone(); }
    void BackFromBattle(bool won) override;
};
