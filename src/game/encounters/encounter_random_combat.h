// SPDX-License-Identifier: MIT
#pragma once

#include "game/encounters/encounter_view.h"
#include "runtime/scene/field_set.h"

class CombatEncounter;

// The one screen every random fight passes through: it tells whether the party was attacked (it moves
// first) or ambushed, shows the monsters and offers only Fight.
class EncounterRandomCombat : public EncounterView<IView> {
public:
    inline static EncounterRandomCombat* instance = nullptr;

    CombatEncounter* combatEncounter = nullptr;  // the one the region's roll filled
    bool combatStarted = false;

    void Created() override { instance = this; }
    void Destroyed() override;

    // The fight the next opening shows; called just before this screen is opened.
    void Setup(CombatEncounter* encounter);
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<EncounterRandomCombat>&) {}

protected:
    void Show() override;
};
