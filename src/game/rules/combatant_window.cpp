// SPDX-License-Identifier: MIT
// How combatants answer the text windows: the windows speak of roles, the rules of items and spells.
#include "game/rules/character.h"
#include "game/rules/combatant.h"
#include "game/rules/items/item.h"
#include "game/rules/spells/spell.h"

// Translates between the text windows and the rules. Items and spells go out as interface pointers
// in new vectors, so changing a returned vector leaves the combatant's own lists alone; items
// coming in are cast back to Item.
std::vector<IWindowItem*> Combatant::WindowInventory() { return {inventory.begin(), inventory.end()}; }

std::vector<IWindowSpell*> Combatant::WindowSpells() { return {spells.begin(), spells.end()}; }

bool Combatant::CanUse(IWindowItem* item, bool isEnemyAvailable, bool isEnemyTouch, bool canSummon,
                       bool canTeleport, bool combat) {
    // The cast also picks the overload: passing item on as it is would call this method again
    // without end. An object that is no Item arrives as null.
    return CanUse(dynamic_cast<Item*>(item), isEnemyAvailable, isEnemyTouch, canSummon, canTeleport, combat);
}

bool Combatant::CanEquip(IWindowItem* item) { return CanEquip(dynamic_cast<Item*>(item)); }

bool Combatant::IsEquipped(IWindowItem* item) { return IsEquipped(dynamic_cast<Item*>(item)); }

IWindowItem* Character::EquippedItem(WearableType type) {
    switch (type) {
        case WearableType::Weapon: return itemWeapon;
        case WearableType::Shield: return itemShield;
        case WearableType::Hat: return itemHat;
        case WearableType::Armour: return itemArmour;
        case WearableType::Amulet: return itemAmulet;
        // Has no slot of its own and ends in the null result below.
        case WearableType::None: break;
    }
    return nullptr;
}
