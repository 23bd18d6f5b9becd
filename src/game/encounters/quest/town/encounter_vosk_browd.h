// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/encounters/quest/town/town_quest.h"
#include "runtime/scene/field_set.h"

// The carter who lost his mule. Bring it back and he pays; ever after he packs the party a meal on
// each visit, until his larder is spent.
class EncounterVoskBrowd : public TownQuest<EncounterVoskBrowd> {
public:
    rt::SpriteRef spriteBrowd;
    rt::SpriteRef spriteMule;
    std::string textStateNone;
    std::string textStateTalked;
    std::string textStateRescued;
    std::string textStateDone;
    int rewardGold = 80;
    int maxMeals = 20;
    std::vector<Item*> rewardItems;
    int meals = 0;  // handed out so far, over all visits

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void OnButton(int buttonNumber) override;

    int savedData() const override { return meals; }
    void savedData(int data) override { meals = data; }
    void Reset() override;

    static void Describe(rt::FieldSet<EncounterVoskBrowd>& fields);

protected:
    void Show() override;

private:
    const std::string& Text();
    bool HandOutMeal();
};
