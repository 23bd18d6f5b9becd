// SPDX-License-Identifier: MIT
#include "game/rules/items/default_item.h"

#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "runtime/scene/scene_object.h"

// Fills the inventory of the character on the same object from two lists of prototypes, at start
// and whenever SetInventory is called again.
void DefaultItem::Describe(rt::FieldSet<DefaultItem>& fields) {
    fields.Add("EquippedItems", &DefaultItem::EquippedItems).Add("OtherItems", &DefaultItem::OtherItems);
}

void DefaultItem::SetInventory() {
    auto* character = Object().GetComponent<Character>();
    if (!character) return;
    character->ResetInventory();
    // Equips the copy that AddItem returns, not the prototype; a null result is skipped.
    for (Item* prototype : EquippedItems)
        if (Item* copy = character->AddItem(prototype, true, false)) character->Equip(copy, false);
    for (Item* prototype : OtherItems) character->AddItem(prototype, true, false);
}
