// SPDX-License-Identifier: MIT
#pragma once

#include "game/combat/combat_encounter.h"
#include "game/encounters/encounter_fight.h"
#include "game/encounters/quest/town/town_quest.h"
#include "runtime/audio/audio_fields.h"

// A town quest that ends in a fight opened straight from its screen. Once the quest is done its
// screen no longer opens; back from the battle the quest decides what follows.
template <class Derived>
class TownQuestFight : public TownQuest<Derived> {
public:
    CombatEncounter* combatEncounter = nullptr;  // the fight under way
    bool combatStarted = false;
    rt::AudioClipPtr music;  // a boss fight's tune; none: the combat tune

    bool IsImmediate() override { return true; }
    void StartView(IView* lastview) override {
        this->lastView = lastview;
        combatStarted = false;
        if (this->Is(EncounterState::done)) return this->Close();
        this->Show();
    }
    void SetActive(bool act) override {
        if (!act) return;
        if (combatStarted) {
            combatStarted = false;
            return BackFromBattle(combatEncounter && combatEncounter->won);
        }
        this->Show();
    }

protected:
    // Bad data that slipped through leaves the screen instead of opening a battle that could never end.
    void Fight(CombatEncounter* fight) {
        combatEncounter = fight;
        if (!encounter_fight::Setup(fight, this->Object(), music)) return this->Close();
        combatStarted = true;
        encounter_fight::Open();
    }
    // A battle both sides lost counts as won.
    virtual void BackFromBattle(bool won) = 0;
};
