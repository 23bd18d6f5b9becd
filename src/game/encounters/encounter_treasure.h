// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/encounters/serializable_encounter.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"

class Item;

// A chest on the map: OK pays out its gold and opens its contents as loot in the inventory, where the
// party takes what it wants; whatever is left behind is gone with the chest.
class EncounterTreasure : public VisibleEncounter {
public:
    std::string explorationButton;
    bool isImmediate = false;
    bool drawParty = true;
    rt::SpriteRef vignette;
    rt::SpriteRef lootSprite;  // the chest, on the screen and on the loot pile
    bool lootSpriteFlip = false;
    int gold = 0;
    std::vector<Item*> items;  // templates; the loot holds copies
    std::string text;
    bool lootStarted = false;  // the loot screen was opened from here
    bool defaultState = true;
    std::vector<Item*> itemsInstantiated;

    void Started() override;

    bool IsImmediate() override { return isImmediate; }
    std::optional<std::string> ExplorationButtonText() override;
    void OnButton(int buttonNumber) override;
    void SetActive(bool act) override;
    void Reset() override;

    using VisibleEncounter::state;
    // Shown again (a new game, a load), the chest is full again.
    void state(EncounterState newState) override;

    static void Describe(rt::FieldSet<EncounterTreasure>& fields);

protected:
    void Show() override;

private:
    void OpenLoot();
    void Refill();
};
