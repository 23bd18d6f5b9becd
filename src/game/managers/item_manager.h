// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "game/rules/rules_enums.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Item;

// The catalogue of item prototypes, and the loot and shop draws made from it.
class ItemManager : public rt::Component {
public:
    inline static std::vector<Item*> items;

    void Created() override;

    static std::vector<Item*> GetItems(int level, const std::vector<Group>* groups);
    // A new copy of a prototype near the level, or none.
    static Item* GetRandomItem(int level, int mapLevel, const std::vector<Group>* groups);
    static Item* GetRandomItem(int level, int mapLevel, const std::vector<Group>& groups) {
        return GetRandomItem(level, mapLevel, &groups);
    }
    static bool IsPrototype(const Item* item);

    // Chance in 100, per step, that a random item gains another point of quality.
    static int BonusChance(int level, int mapLevel);

    static void Describe(rt::FieldSet<ItemManager>&) {}

private:
    static Item* Pick(const std::vector<Item*>& candidates);
    static bool Accept(Item& copy, int level, int mapLevel);
};
