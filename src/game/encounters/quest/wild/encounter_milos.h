// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/encounters/quest/quest_encounter.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"

class EncounterFixedCombatExtended;
class Item;

// A miller whose quern was carried off: agreeing to help puts the thief, Walek, on the map, and the
// quern won from him is handed back through the give screen for a reward.
class EncounterMilos : public QuestEncounter<EncounterMilos> {
public:
    rt::SpriteRef spriteMilos;
    EncounterFixedCombatExtended* encounterWalekCombat = nullptr;
    rt::SceneObject* objectWalek = nullptr;  // named by the scene, not needed by the story
    Item* itemQuern = nullptr;
    std::string textInStateNone;
    std::string textInStateTalked;
    std::string textInStateAccepted;
    std::string textIfFound;
    std::string textIfDelivered;
    std::string textInStateDone;
    std::string tagMilos = "Milos";
    bool inventoryMode = false;  // the give screen was opened from here
    int countQuern = 0;          // querns carried when it opened
    int reward = 150;

    // The story cannot go on without Walek's fight.
    void Started() override;

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void StartView(IView* lastview) override;
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<EncounterMilos>& fields);

protected:
    void Show() override;

private:
    const std::string& Text();
    bool WalekFaced() const;
};
