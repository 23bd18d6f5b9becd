// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/encounters/quest/quest_encounter.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"

class Item;

// Two mushroom kings who share a fairy ring too near Leszek's axe. Their plea goes to Leszek (who
// refuses) and then to the hare (who says a ring needs one king); the party's choice of king ends
// it, and the king passed over, if it is the Amanita, comes back as a fight.
class EncounterMushrooms : public QuestEncounter<EncounterMushrooms> {
public:
    rt::SpriteRef boleteSprite;
    rt::SpriteRef amanitaSprite;
    rt::SpriteRef mushroom1Sprite;
    rt::SpriteRef mushroom2Sprite;
    rt::SceneObject* amanitaCombatEncounter = nullptr;  // the Amanita king's fight, put on the map
    Item* rewardItem = nullptr;
    int rewardGold = 75;
    std::string textInStateNone;
    std::string textInStateTalked;
    std::string textInStateAccepted;
    std::string textLeszekDeclined;
    std::string textInTalkedAfterLeszekDeclined;
    std::string textInHareAccepted;
    std::string textHareDeclined;
    std::string textBoleteKing;
    std::string textAmanitaKing;

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void OnButton(int buttonNumber) override;

    using QuestEncounter::state;
    // The ring stays on the map until a king has been chosen and has thanked the party.
    void state(EncounterState newState) override;

    static void Describe(rt::FieldSet<EncounterMushrooms>& fields);

protected:
    void Show() override;

private:
    const std::string& Text();
    void Buttons() const;
    void Reward();
};
