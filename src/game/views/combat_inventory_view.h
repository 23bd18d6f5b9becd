// SPDX-License-Identifier: MIT
#pragma once

#include "game/views/view_interfaces.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Combatant;

enum class EquipButtonState { Equip = 0, Use = 1, Unequip = 2 };

// The item menu of a fight: the acting combatant's items, which of them can be used here, the chosen
// item's spell handed back to the combat view, and a change of weapon.
class CombatInventoryView : public rt::Component, public IView {
public:
    inline static CombatInventoryView* instance = nullptr;
    IView* lastView = nullptr;
    inline static int selectedItemId = 0;
    // The situation, written by the combat view just before it opens the menu.
    inline static bool isEnemyTouch = false;
    inline static bool canSummon = false;
    EquipButtonState equipButtonState = EquipButtonState::Equip;

    void Created() override { instance = this; }

    void StartView(IView* lastview) override;
    IView* EndView() override { return lastView; }
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;
    void UpdateView();
    void SetButtons();

    static Combatant* caster();

    static void Describe(rt::FieldSet<CombatInventoryView>&) {}
};
