// SPDX-License-Identifier: MIT
#pragma once

#include "game/views/combat_menu.h"
#include "runtime/scene/field_set.h"

class Spell;

// The spell menu of a fight: the acting combatant's spells, which of them can be cast here, and the
// chosen one handed back to the combat view for its target.
class CombatCastingView : public CombatMenu {
public:
    inline static CombatCastingView* instance = nullptr;
    // The situation, written by the combat view just before it opens the menu.
    inline static bool isEnemyTouch = false;
    inline static bool canSummon = false;
    inline static int selectedSpellID = 0;

    void Created() override { instance = this; }

    void UpdateView() override;
    void SetButtons() override;

    static void Describe(rt::FieldSet<CombatCastingView>&) {}

private:
    int& Selection() override { return selectedSpellID; }
    int EntryCount() override;
    void PressButton0() override;
    void ShowSelected() override;
    static Spell* SelectedSpell();
    // Whether the caster can cast it here and now.
    static bool Castable(Spell* spell);
};
