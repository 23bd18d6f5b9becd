// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/quest/town/town_quest_fight.h"
#include "runtime/scene/field_set.h"

class EncounterOK;

// The lich in its frozen domain. Beaten, it crumbles; while its phylactery stands it comes back
// through the portal stronger (`dead`), and only a fight won after the crystal broke is final.
class EncounterVoskLich : public TownQuestFight<EncounterVoskLich> {
public:
    rt::SpriteRef spriteLich;
    std::string textStateNone;
    std::string textStateDead;
    EncounterOK* wonSolo = nullptr;  // the feat of a party of one
    CombatEncounter* combatEncounterFirst = nullptr;
    CombatEncounter* combatEncounterResurrected = nullptr;

    void Started() override;

    std::optional<std::string> ExplorationButtonText() override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<EncounterVoskLich>& fields);

protected:
    void Show() override;
    void Changed() override { ShowUnlessDone(); }
    void BackFromBattle(bool won) override;
};
