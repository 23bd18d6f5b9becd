// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/encounters/encounter_interfaces.h"
#include "game/encounters/encounter_view.h"
#include "game/rules/rules_enums.h"
#include "game/rules/rules_ranges.h"
#include "game/world/map.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"

class Item;

// A shop on the map: a random stock for its level and item groups, drawn anew whenever its map becomes
// current, and traded through the inventory's shop mode. The stock is never saved; a loaded game
// simply finds new wares.
class EncounterShop : public EncounterView<IEncounter> {
public:
    std::string shopName;
    int level = 1;
    std::vector<Group> groups;
    int buyRate = 100;
    int sellRate = 35;
    rt::SpriteRef shopkeeperSprite;
    rt::SpriteRef vignette;  // behind the trade; none: the picture of the party's cell
    Map* map = nullptr;
    std::vector<Item*> items;
    bool started = false;

    void Started() override;

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    IView* EndView() override;
    void SetActive(bool act) override;
    void OnButton(int) override {}

    void Populate();

    // A shop with its own pricing declares these and its own fields beside them.
    template <class T>
    static void Describe(rt::FieldSet<T>& fields) {
        fields.Add("shopName", &T::shopName)
            .Add("level", &T::level, rules_range::kLevel)
            .Add("groups", &T::groups)
            .Add("buyRate", &T::buyRate, rules_range::kPercent)
            .Add("sellRate", &T::sellRate, rules_range::kPercent)
            .Add("shopkeeperSprite", &T::shopkeeperSprite)
            .Add("vignette", &T::vignette)
            .Add("map", &T::map);
    }

protected:
    // Opens the trading view at once; the shop has no screen of its own.
    void Show() override;
};
