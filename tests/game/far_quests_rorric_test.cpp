// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/combat_encounters_fixture.h"
#include "game/encounters/quest/far/encounter_niklos.h"
#include "game/encounters/quest/far/encounter_rorric.h"
#include "game/views/inventory_view.h"
#include "game/views/select_target_view.h"

namespace {

using S = EncounterState;

// Rorric and his two skeletons, fought for real on the combat screen; his reward is a ring.
class RorricTest : public CombatEncountersTest {
protected:
    void SetUp() override {
        CombatEncountersTest::SetUp();
        MakePacks();
        auto& object = encounters->AddChild("Rorric");
        auto& fight = Made<CombatEncounter>(object, "CombatEncounter");
        fight.enemiesFixed = TwoMonsters();
        rorric = &Made<EncounterRorric>(object, "EncounterRorric");
        rorric->combatEncounter = &fight;
        // Reset turns each template here into an entry of itemsInstantiated, so the Reset at the
        // end of SetUp has to come after this line.
        rorric->rewardItems = {&MakeTemplate("Ring")};
        rorric->spriteRorric = Picture("rorric");
        rorric->spriteSkeletonGuard = Picture("guard");
        rorric->spriteSkeletonWizard = Picture("wizard");
        rorric->textInStateNone = "Help!";
        rorric->textInStateTalked = "Again!";
        rorric->textInStateDone = "Thank you.";
        scene.Activate(object);
        rorric->Reset();
    }
    EncounterRorric* rorric = nullptr;
};

TEST_F(RorricTest, ALostFightLeavesHimHeldAndAWonOneEndsInHisRewardAndHisLeaving) {
    EXPECT_TRUE(rorric->IsImmediate());
    Open(*rorric);
    EXPECT_EQ(MainText(), "Help!");
    EXPECT_EQ(Labels(), Only(4, "Fight"));
    EXPECT_EQ(Figures(), (std::vector<std::string>{"", "guard", "wizard", "rorric"}));
    Press(4);
    EXPECT_EQ(rorric->state(), S::active);
    // A lost battle goes back to the map, not to his view, and keeps the state active with his
    // object switched on. That is why he can be opened a second time below, now with the talked
    // text.
    EndBattle(false);
    EXPECT_TRUE(Current(exploration));
    EXPECT_EQ(rorric->state(), S::active);
    EXPECT_TRUE(rorric->Object().ActiveSelf());

    Open(*rorric);
    EXPECT_EQ(MainText(), "Again!");
    Press(4);
    EndBattle(true);
    EXPECT_TRUE(Current(*rorric));
    EXPECT_EQ(rorric->state(), S::rescued);
    EXPECT_EQ(MainText(), "Thank you.");
    // Once he is rescued both skeletons are gone and his own picture moves from slot 3 to slot 2.
    EXPECT_EQ(Figures(), (std::vector<std::string>{"", "", "rorric", ""}));
    EXPECT_EQ(Labels(), Only(4, "OK"));
    Press(4);
    ASSERT_TRUE(Current(*inventory));
    EXPECT_TRUE(inventory->loot);
    // The loot screen works on the encounter's own vector through a pointer, so that vector has to
    // outlive the screen.
    EXPECT_EQ(inventory->stashItems, &rorric->itemsInstantiated);
    EXPECT_EQ(rorric->itemsInstantiated.size(), 1u);
    // The state is already done, and his object off, while the loot screen is still open; closing
    // it only leads back to the map.
    EXPECT_EQ(rorric->state(), S::done);
    EXPECT_FALSE(rorric->Object().ActiveSelf());
    Press(6);
    EXPECT_TRUE(Current(exploration));
}

TEST_F(RorricTest, HisStateDecidesWhetherHeIsOnTheMapAndANewGameBringsHisRewardBack) {
    const struct {
        S state;
        bool shown;
    } cases[] = {
        {S::none, true}, {S::active, true}, {S::rescued, true}, {S::done, false}, {S::inactive, false}};
    for (const auto& c : cases) {
        rorric->state(c.state);
        EXPECT_EQ(rorric->Object().ActiveSelf(), c.shown);
    }
    // The loop ended on inactive, so Reset has two things to do here: show his object again and
    // refill the emptied reward from its template.
    rorric->itemsInstantiated.clear();
    rorric->Reset();
    EXPECT_TRUE(rorric->Object().ActiveSelf());
    EXPECT_EQ(rorric->itemsInstantiated.size(), 1u);
    // A static call with no encounter passed in, yet it has to reach the one in the scene and hide
    // it.
    EncounterRorric::SetInactive();
    EXPECT_EQ(rorric->state(), S::inactive);
    EXPECT_FALSE(rorric->Object().ActiveSelf());
}

// Niklos's store: his rates follow the party, and the gold touch still trades at full value.
class NiklosTest : public RorricTest {};

TEST_F(NiklosTest, PricesDependOnWhoIsInTheParty) {
    auto& niklos = MakeEncounter<EncounterNiklos>("EncounterNiklos", "Niklos");
    Character& companion = MakeCharacter("Bo");
    partyObject->AddToParty(&companion);
    // Rates are percentages of an item's value: something worth 80 sells for 28 and costs 80 in
    // the first case, 16 and 112 in the second. In the third both rates are 100 although the
    // companion's flag is still set, so the hero's ability wins.
    const struct {
        bool black;
        bool midas;
        int sell, buy;
    } cases[] = {{false, false, 35, 100}, {true, false, 20, 140}, {true, true, 100, 100}};
    for (const auto& c : cases) {
        companion.isBlack = c.black;
        // The list is replaced in every round, so the ability does not carry over from one case to
        // the next.
        hero->abilities = c.midas ? std::vector<Ability>{Ability::midas} : std::vector<Ability>{};
        Open(niklos);
        ASSERT_TRUE(Current(*inventory));
        EXPECT_TRUE(inventory->shop);
        EXPECT_EQ((std::vector<int>{inventory->sellRate, inventory->buyRate}),
                  (std::vector<int>{c.sell, c.buy}));
        Press(6);
        EXPECT_TRUE(Current(exploration));
    }
}

}  // namespace
