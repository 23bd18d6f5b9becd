// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/encounters/serializable_encounter.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"
#include "runtime/scene/field_traits.h"

class Item;

// A message on the map with what comes with it: items given or taken, gold, a day, healing, or a
// found secret. OK pays out, closes it and, as a rule, takes it off the map.
class EncounterOK : public VisibleEncounter {
public:
    std::string explorationButton;
    bool isImmediate = true;
    bool drawParty = true;
    bool deactivateAfterTrigger = true;
    rt::SpriteRef vignette;
    std::vector<rt::SpriteRef> encounteredSprites;
    std::vector<bool> encounteredSpriteFlips;
    bool miniEncounter = false;
    std::vector<Item*> rewardItems;  // templates; the party gets copies
    std::vector<Item*> loseItems;    // the leader gives up every item of these names
    int rewardGold = 0;              // negative takes gold, down to none
    bool addDay = false;
    bool heal = false;
    bool restore = false;
    std::string text;
    bool defaultState = true;
    std::vector<Item*> itemsInstantiated;

    void Started() override;

    bool IsImmediate() override { return isImmediate; }
    std::optional<std::string> ExplorationButtonText() override;
    void OnButton(int buttonNumber) override;
    void Reset() override;

    static void Describe(rt::FieldSet<EncounterOK>& fields);

protected:
    void Show() override;

private:
    void PayOut();
    void TradeItems();
};
