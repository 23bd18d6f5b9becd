// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/encounters/quest/quest_encounter.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"

class EncounterZivan;
class Item;

// A woodcutter chased off his clearing by Zivan, his axe lost on the way: meeting him puts Zivan on
// the map, beating Zivan earns his thanks in experience, and the axe given back earns his gold. He
// also turns down the mushroom kings' plea when the party brings it.
class EncounterLeszek : public QuestEncounter<EncounterLeszek> {
public:
    rt::SpriteRef spriteLeszek;
    EncounterZivan* encounterZivan = nullptr;
    Item* woodcutterAxeItem = nullptr;
    int rewardGold = 0;
    int rewardXP = 0;
    std::string textInStateNone;
    std::string textInStateMet;
    std::string textInStateFound;
    std::string textInStateDefeated;
    std::string textInStateAxeReturned;
    std::string textInStateDone;
    std::string textIfLeszekDeclinesMushrooms;
    bool hadAxeBeforeInventory = false;  // the give screen opened while the party had the axe

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void StartView(IView* lastview) override;
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<EncounterLeszek>& fields);

protected:
    void Show() override;

private:
    const std::string& Text();
    bool HasAxe() const;
};
