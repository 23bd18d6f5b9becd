// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/combat/combat_encounter.h"
#include "game/combat/creature.h"
#include "game/encounters/encounter_fixed_combat_extended.h"
#include "game/encounters/quest/far/encounter_myrene.h"
#include "game/encounters/quest/far/encounter_well.h"
#include "game/far_quests_fixture.h"
#include "support/authoring_error.h"

namespace {

using S = EncounterState;

// Myrene, the frog prince who holds her golden ball, and the well that leads down to him.
class MyreneTest : public FarQuestsFixture {
protected:
    // The frog prince is built first, because Myrene's encounter refers to him. He is given his
    // fight and his default state before activation, and the Reset then takes him off the map,
    // which is how each test finds him.
    void SetUp() override {
        FarQuestsFixture::SetUp();
        ball = &MakeTemplate("Golden ball");
        auto& frogObject = encounters->AddChild("Frog prince");
        auto& toad = Activated<Creature>(scene.Root().AddChild("Toad"), "Creature");
        auto& fight = Made<CombatEncounter>(frogObject, "CombatEncounter");
        fight.enemiesFixed = {EnemyFixed({3, 5}, &toad, 0)};
        frog = &Made<EncounterFixedCombatExtended>(frogObject, "EncounterFixedCombatExtended");
        frog->combatEncounter = &fight;
        // Reset returns to this state. It keeps the frog prince hidden until Myrene's request is
        // accepted, and tests use Reset to hide him again.
        frog->defaultState = S::inactive;
        scene.Activate(frogObject);
        frog->Reset();
        myrene = &MakeEncounter<EncounterMyrene>("EncounterMyrene", "Myrene");
        myrene->spriteMyrene = Picture("myrene");
        myrene->encounterFrogPrince = frog;
        myrene->itemGoldenBall = ball;
        myrene->textInStateNone = "none";
        myrene->textInStateTalked = "talked";
        myrene->textInStateAcepted = "accepted";
        myrene->textIfBallRaturned = "returned";
        myrene->textInStateDone = "done";
        well = &MakeWell(Marker("Well bottom", {104.5f, 8.5f, 0}));
    }
    // The target and texts are filled in before activation. A null target is allowed as an
    // argument so that a test can provoke the authoring error; the fixture's own well leads to the
    // marker.
    EncounterWell& MakeWell(rt::SceneObject* target) {
        auto& object = encounters->AddChild("Well");
        auto& made = Made<EncounterWell>(object, "EncounterWell");
        made.target = target;
        made.textInStateNone = "just a well";
        made.textIfEntranceFound = "rungs lead down";
        made.textInStateDone = "the way down";
        scene.Activate(object);
        return made;
    }
    // The hero has nothing else in his pack in these tests, so the ball is the first item, which
    // is the one GiveFirstItem hands over.
    void CarryBall() { hero->AddItem(ball, true, true); }

    Item* ball = nullptr;
    EncounterFixedCombatExtended* frog = nullptr;
    EncounterMyrene* myrene = nullptr;
    EncounterWell* well = nullptr;
};

// The buttons depend on the state: Yes and No while the question is open, Items and Exit while the
// ball is awaited, and a single OK afterwards. The last row sets a state this encounter has no
// text for, which is shown as none and also stored as none.
TEST_F(MyreneTest, EachStateShowsItsTextAndButtonsAndAStrangeStateIsNone) {
    const std::vector<std::string> yesNo{"Yes", "-", "No", "-", "-", "-", "-", "-", "-"};
    const std::vector<std::string> itemsExit{"-", "-", "Items", "-", "-", "-", "Exit", "-", "-"};
    const struct {
        S state;
        std::string text;
        std::vector<std::string> labels;
        S after;
    } cases[] = {
        {S::none, "none", yesNo, S::none},
        {S::talked, "talked", yesNo, S::talked},
        {S::accepted, "accepted", itemsExit, S::accepted},
        {S::itemDelivered, "returned", Only(4, "OK"), S::itemDelivered},
        {S::done, "done", Only(4, "OK"), S::done},
        {S::nadia, "none", yesNo, S::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        myrene->state(c.state);
        Open(*myrene);
        EXPECT_EQ(MainText(), c.text);
        EXPECT_EQ(Labels(), c.labels);
        EXPECT_EQ(FigureShows(2), "myrene");
        EXPECT_EQ(myrene->state(), c.after);
        // Closes the view without an answer, so no button can change the state before the next
        // case.
        GameManager::PopView();
    }
}

// Keys 0 and 2 are Yes and No, 6 is Exit and 4 is OK. Each answer closes the view, and only a Yes
// brings the frog prince out, moving him from inactive to none.
TEST_F(MyreneTest, AnswersLeadToTheirStatesAndAcceptingPutsTheFrogPrinceOnTheMap) {
    const struct {
        S from;
        int button;
        S to;
        bool frogShown;
    } cases[] = {
        {S::none, 0, S::accepted, true},      {S::talked, 0, S::accepted, true},
        {S::none, 2, S::talked, false},       {S::talked, 2, S::talked, false},
        {S::accepted, 6, S::accepted, false}, {S::itemDelivered, 4, S::done, false},
        {S::done, 4, S::done, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from) * 10 + c.button);
        // An earlier case may have brought him onto the map, which would hide whether this answer
        // did it.
        frog->Reset();
        myrene->state(c.from);
        Open(*myrene);
        Press(c.button);
        EXPECT_TRUE(Current(exploration));
        EXPECT_EQ(myrene->state(), c.to);
        EXPECT_EQ(frog->Object().ActiveSelf(), c.frogShown);
        EXPECT_EQ(frog->state(), c.frogShown ? S::none : S::inactive);
    }
}

// Goes through the packs twice from the accepted state. The first visit hands nothing over and
// must leave state and text alone; the second gives the ball, which leaves the pack and moves the
// story on.
TEST_F(MyreneTest, TheBallHandedOverInThePacksReturnsItAndClosingThemEmptyHandedChangesNothing) {
    myrene->state(S::accepted);
    CarryBall();
    Open(*myrene);
    Press(2);
    ASSERT_TRUE(Current(*inventory));
    EXPECT_TRUE(inventory->encounter);
    EXPECT_EQ(inventory->targetName, "Myrene");
    EXPECT_EQ(inventory->targetPosition, 1);
    // The picture sits under the same number as the target position, so the receiver is drawn at
    // the place the item goes to.
    EXPECT_EQ(inventory->encounterSprites.at(1)->source, "myrene");
    // A failed ASSERT inside a helper ends only the helper. The wrapper makes the test stop as
    // well, rather than press on in the wrong view.
    ASSERT_NO_FATAL_FAILURE(GiveNothing());
    EXPECT_TRUE(Current(*myrene));
    EXPECT_EQ(myrene->state(), S::accepted);
    EXPECT_EQ(MainText(), "accepted");

    Press(2);
    ASSERT_NO_FATAL_FAILURE(GiveFirstItem());
    EXPECT_TRUE(Current(*myrene));
    EXPECT_TRUE(Carried(*hero).empty());
    EXPECT_EQ(myrene->state(), S::itemDelivered);
    EXPECT_EQ(MainText(), "returned");
    Press(4);
    EXPECT_EQ(myrene->state(), S::done);
    EXPECT_TRUE(Current(exploration));
}

TEST_F(MyreneTest, ABallLostAfterTheFrogPrinceWasBeatenIsBackWithHimSoTheStoryCanStillEnd) {
    myrene->state(S::accepted);
    // Sets up a beaten frog prince and a carried ball, in which case opening the talk must leave
    // him beaten.
    frog->state(S::done);
    CarryBall();
    Open(*myrene);
    EXPECT_EQ(frog->state(), S::done);
    GameManager::PopView();

    hero->RemoveItemsNamed("Golden ball", true);
    Open(*myrene);
    // Opening Myrene's talk is what brings him back: she is still waiting, he is done and nobody
    // carries the ball. Without this the ball could not be won again.
    EXPECT_EQ(frog->state(), S::none);
    EXPECT_TRUE(frog->Object().ActiveSelf());
}

TEST_F(MyreneTest, AWellWithoutATargetIsAnAuthoringError) {
    // The message ends with the name of the scene object, which MakeWell sets to Well.
    EXPECT_EQ(AuthoringErrorOf([&] { MakeWell(nullptr); }), "No target for portal Well");
}

// The well's way down is found by the best awareness against 10 + 3d6, or at once while Myrene waits
// for her ball.
TEST_F(MyreneTest, TheWellIsFoundByASharpEyeOrByAPartyLookingForTheBall) {
    // With 16 the limit is a sum of 6: dice 2, 2, 2 need 16 and succeed, while 2, 2, 3 need 17 and
    // fail. A sum of 18 needs 28, so the well found in the accepted row cannot come from the dice.
    hero->attributeAwareness = 16;
    const struct {
        S myrene;
        std::vector<int> dice;
        S after;
        std::string text;
    } cases[] = {
        {S::none, {2, 2, 2}, S::found, "rungs lead down"},
        {S::none, {2, 2, 3}, S::none, "just a well"},
        {S::talked, {6, 6, 6}, S::none, "just a well"},
        {S::accepted, {6, 6, 6}, S::found, "rungs lead down"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.myrene));
        // A pass that finds the well leaves it done, so each one has to start from the default
        // again.
        well->Reset();
        myrene->state(c.myrene);
        // The dice must be laid out before the view opens, as opening is when the roll is made.
        auto draws = Draws(c.dice);
        Open(*well);
        EXPECT_EQ(well->state(), c.after);
        EXPECT_EQ(MainText(), c.text);
        const std::vector<std::string> goCancel{"-", "-", "-", "-", "Go", "-", "Cancel", "-", "-"};
        EXPECT_EQ(Labels(), c.after == S::found ? goCancel : Only(4, "OK"));
        // Key 4 is Go on a found well and OK otherwise. Both close the view, but only the found
        // well becomes done.
        Press(4);
        EXPECT_TRUE(Current(exploration));
        EXPECT_EQ(well->state(), c.after == S::found ? S::done : S::none);
    }
}

// Cancel already turns found into done, yet the way stays open: the next visit shows the text for
// done, and Go still carries the party down.
TEST_F(MyreneTest, AFoundWellIsUsedOnceCancelledAndCarriesThePartyDownOnGo) {
    EXPECT_EQ(well->ExplorationButtonText(), "Explore");
    well->state(S::found);
    EXPECT_EQ(well->ExplorationButtonText(), "Go");
    Open(*well);
    Press(6);
    EXPECT_TRUE(Current(exploration));
    EXPECT_EQ(well->state(), S::done);

    Open(*well);
    EXPECT_EQ(MainText(), "the way down");
    Press(4);
    EXPECT_TRUE(Current(exploration));
    // The expected place is that of the marker the fixture gave the well as its target.
    EXPECT_EQ(partyObject->Object().WorldPosition().x, 104.5f);
    EXPECT_EQ(partyObject->Object().WorldPosition().y, 8.5f);
}

}  // namespace
