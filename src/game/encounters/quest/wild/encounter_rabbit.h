// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/encounters/quest/quest_encounter.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"

class CharacterTemplate;

// An old hare in the meadow. Sent by the mushroom kings, the party hears his advice (addressed to a
// druid among them when there is one), which brings the kings to choosing; otherwise he only chews.
class EncounterRabbit : public QuestEncounter<EncounterRabbit> {
public:
    rt::SpriteRef rabbitSprite;
    CharacterTemplate* druidTemplate = nullptr;
    std::string textInStateNone;
    std::string textIfOffer;
    std::string textIfOfferDruid;
    std::string textInStateDone;
    std::string tagDruid = "[DRUID]";
    bool offer = false;  // this visit carries the hare's advice for the kings

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void OnButton(int buttonNumber) override;
    void Reset() override;

    static void Describe(rt::FieldSet<EncounterRabbit>& fields);

protected:
    void Show() override;

private:
    std::string Text();
};
