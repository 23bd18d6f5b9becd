// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>

#include "game/encounters/quest/far/encounter_love_shack.h"
#include "game/encounters/quest/far/encounter_veselin.h"
#include "game/far_quests_fixture.h"
#include "game/managers/character_manager.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/tilemap/tile.h"
#include "runtime/tilemap/tilemap.h"
#include "runtime/triggers/trigger_area.h"

namespace {

using S = EncounterState;

// A screen over the map, such as a menu, that closes back to it.
class OtherScreen : public ExplorationStandIn {
public:
    IView* EndView() override { return back; }
    // Not owned. It has to be set before the screen is closed, because EndView hands it on as it
    // is.
    IView* back = nullptr;
};

// Veselin on the coast road and the shack where his companion ends up, on a bit of ground whose
// shack cell starts as grass.
class VeselinTest : public FarQuestsFixture {
protected:
    void SetUp() override {
        FarQuestsFixture::SetUp();
        grass.name = "grass";
        shackTile.name = "shack";
        ground->SetTile({8, 3, 0}, &grass);
        auto& shackObject = encounters->AddChild("Shack");
        // The middle of cell (8, 3), the same cell that starts as grass and that ShackCell reads.
        shackObject.localPosition = {8.5f, 3.5f, 0};
        shack = &Made<EncounterLoveShack>(shackObject, "EncounterLoveShack");
        shack->spriteCradle = Picture("cradle");
        shack->text = "[CHAR] rocks the cradle.";
        scene.Activate(shackObject);
        auto& object = encounters->AddChild("Veselin");
        // The renderer and the trigger area are added here because VeselinOnTheMap looks at both,
        // and dereferences them without a null check.
        object.AddComponent<rt::SpriteRenderer>();
        object.AddComponent<rt::TriggerArea>();
        veselin = &Made<EncounterVeselin>(object, "EncounterVeselin");
        veselin->spriteVeselin = Picture("veselin");
        veselin->vignette = Picture("coast");
        veselin->tileShack = &shackTile;
        veselin->textInStateNone = "Nice weather.";
        veselin->textInStateTalked = "Still nice weather.";
        veselin->textInStateNoneFemaleInParty = "Hello, [CHAR].";
        veselin->textIfAccepted = "[CHAR] says yes.";
        veselin->textIfDeclined = "[CHAR] says no.";
        veselin->textInStateDone = "[CHAR] leaves for the shack.";
        scene.Activate(object);
        veselin->Reset();
    }
    void TearDown() override {
        // The roster is static and holds plain pointers to this test's characters; left filled, it
        // would carry them into the next test.
        CharacterManager::characters.clear();
        FarQuestsFixture::TearDown();
    }
    // Puts the companion into the party and also on the roster. The offer looks at the party,
    // while a loaded shack finds its companion through the roster.
    Character& Companion(const std::string& name, bool male) {
        Character& companion = Recruit(name);
        companion.isMale = male;
        CharacterManager::characters.push_back(&companion);
        return companion;
    }
    // She takes up the offer on day 10.
    Character& Accepted() {
        Character& ann = Companion("Ann", false);
        // The day has to be set before she answers, since it is stored as the start of the
        // countdown.
        partyObject->day = 10;
        Open(*veselin);
        // Yes gives the accepted state and shows its text; the OK that follows moves on to active.
        // Both presses are needed before the days count.
        Press(0);
        Press(4);
        return ann;
    }
    // All three have to hold. After an accepted offer the object itself stays active and he is
    // still off the map, so checking the object alone would give the wrong answer.
    bool VeselinOnTheMap() const {
        return veselin->Object().ActiveSelf() && veselin->Object().GetComponent<rt::TriggerArea>()->enabled &&
               veselin->Object().GetComponent<rt::SpriteRenderer>()->enabled;
    }
    const rt::Tile* ShackCell() const { return ground->GetTile({8, 3, 0}); }

    // The ground holds the addresses of these tiles, and the tests compare addresses, not names.
    rt::Tile grass, shackTile;
    EncounterLoveShack* shack = nullptr;
    EncounterVeselin* veselin = nullptr;
};

TEST_F(VeselinTest, AddressesTheFirstWomanAmongTheCompanionsOrOnlyTalks) {
    // The hero alone, or with Bob, gets the plain text. With Ann and Cat the first of the two is
    // named, and with Bob and Cat the man is passed over.
    const struct {
        std::vector<std::pair<std::string, bool>> companions;  // name, male
        std::string text;
        std::vector<std::string> labels;
    } cases[] = {
        {{}, "Nice weather.", Only(4, "OK")},
        {{{"Bob", true}}, "Nice weather.", Only(4, "OK")},
        {{{"Ann", false}, {"Cat", false}}, "Hello, Ann.", {"Yes", "-", "No", "-", "-", "-", "-", "-", "-"}},
        {{{"Bob", true}, {"Cat", false}}, "Hello, Cat.", {"Yes", "-", "No", "-", "-", "-", "-", "-", "-"}},
    };
    for (const auto& c : cases) {
        while (partyObject->characters[1]) partyObject->RemoveFromParty(partyObject->characters[1]);
        // The roster is not cleared between cases, so Ann is still on it when Bob and Cat are in
        // the party. The greeting names Cat, which shows that the party is searched and not the
        // roster.
        for (const auto& [name, male] : c.companions) Companion(name, male);
        Open(*veselin);
        EXPECT_EQ(MainText(), c.text);
        EXPECT_EQ(Labels(), c.labels);
        EXPECT_EQ(FigureShows(1), "veselin");
        EXPECT_EQ(VignetteShows(), "coast");
        // Closing without an answer leaves the state at none, so the next case gets the
        // first-meeting text again.
        GameManager::PopView();
    }
}

TEST_F(VeselinTest, AnswersLeadToTheirStates) {
    const struct {
        bool woman;
        int answer;  // -1: only OK
        S after;
        bool shown;
    } cases[] = {
        {false, -1, S::talked, true},
        {true, 2, S::failed, false},
        {true, 0, S::active, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.after));
        // Both encounters start over, because an answer can change the shack as well as Veselin.
        veselin->Reset();
        shack->Reset();
        while (partyObject->characters[1]) partyObject->RemoveFromParty(partyObject->characters[1]);
        if (c.woman) Companion("Ann", false);
        Open(*veselin);
        // Yes and No each lead to a second text that OK closes, so a woman's case takes two
        // presses and the plain talk takes one.
        if (c.answer >= 0) Press(c.answer);
        Press(4);
        EXPECT_TRUE(Current(exploration));
        EXPECT_EQ(veselin->state(), c.after);
        EXPECT_EQ(VeselinOnTheMap(), c.shown);
        // Even a yes does not show the shack yet; it appears when the countdown is over.
        EXPECT_FALSE(shack->Object().ActiveSelf());
    }
}

TEST_F(VeselinTest, SayingYesMakesHerTougherAndThePartyRicherAndStartsTheDays) {
    partyObject->gold = 30;
    Companion("Ann", false).attributeToughness = 12;
    partyObject->day = 10;
    Open(*veselin);
    Press(0);
    EXPECT_EQ(MainText(), "Ann says yes.");
    EXPECT_EQ(veselin->state(), S::accepted);
    Press(4);
    EXPECT_EQ(veselin->state(), S::active);
    // The saved number is the day she accepted, not the days that are left.
    EXPECT_EQ(veselin->savedData(), 10);
    // Toughness goes up by 5, from 12 to 17, and the gold by 50, from 30 to 80.
    EXPECT_EQ(partyObject->characters[1]->attributeToughness, 17);
    EXPECT_EQ(partyObject->gold, 80);
    EXPECT_EQ(shack->companion, partyObject->characters[1]);
    // For the shack, active means that it knows its companion and waits; its object stays off
    // until she has left.
    EXPECT_EQ(shack->state(), S::active);
    EXPECT_FALSE(shack->Object().ActiveSelf());
    // The object stays on while he is hidden, so it is his trigger area or his renderer that has
    // been disabled.
    EXPECT_TRUE(veselin->Object().ActiveSelf());
    EXPECT_FALSE(VeselinOnTheMap());
}

// Day 100 is the 90th after day 10; she leaves on the 91st, and only from the map screen.
TEST_F(VeselinTest, OnThe91stDayTheCompanionLeavesWithHerPackLeftToTheParty) {
    Character& ann = Accepted();
    ann.AddItem(&MakeTemplate("Golden ball"), true, true);
    partyObject->AddDay(90);
    EXPECT_TRUE(partyObject->IsInParty(&ann));
    EXPECT_EQ(veselin->state(), S::active);

    OtherScreen elsewhere;
    // The way back has to be set before the screen goes on top, since PopView below relies on it
    // to reach the map.
    elsewhere.back = &exploration;
    GameManager::PushView(&elsewhere);
    // Day 101 is due, 91 days after day 10, but another screen is on top, so nothing happens yet.
    partyObject->AddDay(1);
    EXPECT_TRUE(partyObject->IsInParty(&ann));
    GameManager::PopView();

    // Day 102 is 92 days after the start, and she still leaves. The countdown therefore has to
    // accept any day from the 91st on; a check for exactly 91 would miss her after a day spent on
    // another screen.
    partyObject->AddDay(1);
    EXPECT_FALSE(partyObject->IsInParty(&ann));
    EXPECT_EQ(Carried(*hero), std::vector<std::string>{"Golden ball"});
    // Nobody opened him: the change of day brings up his view by itself, and OK then completes the
    // move to the shack.
    EXPECT_TRUE(Current(*veselin));
    EXPECT_EQ(MainText(), "Ann leaves for the shack.");
    EXPECT_EQ(FigureShows(1), "Ann on the map");
    Press(4);
    EXPECT_TRUE(Current(exploration));
    EXPECT_EQ(veselin->state(), S::done);
    EXPECT_FALSE(veselin->Object().ActiveSelf());
    EXPECT_TRUE(shack->Object().ActiveSelf());
    EXPECT_EQ(ShackCell(), &shackTile);

    Open(*shack);
    EXPECT_EQ(MainText(), "Ann rocks the cradle.");
    EXPECT_EQ(FigureShows(1), "cradle");
    // She is out of the party by now, so the shack shows her through the companion pointer it
    // kept.
    EXPECT_EQ(FigureShows(2), "Ann on the map");
}

TEST_F(VeselinTest, ACompanionNoLongerInThePartyIsSimplyFoundInTheShack) {
    Character& ann = Accepted();
    partyObject->RemoveFromParty(&ann);
    // 91 days take the date from 10 to 101. With no one to see off, no view opens and the state
    // goes straight to done, with the shack shown and its tile laid as usual.
    partyObject->AddDay(91);
    EXPECT_TRUE(Current(exploration));
    EXPECT_EQ(veselin->state(), S::done);
    EXPECT_TRUE(shack->Object().ActiveSelf());
    EXPECT_EQ(ShackCell(), &shackTile);
}

// What a loaded game hands back: the start day, her roster name, then the states.
TEST_F(VeselinTest, ALoadedCountdownGoesOnAndTheShackFindsItsCompanionByRosterName) {
    Character& ann = Accepted();
    // Only the shown name changes. The shack still saves "Ann", so a renamed companion can be
    // found again after loading.
    ann.characterName = "Ann Marsh";
    // A copy is needed, because the Reset of the shack comes before the string is handed back.
    const std::string saved = shack->savedString();
    EXPECT_EQ(saved, "Ann");
    shack->Reset();
    veselin->Reset();
    veselin->savedData(10);
    shack->savedString(saved);
    shack->state(S::active);
    veselin->state(S::active);
    EXPECT_EQ(shack->companion, &ann);
    // Loading has to restore the static pointer along with the shack's own, so that both lead to
    // the same character.
    EXPECT_EQ(EncounterVeselin::pregnantNpc, &ann);
    EXPECT_FALSE(shack->Object().ActiveSelf());
    // The party's day is still 10 and so is the restored start day, so 91 more days are just
    // enough.
    partyObject->AddDay(91);
    EXPECT_FALSE(partyObject->IsInParty(&ann));

    // A name that is not on the roster clears the old pointer and puts the state back to none, so
    // the shack does not go on showing Ann.
    shack->savedString("Nobody");
    EXPECT_EQ(shack->companion, nullptr);
    EXPECT_EQ(shack->state(), S::none);
    EXPECT_FALSE(shack->Object().ActiveSelf());
}

}  // namespace
