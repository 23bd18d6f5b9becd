// SPDX-License-Identifier: MIT
// Carrying, wearing, using and comparing items.
#include <algorithm>

#include "game/managers/data_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_object.h"

// Keeps what a character carries and wears. The inventory lists every carried item, and the five
// slots only point at worn ones, so equipping never takes an item out of the list. Lookups and
// changes by type go through Slot, which turns a wearable type into the slot to read or write.
// Whatever removes an item must clear its slot before destroying it, or the slot would point at a
// dead object. Comparison passes the candidate to the sheet's getters as a swap and so changes
// nothing.
int Character::GetInventorySize() {
    const int base =
        std::min(GetStrengthBonus() + DataManager::inventorySizeBase, DataManager::inventorySizeMax);
    // Added after the cap, so packmule can take the size beyond inventorySizeMax. The strength
    // bonus includes equipment, so taking an item off can lower the limit; nothing is dropped when
    // it does.
    return base + (HasAbility(Ability::packmule) ? DataManager::ABILITYBONUSPACKMULE : 0);
}

bool Character::CanEquip(Item* item) {
    if (!item || item->type == WearableType::None) return false;
    const auto& classes = item->isUsableBy;
    // The gifted ability replaces the class test, but not the earlier refusal of items without a
    // wearable type.
    return std::find(classes.begin(), classes.end(), characterClass) != classes.end() ||
           HasAbility(Ability::gifted);
}

bool Character::IsEquipped(WearableType type) { return Equipped(type) != nullptr; }
bool Character::IsEquipped(Item* item) { return isEquipped(item); }

bool Character::CanUse(Item* item, bool isEnemyAvailable, bool isEnemyInTouch, bool canSummon,
                       bool canTeleport, bool combat) {
    return item && item->CanUse(this, isEnemyAvailable, isEnemyInTouch, canSummon, canTeleport, combat);
}

bool Character::CanUseItem(bool isEnemyAvailable, bool isEnemyTouch, bool canSummon, bool canTeleport,
                           bool combat) {
    return std::any_of(inventory.begin(), inventory.end(), [&](Item* item) {
        return CanUse(item, isEnemyAvailable, isEnemyTouch, canSummon, canTeleport, combat);
    });
}

bool Character::CanEquipWeapon() {
    return std::any_of(inventory.begin(), inventory.end(), [&](Item* item) {
        return item->type == WearableType::Weapon && !isEquipped(item) && CanEquip(item);
    });
}

std::vector<Item*> Character::GetEquippedItems() const {
    std::vector<Item*> worn;
    // The list is a fresh copy in fixed slot order, so a caller may change the slots while walking
    // it.
    for (Item* item : {itemWeapon, itemShield, itemHat, itemArmour, itemAmulet})
        if (item) worn.push_back(item);
    return worn;
}

bool Character::isEquipped(const Item* item) const {
    // Compares pointers, not names: a second copy of a worn item does not count as worn.
    return item && (item == itemWeapon || item == itemShield || item == itemHat || item == itemArmour ||
                    item == itemAmulet);
}

Item** Character::Slot(WearableType type) {
    switch (type) {
        case WearableType::Weapon:
            return &itemWeapon;
        case WearableType::Shield:
            return &itemShield;
        case WearableType::Hat:
            return &itemHat;
        case WearableType::Armour:
            return &itemArmour;
        case WearableType::Amulet:
            return &itemAmulet;
        case WearableType::None:
            break;
    }
    return nullptr;
}

Item* Character::Equipped(WearableType type) const {
    // The cast lets a const method share Slot; the slot is only read here.
    Item** slot = const_cast<Character*>(this)->Slot(type);
    return slot ? *slot : nullptr;
}

void Character::Equip(Item* item, bool forced) {
    // Forcing skips the class and ability test only. An item of type None still has no slot and is
    // left unworn.
    if (!item || (!forced && !CanEquip(item))) return;
    // The item worn before is simply replaced and stays in the inventory.
    if (Item** slot = Slot(item->type)) *slot = item;
}

void Character::UnEquip(const Item* item) {
    for (Item** slot : {&itemWeapon, &itemShield, &itemHat, &itemArmour, &itemAmulet})
        if (*slot == item) *slot = nullptr;
}

void Character::UnEquip(WearableType type) {
    if (Item** slot = Slot(type)) *slot = nullptr;
}

bool Character::HasEquipable(WearableType type) const {
    return std::any_of(inventory.begin(), inventory.end(), [&](const Item* item) {
        const auto& classes = item->isUsableBy;
        // Asks about the class alone; unlike CanEquip, the gifted ability plays no part.
        return item->type == type &&
               std::find(classes.begin(), classes.end(), characterClass) != classes.end();
    });
}

Item* Character::AddItem(Item* item, bool instantiate, bool overFlowAllowed) {
    if (!item) return nullptr;
    // Tested before any copy is made, so a refusal leaves no stray object in the scene.
    if (!overFlowAllowed && static_cast<int>(inventory.size()) >= GetInventorySize()) return nullptr;
    if (instantiate)
        item = GetScene().Instantiate(item->Object(), Object()).GetComponent<Item>();
    else
        item->Object().SetParent(Object());
    inventory.push_back(item);
    return item;
}

void Character::RemoveItem(Item* item, bool destroy) {
    UnEquip(item);
    const auto carried = std::find(inventory.begin(), inventory.end(), item);
    // An item not carried has its slot cleared but is never destroyed.
    if (carried == inventory.end()) return;
    inventory.erase(carried);
    // Prototypes leave the inventory but stay alive, whatever the caller asks.
    if (destroy && !ItemManager::IsPrototype(item)) GetScene().Destroy(item->Object());
}

// The name is a copy: it may belong to one of the items removed.
void Character::RemoveItemsNamed(std::string itemName, bool destroy) {
    // Matches are gathered first because RemoveItem erases from the inventory, which would
    // invalidate a loop running over it.
    std::vector<Item*> matching;
    for (Item* carried : inventory)
        if (carried->itemName == itemName) matching.push_back(carried);
    for (Item* carried : matching) RemoveItem(carried, destroy);
}

void Character::ResetInventory() {
    for (Item* item : inventory) {
        UnEquip(item);
        if (!ItemManager::IsPrototype(item)) GetScene().Destroy(item->Object());
    }
    inventory = {};
}

int Character::GetMaxDamage(const Item* item) const {
    // No item means the worn weapon, and bare hands count as 1.
    if (!item) item = itemWeapon;
    if (!item || item->type != WearableType::Weapon) return 1;
    // Takes the better of melee and ranged, never below 1: melee 6, ranged 0 and bonus 2 give 8.
    // Strength is left out.
    return std::max(std::max(item->meleeMaxDamage + item->bonus, 1), item->rangedMaxDamage + item->bonus);
}

namespace {
// "+#;-#;0": a sign before every number but zero.
std::string Signed(int difference) {
    return difference > 0 ? "+" + std::to_string(difference) : std::to_string(difference);
}

void AddComparison(std::string& lines, const std::string& label, int difference, bool last = false) {
    // Equal values add no line, which lets CompareItem use empty text to mean no difference.
    if (difference == 0) return;
    const std::string shown = Signed(difference);
    lines +=
        label + ": " + (difference > 0 ? TextContainer::LightGreen(shown) : TextContainer::LightRed(shown));
    if (!last) lines += "\n";
}
}  // namespace

std::optional<std::string> Character::CompareItem(Item* item) {
    if (!item || !CanEquip(item)) return std::nullopt;
    std::string lines;
    if (item->type == WearableType::Weapon)
        AddComparison(lines, TextContainer::Damage, GetMaxDamage(item) - GetMaxDamage());
    AddComparison(lines, TextContainer::Strength, GetStrength(item) - GetStrength());
    AddComparison(lines, TextContainer::Accuracy, GetAccuracy(item) - GetAccuracy());
    AddComparison(lines, TextContainer::Toughness, GetToughness(item) - GetToughness());
    AddComparison(lines, TextContainer::Awareness, GetAwareness(item) - GetAwareness());
    AddComparison(lines, TextContainer::AC, ArmorClass(item) - ArmorClass(nullptr));
    AddComparison(lines, TextContainer::Resistance, GetResistance(item) - GetResistance(nullptr), true);
    // No value therefore stands both for an item that cannot be worn and for one that would change
    // nothing.
    if (lines.empty()) return std::nullopt;
    return lines;
}
