// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/encounters/encounter_ok.h"
#include "game/encounters_fixture.h"

namespace {

using State = EncounterState;

// Checks the message encounter from its opening to its OK: what it draws, then the items, gold,
// day, healing and experience that button 4 brings, and whether the message stays on the map. Open
// pushes the message over exploration, and Press(4) applies the effects and closes it. Reward
// items are handed over as copies that Reset makes in advance, so a test that sets rewardItems
// must call Renew before it opens the message.
class EncounterOKTest : public EncountersFixture {
protected:
    void SetUp() override {
        EncountersFixture::SetUp();
        // MakeEncounter activates the message at once, so whatever is set on it from here on comes
        // after its start.
        message = &MakeEncounter<EncounterOK>("EncounterOK", "Well");
        message->text = "A coin glints in the well.";
    }
    // The message with its rewards renewed, as the scene start makes them.
    void Renew() { message->Reset(); }

    EncounterOK* message = nullptr;
};

TEST_F(EncounterOKTest, ShowsItsTextPartyPictureAndFiguresWithOnlyOK) {
    message->vignette = Picture("well");
    // The empty second entry keeps its place: figure 1 stays blank and "toad" is still figure 2,
    // with its flip taken from the same index. Five pictures are given for the four figures read
    // below, so "eel" appears in none of them.
    message->encounteredSprites = {Picture("frog"), nullptr, Picture("toad"), Picture("newt"),
                                   Picture("eel")};
    message->encounteredSpriteFlips = {true, false, false, true, true};
    Open(*message);
    EXPECT_EQ(Labels(), Only(4, "OK"));
    EXPECT_EQ(MainText(), "A coin glints in the well.");
    EXPECT_EQ(VignetteShows(), "well");
    EXPECT_EQ(SlotShows(2), "Hero on the map");
    EXPECT_EQ((std::vector<std::string>{FigureShows(0), FigureShows(1), FigureShows(2), FigureShows(3)}),
              (std::vector<std::string>{"frog", "", "toad", "newt"}));
    EXPECT_EQ((std::vector<bool>{FigureFlipped(0), FigureFlipped(1), FigureFlipped(2), FigureFlipped(3)}),
              (std::vector<bool>{true, false, false, true}));
}

// Without a picture of its own the message falls back to the map manager's default, which the
// fixture names "cell". Slot 2, where the leader would stand, stays empty.
TEST_F(EncounterOKTest, WithoutPictureOrPartyItShowsTheCellAlone) {
    message->drawParty = false;
    Open(*message);
    EXPECT_EQ(VignetteShows(), "cell");
    EXPECT_EQ(SlotShows(2), "");
}

// The two settings are independent: turning off the immediate start does not by itself offer a
// button, and an unset label gives no value at all.
TEST_F(EncounterOKTest, IsOfferedOnButtonFourOnlyWithALabel) {
    EXPECT_TRUE(message->IsImmediate());
    message->isImmediate = false;
    EXPECT_FALSE(message->IsImmediate());
    EXPECT_FALSE(message->ExplorationButtonText().has_value());
    message->explorationButton = "Read";
    EXPECT_EQ(message->ExplorationButtonText(), "Read");
}

TEST_F(EncounterOKTest, OKHandsOverRewardsEvenBeyondAFullPackAndTakesWhatItAsks) {
    Item& ring = MakeTemplate("Ring");
    Item& key = MakeTemplate("Key");
    // Fills the pack to its size, so the key added next and both rewards go in beyond the limit.
    for (int k = 0; k < hero->GetInventorySize(); ++k) hero->AddItem(&ring, true, false);
    Item* letter = hero->AddItem(&key, true, true);
    // Counted with the key already carried: two rewards come in and one item leaves, hence before
    // + 1.
    const int before = static_cast<int>(hero->inventory.size());
    message->rewardItems = {&ring, &key};
    message->loseItems = {letter};
    Renew();

    Open(*message);
    Press(4);

    EXPECT_EQ(static_cast<int>(hero->inventory.size()), before + 1);
    EXPECT_EQ(Carried(*hero).back(), "Key");
    EXPECT_EQ(std::count(hero->inventory.begin(), hero->inventory.end(), letter), 0);
    EXPECT_TRUE(letter->Object().IsDestroyPending());
    EXPECT_TRUE(Current(exploration));
    EXPECT_EQ(message->state(), State::inactive);
}

// The scene names catalogue items; the leader gives up every copy of them, and only the leader.
TEST_F(EncounterOKTest, OKTakesTheLeadersCopiesOfTheNamedCatalogueItems) {
    Item& letter = MakeTemplate("Letter");
    Item& ring = MakeTemplate("Ring");
    Character& companion = Recruit("Companion");
    // The pointers are kept because the copies will have left the pack when their destruction is
    // checked.
    const std::vector<Item*> copies = {hero->AddItem(&letter, true, true),
                                       hero->AddItem(&letter, true, true)};
    hero->AddItem(&ring, true, true);
    companion.AddItem(&letter, true, true);
    // Here the list names the catalogue item, while the test above names the carried item itself;
    // either way the carried item is found. The template must survive, since only copies are
    // destroyed.
    message->loseItems = {&letter};
    // The same item is both taken and given. The hero's two old letters go, yet the new one must
    // not be caught by the taking.
    message->rewardItems = {&letter};
    Renew();

    Open(*message);
    Press(4);

    EXPECT_EQ(Carried(*hero), (std::vector<std::string>{"Ring", "Letter"}));  // the reward is kept
    for (Item* copy : copies) EXPECT_TRUE(copy->Object().IsDestroyPending());
    EXPECT_FALSE(letter.Object().IsDestroyPending());
    EXPECT_EQ(Carried(companion), std::vector<std::string>{"Letter"});
}

TEST_F(EncounterOKTest, OKAddsGoldButNeverBelowNothing) {
    struct Case {
        int gold, reward, expected;
    };
    // The purse stops at zero instead of going into debt: 30 - 50 gives 0, while 30 - 10 gives 20.
    for (const Case& c : {Case{30, -50, 0}, Case{30, -10, 20}, Case{30, 25, 55}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.reward);
        partyObject->gold = c.gold;
        message->rewardGold = c.reward;
        // OK hides the message at the end of each round, so it is shown again before the next
        // case.
        message->state(State::active);
        Open(*message);
        Press(4);
        EXPECT_EQ(partyObject->gold, c.expected);
    }
}

TEST_F(EncounterOKTest, OKCanPassADayAndHealAndRestoreThePartyFallenIncluded) {
    Character& companion = Recruit("Companion");
    hero->hpActual = 3;
    // At 0 hit points the companion is fallen, yet is healed to the full 20 like the hero.
    companion.hpActual = 0;
    hero->spActual = companion.spActual = 1;
    const int day = partyObject->day;
    message->addDay = message->heal = message->restore = true;
    Open(*message);
    Press(4);
    EXPECT_EQ(partyObject->day, day + 1);
    EXPECT_EQ((std::vector<int>{hero->hpActual, companion.hpActual}), (std::vector<int>{20, 20}));
    EXPECT_EQ((std::vector<int>{hero->spActual, companion.spActual}), (std::vector<int>{6, 6}));
}

TEST_F(EncounterOKTest, WhetherItLeavesTheMapAfterOK) {
    struct Case {
        bool deactivate, mini;
        State after;
        int xp;
    };
    // The third case shows that a mini encounter leaves the map even when deactivateAfterTrigger
    // is off, and that it counts as a found secret.
    for (const Case& c : {Case{true, false, State::inactive, 0}, Case{false, false, State::active, 0},
                          Case{false, true, State::inactive, 5}}) {
        SCOPED_TRACE(testing::Message() << c.deactivate << c.mini);
        hero->xp = 0;
        // With the count at zero the mini encounter is the first secret, worth 5.
        EncounterMiniManager::encountersFound = 0;
        message->state(State::active);
        message->deactivateAfterTrigger = c.deactivate;
        message->miniEncounter = c.mini;
        Open(*message);
        Press(4);
        EXPECT_TRUE(Current(exploration));
        EXPECT_EQ(message->state(), c.after);
        EXPECT_EQ(hero->xp, c.xp);
    }
}

TEST_F(EncounterOKTest, OtherButtonsDoNothing) {
    partyObject->gold = 30;
    message->rewardGold = 5;
    Open(*message);
    for (int k : {0, 1, 2, 3, 5, 6, 7, 8}) Press(k);
    EXPECT_TRUE(Current(*message));
    // The purse still holds 30 and not 35, so none of these buttons set off the reward.
    EXPECT_EQ(partyObject->gold, 30);
}

TEST_F(EncounterOKTest, AResetOffersTheFullRewardAgainAndLeavesTakenCopiesWithTheParty) {
    Item& ring = MakeTemplate("Ring");
    message->rewardItems = {&ring};
    Renew();
    Item* first = message->itemsInstantiated.at(0);
    EXPECT_NE(first, &ring);
    // Until it is taken, the copy hangs under the message's own object; the catalogue item itself
    // is never the one handed over.
    EXPECT_EQ(first->Object().Parent(), &message->Object());
    Open(*message);
    Press(4);
    // The list is emptied when the hero takes the copy. That is why the next reset, which destroys
    // what is still listed, leaves the hero's ring alone.
    EXPECT_TRUE(message->itemsInstantiated.empty());

    // The reset returns the message to this default, so it shows again after OK has hidden it.
    message->defaultState = true;
    Renew();
    ASSERT_EQ(message->itemsInstantiated.size(), 1u);
    Item* second = message->itemsInstantiated[0];
    EXPECT_NE(second, first);
    EXPECT_EQ(message->state(), State::active);
    EXPECT_FALSE(first->Object().IsDestroyPending());
    EXPECT_EQ(hero->inventory.back(), first);

    Renew();  // copies nobody took are replaced
    EXPECT_TRUE(second->Object().IsDestroyPending());
    EXPECT_EQ(message->itemsInstantiated[0]->itemName, "Ring");
}

}  // namespace
