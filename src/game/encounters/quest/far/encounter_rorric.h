// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/encounters/serializable_encounter.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"

class CombatEncounter;
class Item;

// Rorric, held by a skeleton wizard and his guard. Stepping onto them starts the fight at once; won,
// Rorric thanks the party with his things and goes home. Lost, they stand there still (`active`).
// Class-wide progress: `none`, `active` (fought), `rescued` (won), `done` (rewarded) or `inactive`.
class EncounterRorric : public SerializableEncounter {
public:
    inline static EncounterState staticState = EncounterState::none;
    inline static rt::SceneObject* s_this = nullptr;

    rt::SpriteRef spriteRorric;
    rt::SpriteRef spriteSkeletonWizard;
    rt::SpriteRef spriteSkeletonGuard;
    std::vector<Item*> rewardItems;  // templates; the reward holds copies
    int rewardGold = 0;              // the fight pays its own gold on the victory screen
    CombatEncounter* combatEncounter = nullptr;
    std::string textInStateNone;
    std::string textInStateTalked;
    std::string textInStateDone;
    bool combatStarted = false;
    bool lootStarted = false;
    std::vector<Item*> itemsInstantiated;

    void Created() override;
    void Started() override;

    bool IsImmediate() override { return true; }
    std::optional<std::string> ExplorationButtonText() override { return std::nullopt; }
    void StartView(IView* lastview) override;
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

    EncounterState state() const override { return staticState; }
    void state(EncounterState newState) override;
    void Reset() override;
    static void SetInactive();

    static void Describe(rt::FieldSet<EncounterRorric>& fields);

protected:
    void Show() override;

private:
    void Fight();
    void OpenReward();
};
