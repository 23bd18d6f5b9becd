// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/encounters/encounter_npc_bark.h"
#include "game/encounters/encounter_npc_simple.h"
#include "game/encounters_fixture.h"

namespace {

using State = EncounterState;

using EncounterPeopleTest = EncountersFixture;

// Checks two kinds of people met on the map. A companion's remark appears only while that
// companion is in the party and is gone after its OK; a simple person stays on the map and moves
// from none to talked, which selects the line it speaks. Both are opened over exploration and
// closed with button 4.
class EncounterNPCBarkTest : public EncounterPeopleTest {
protected:
    void SetUp() override {
        EncounterPeopleTest::SetUp();
        // Made but not recruited: the companion exists outside the party until a test adds it.
        companion = &MakeCharacter("Mira");
        remark = &MakeEncounter<EncounterNPCBark>("EncounterNPCBark", "Mira at the mill");
        remark->character = companion;
        remark->text = "Mira: I was born by this mill.";
        remark->vignette = Picture("mill");
        remark->encounteredSprites = {Picture("miller")};
        remark->encounteredSpriteFlips = {true};
    }
    Character* companion = nullptr;
    EncounterNPCBark* remark = nullptr;
};

TEST_F(EncounterNPCBarkTest, WithoutItsCompanionItNeitherShowsNorLeaves) {
    EXPECT_TRUE(remark->IsImmediate());
    EXPECT_FALSE(remark->ExplorationButtonText().has_value());
    Open(*remark);
    // The remark closes itself as soon as it opens. It stays active, so it can still be made once
    // the companion has joined.
    EXPECT_TRUE(Current(exploration));
    EXPECT_EQ(exploration.reactivated, 1);
    EXPECT_EQ(MainText(), "");
    EXPECT_EQ(remark->state(), State::active);
}

TEST_F(EncounterNPCBarkTest, WithItsCompanionTheRemarkIsMadeOnce) {
    partyObject->AddToParty(companion);
    Open(*remark);
    EXPECT_TRUE(Current(*remark));
    EXPECT_EQ(Labels(), Only(4, "OK"));
    EXPECT_EQ(MainText(), "Mira: I was born by this mill.");
    EXPECT_EQ(VignetteShows(), "mill");
    // The companion speaks, but the party's slot still shows the leader.
    EXPECT_EQ(SlotShows(2), "Hero on the map");
    EXPECT_EQ(FigureShows(0), "miller");
    EXPECT_TRUE(FigureFlipped(0));
    Press(4);
    EXPECT_TRUE(Current(exploration));
    EXPECT_EQ(remark->state(), State::inactive);
}

class EncounterNPCSimpleTest : public EncounterPeopleTest {
protected:
    void SetUp() override {
        EncounterPeopleTest::SetUp();
        baker = &MakeEncounter<EncounterNPCSimple>("EncounterNPCSimple", "Baker");
        baker->spriteNPC = Picture("baker");
        baker->spriteVignette = Picture("bakery");
        // Two different lines, so the text on the screen tells which state was used.
        baker->textInStateNone = "Welcome, strangers!";
        baker->textInStateTalked = "Back for more bread?";
    }
    EncounterNPCSimple* baker = nullptr;
};

TEST_F(EncounterNPCSimpleTest, IsOfferedAsTalk) {
    EXPECT_FALSE(baker->IsImmediate());
    EXPECT_EQ(baker->ExplorationButtonText(), "Talk");
}

TEST_F(EncounterNPCSimpleTest, GreetsOnceThenSpeaksItsSecondLineAndStaysOnTheMap) {
    Open(*baker);
    EXPECT_EQ(Labels(), Only(4, "OK"));
    EXPECT_EQ(MainText(), "Welcome, strangers!");
    EXPECT_EQ(VignetteShows(), "bakery");
    EXPECT_EQ(FigureShows(1), "baker");
    EXPECT_EQ(SlotShows(2), "Hero on the map");
    Press(4);
    EXPECT_TRUE(Current(exploration));
    // The first OK turns none into talked. Unlike a remark, the person's object stays visible, so
    // it can be opened again, and a second OK leaves the state as it is.
    EXPECT_EQ(baker->state(), State::talked);
    EXPECT_TRUE(baker->Object().ActiveSelf());

    Open(*baker);
    EXPECT_EQ(MainText(), "Back for more bread?");
    Press(4);
    EXPECT_EQ(baker->state(), State::talked);
}

TEST_F(EncounterNPCSimpleTest, AStateItDoesNotKnowCountsAsNotYetTalked) {
    baker->state(State::rescued);
    Open(*baker);
    EXPECT_EQ(MainText(), "Welcome, strangers!");
    // Opening alone already puts the unknown state back to none; OK has not been pressed yet.
    EXPECT_EQ(baker->state(), State::none);
}

TEST_F(EncounterNPCSimpleTest, RedrawingKeepsTheState) {
    Open(*baker);
    baker->SetActive(false);
    // Changed while the screen is off, so the redraw has to choose its line from the current state
    // and must not fall back to the first greeting.
    baker->state(State::talked);
    baker->SetActive(true);
    EXPECT_EQ(MainText(), "Back for more bread?");
    EXPECT_EQ(baker->state(), State::talked);
}

}  // namespace
