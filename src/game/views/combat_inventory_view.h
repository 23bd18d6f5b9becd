// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "game/views/combat_menu.h"
#include "game/views/equip_button_state.h"
#include "runtime/scene/field_set.h"

class Character;
class Combatant;
class Item;

// The item menu of a fight: the acting combatant's items, which of them can be used here, the chosen
// item's spell handed back to the combat view, and a change of weapon.
class CombatInventoryView : public CombatMenu {
public:
    inline static CombatInventoryView* instance = nullptr;
    inline static int selectedItemId = 0;
    // The situation, written by the combat view just before it opens the menu.
    inline static bool isEnemyTouch = false;
    inline static bool canSummon = false;
    EquipButtonState equipButtonState = EquipButtonState::Equip;

    void Created() override { instance = this; }

    void UpdateView() override;
    void SetButtons() override;

    static void Describe(rt::FieldSet<CombatInventoryView>&) {}

private:
    int& Selection() override { return selectedItemId; }
    int EntryCount() override;
    void ShowSelected() override;
    static Item* SelectedItem();
    // What button 0 does for the item, or none when it does nothing.
    static std::optional<EquipButtonState> Button0(Combatant* acting, Item* item);
    void PressButton0() override;
    // Putting on another weapon is the turn's act.
    static void ChangeWeapon(Character* acting, Item* weapon);
};
