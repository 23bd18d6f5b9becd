// SPDX-License-Identifier: MIT
#include "game/views/combat_inventory_view.h"

#include "game/combat/combat_view.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/views/list_index.h"

using T = TextContainer;

Item* CombatInventoryView::SelectedItem() {
    Combatant* acting = caster();
    return acting ? EntryAt(acting->inventory, selectedItemId) : nullptr;
}

// A weapon that could be taken in hand is offered for that before its spell; the one in hand offers
// its spell, and can be put away when it has none to offer. Other wearables stay as they are in a fight.
std::optional<EquipButtonState> CombatInventoryView::Button0(Combatant* acting, Item* item) {
    if (!acting || !item) return std::nullopt;
    // For anything but a weapon the combatant can equip this is false, which leaves Use or nothing
    // as the outcome.
    const bool weapon = item->type == WearableType::Weapon && acting->CanEquip(item);
    if (weapon && !acting->IsEquipped(item)) return EquipButtonState::Equip;
    // Reached by a weapon only when it is already in hand. A sword in hand with a usable spell
    // gives Use, and one without gives Unequip.
    if (acting->CanUse(item, true, isEnemyTouch, canSummon, true, true)) return EquipButtonState::Use;
    if (weapon) return EquipButtonState::Unequip;
    return std::nullopt;
}

void CombatInventoryView::UpdateView() {
    DrawCaster();
    if (ViewWindowManager::instance)
        ViewWindowManager::instance->DrawInventory(caster(), selectedItemId, true, isEnemyTouch, canSummon,
                                                   true, true, false, 0, false, false, false);
    SetButtons();
}

void CombatInventoryView::SetButtons() {
    Combatant* acting = caster();
    const std::optional<EquipButtonState> state = Button0(acting, SelectedItem());
    // The member keeps its last value when button 0 does nothing, so it cannot tell whether there
    // is an action. PressButton0 therefore works the state out afresh instead of reading it.
    if (state) equipButtonState = *state;
    const ButtonLabel button0 = state ? ButtonLabel(EquipButtonLabel(*state)) : nullptr;
    const bool items = acting && !acting->inventory.empty();
    QuorvikEngine::SetButtons(button0, When(items, T::ButtonUp), nullptr, nullptr, When(items, T::ButtonInfo),
                              nullptr, T::ButtonExit, When(items, T::ButtonDown), nullptr);
}

// The change costs one attack and all remaining moves. Both counters are written before DoTurn so
// that it runs with the new values, and the menu closes last. Putting a weapon away, by contrast,
// touches neither counter and leaves the menu open.
void CombatInventoryView::ChangeWeapon(Character* acting, Item* weapon) {
    acting->Equip(weapon, false);
    --CombatView::attacks;
    CombatView::moves = 0;
    if (CombatView::instance) CombatView::instance->DoTurn();
    GameManager::PopView();
}

void CombatInventoryView::PressButton0() {
    Item* item = SelectedItem();
    const std::optional<EquipButtonState> state = Button0(caster(), item);
    if (!state) return;
    equipButtonState = *state;
    // Equip and UnEquip are called on a Character, while the caster may be any Combatant. For one
    // that is not a Character the cast gives null, and both changes of weapon are skipped.
    auto* character = dynamic_cast<Character*>(caster());
    switch (equipButtonState) {
        case EquipButtonState::Equip:
            if (character) ChangeWeapon(character, item);
            break;
        case EquipButtonState::Unequip:
            if (!character) break;
            character->UnEquip(item);
            UpdateView();
            break;
        // The item is handed over together with its spell, unlike in the casting menu, and Choose
        // then closes this menu.
        case EquipButtonState::Use:
            // The once-per-combat spell goes first while it is ready; then the item's own spell.
            Choose(item->CombatSpellReady(character, true, isEnemyTouch, canSummon, true) ? item->combatSpell
                                                                                          : item->spell,
                   item);
            break;
    }
}

int CombatInventoryView::EntryCount() { return caster() ? static_cast<int>(caster()->inventory.size()) : 0; }

void CombatInventoryView::ShowSelected() {
    Item* item = SelectedItem();
    // The item goes in twice, as the thing to show and as the parent item; ShowInfo ignores the
    // call when nothing is selected.
    ShowInfo(item, item);
}
