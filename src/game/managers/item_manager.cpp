// SPDX-License-Identifier: MIT
#include "game/managers/item_manager.h"

#include <algorithm>

#include "game/managers/data_manager.h"
#include "game/rules/items/item.h"
#include "game/world/party.h"
#include "runtime/core/random.h"
#include "runtime/scene/scene.h"

namespace {
// Produces random loot by copying prototypes found beneath the manager's object. GetRandomItem
// varies the wanted level, collects the prototypes of that level sharing a group, picks one by
// rarity and instantiates it. Accept then rolls its bonus, or refuses a legendary item the party
// already carries, and a refused copy is destroyed. The result is a copy or null, not a prototype.
constexpr int kMaxAttempts = 5;
constexpr int kMaxBonus = 6;

bool SharesGroup(const std::vector<Group>& a, const std::vector<Group>& b) {
    return std::any_of(a.begin(), a.end(),
                       [&](Group g) { return std::find(b.begin(), b.end(), g) != b.end(); });
}
}  // namespace

void ItemManager::Created() { items = Object().GetComponentsInChildren<Item>(true); }

bool ItemManager::IsPrototype(const Item* item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

std::vector<Item*> ItemManager::GetItems(int level, const std::vector<Group>* groups) {
    std::vector<Item*> found;
    if (!groups) return found;
    for (Item* item : items)
        if (item->level == level && SharesGroup(item->groups, *groups)) found.push_back(item);
    return found;
}

// The chance doubles with each level the map is above the item: level 5 on map 5 gives 8, level 3
// on map 5 gives 32. From a lead of four it stays at 75.
int ItemManager::BonusChance(int level, int mapLevel) {
    const int d = mapLevel - level + 2;
    if (d < 1) return 1;
    return d >= 6 ? 75 : std::min(1 << (d + 1), 75);
}

// The rarity walk: the first prototype whose running weight covers the draw.
Item* ItemManager::Pick(const std::vector<Item*>& candidates) {
    int total = 0;
    for (const Item* item : candidates) total += item->rarity;
    int draw = rt::Random::Range(0, total - 1);
    for (Item* item : candidates) {
        draw -= item->rarity;
        if (draw <= 0) return item;
    }
    // Needs a non-empty list, which GetRandomItem ensures.
    return candidates.back();
}

bool ItemManager::Accept(Item& copy, int level, int mapLevel) {
    // Legendary items return before the roll and keep the bonus they were made with.
    if (copy.legendary) {
        const bool carried = Party::instance && Party::instance->HasItem(&copy);
        return !carried;
    }
    copy.bonus = 0;
    const int chance = BonusChance(level, mapLevel);
    while (rt::Random::Range(0, 100) < chance && copy.bonus < kMaxBonus) ++copy.bonus;
    return true;
}

Item* ItemManager::GetRandomItem(int level, int mapLevel, const std::vector<Group>* groups) {
    int nearLevel = DataManager::GetLevelNear(level);
    auto candidates = GetItems(nearLevel, groups);
    while (candidates.empty() && nearLevel >= 2) candidates = GetItems(--nearLevel, groups);
    if (candidates.empty()) return nullptr;
    // Only a refused legendary leads to another attempt.
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        Item* prototype = Pick(candidates);
        rt::Scene& scene = prototype->GetScene();
        Item* copy = scene.Instantiate(prototype->Object(), scene.Root()).GetComponent<Item>();
        if (Accept(*copy, level, mapLevel)) return copy;
        scene.Destroy(copy->Object());
    }
    return nullptr;
}
