// SPDX-License-Identifier: MIT
#pragma once

#include "game/views/view_interfaces.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Combatant;

// The spell menu of a fight: the acting combatant's spells, which of them can be cast here, and the
// chosen one handed back to the combat view for its target.
class CombatCastingView : public rt::Component, public IView {
public:
    inline static CombatCastingView* instance = nullptr;
    IView* lastView = nullptr;
    // The situation, written by the combat view just before it opens the menu.
    inline static bool isEnemyTouch = false;
    inline static bool canSummon = false;
    inline static int selectedSpellID = 0;

    void Created() override { instance = this; }

    void StartView(IView* lastview) override;
    IView* EndView() override { return lastView; }
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;
    void UpdateView();
    void SetButtons();

    static Combatant* caster();

    static void Describe(rt::FieldSet<CombatCastingView>&) {}
};
