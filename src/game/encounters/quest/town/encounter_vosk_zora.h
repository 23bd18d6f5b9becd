// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/quest/town/town_quest.h"
#include "runtime/scene/field_set.h"

class Character;
class CombatEncounter;

// Zora, held by a wizard and his guard. Beat them and she is free: she goes back to her inn, where
// she will join the party if asked.
class EncounterVoskZora : public TownQuest<EncounterVoskZora> {
public:
    rt::SpriteRef spriteZora;
    rt::SpriteRef spriteWizard;
    rt::SpriteRef spriteGuard;
    std::string textStateNone;
    std::string textStateTalked;
    std::string textStateDone;
    Character* characterZora = nullptr;
    CombatEncounter* combatEncounter = nullptr;
    bool combatStarted = false;

    void Started() override;

    bool IsImmediate() override { return true; }
    std::optional<std::string> ExplorationButtonText() override;
    void StartView(IView* lastview) override;
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<EncounterVoskZora>& fields);

protected:
    void Show() override;
    void Changed() override { ShowUnlessDone(); }

private:
    void BackFromBattle();
};
