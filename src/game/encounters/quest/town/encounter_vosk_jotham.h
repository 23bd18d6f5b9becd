// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/quest/town/town_quest.h"
#include "runtime/scene/field_set.h"

class EncounterVoskGannia;

// The shopkeeper himself, found far from his counter. He thanks the party with a gift and goes home:
// his wife leaves the shop and his own, well stocked, opens in its place.
class EncounterVoskJotham : public TownQuest<EncounterVoskJotham> {
public:
    rt::SpriteRef spriteJotham;
    std::string text;
    rt::SceneObject* objectShop = nullptr;
    EncounterVoskGannia* objectGannia = nullptr;
    Item* rewardItem = nullptr;

    bool IsImmediate() override { return true; }
    std::optional<std::string> ExplorationButtonText() override;
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<EncounterVoskJotham>& fields);

protected:
    void Show() override;
    void Changed() override;
};
