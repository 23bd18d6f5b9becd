// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/quest/give_items.h"
#include "game/encounters/serializable_encounter.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"

class EncounterFixedCombatExtended;
class Item;

// Myrene by the well, who lost her golden ball to the frog prince below. Agreeing to fetch it puts
// the frog prince on the map; the ball won from him is handed over in the party's packs. Her progress
// is class-wide, so the well can tell that the party is looking for a way down.
class EncounterMyrene : public SerializableEncounter {
public:
    inline static EncounterState staticState = EncounterState::none;

    rt::SpriteRef spriteMyrene;
    EncounterFixedCombatExtended* encounterFrogPrince = nullptr;
    Item* itemGoldenBall = nullptr;
    std::string tagMyrene = "Myrene";
    std::string textInStateNone;
    std::string textInStateTalked;
    std::string textInStateAcepted;
    std::string textIfBallRaturned;
    std::string textInStateDone;
    GiveItems give;  // its inventoryMode and count of golden balls

    void Created() override { staticState = EncounterState::none; }

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void StartView(IView* lastview) override;
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

    EncounterState state() const override { return staticState; }
    void state(EncounterState newState) override { staticState = newState; }
    void Reset() override { staticState = EncounterState::none; }

    static void Describe(rt::FieldSet<EncounterMyrene>& fields);

protected:
    void Show() override;

private:
    void Accept();
    void RecoverLostBall();
};
