// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/audio/audio_manager.h"
#include "game/encounters_fixture.h"
#include "game/views/alert_view.h"
#include "game/world/ship.h"
#include "support/scripted_random.h"
#include "world_fixture.h"

namespace {

// A cog in harbour with its captain, price and a "for hire" sign, opened from the exploration stand-in.
class ShipCharterTest : public EncountersFixture {
protected:
    void SetUp() override {
        EncountersFixture::SetUp();
        alert = &Activated<AlertView>(scene.Root().AddChild("Alert"), "AlertView");
        sign = &scene.Root().AddChild("For hire");
        cog = &MakeEncounter<Ship>("Ship", "Cog");
        cog->charterText = "Passage is [GOLD] gold. Agreed?";
        cog->charterTextNotEnoughGold = "No coin, no cog: [GOLD] gold.";
        cog->charterVignette = Picture("harbour");
        cog->charterCaptain = Picture("captain");
        cog->optionalDeactivateableObjectAfterChartering = sign;
    }
    void TearDown() override {
        // The instance is static and points to an object of this test's scene, so it is cleared
        // before the next one is built.
        AlertView::instance = nullptr;
        EncountersFixture::TearDown();
    }
    std::string GoldShows() const { return Shows(windows->textGold); }

    AlertView* alert = nullptr;
    rt::SceneObject* sign = nullptr;
    Ship* cog = nullptr;
};

TEST_F(ShipCharterTest, IsOfferedOnButtonFourOnlyUntilChartered) {
    EXPECT_FALSE(cog->IsImmediate());
    EXPECT_EQ(cog->ExplorationButtonText(), TextContainer::ButtonCharter);
    cog->chartered(true);
    // An empty text means there is nothing to offer, so a chartered ship gets no button.
    EXPECT_FALSE(cog->ExplorationButtonText().has_value());
}

TEST_F(ShipCharterTest, ExactlyThePriceGetsTheOfferAndPayingItCharters) {
    // Nothing sets charterCost here, so the ship's own starting price of 50 applies; having
    // exactly that much is enough.
    partyObject->gold = 50;
    Open(*cog);
    ASSERT_TRUE(Current(*alert));
    EXPECT_TRUE(cog->isChartering);
    // Nine buttons, with a dash for one that shows nothing; the answers sit on 0 and 2.
    std::vector<std::string> answers(9, "-");
    answers[0] = "Yes";
    answers[2] = "No";
    EXPECT_EQ(Labels(), answers);
    EXPECT_EQ(MainText(), "Passage is 50 gold. Agreed?");
    EXPECT_EQ(VignetteShows(), "harbour");
    EXPECT_EQ(SlotShows(5), "captain");
    EXPECT_EQ(SlotShows(2), "Hero on the map");  // the party block
    EXPECT_EQ(GoldShows(), TextContainer::Gold + ": 50");
    Press(0);
    // The alert hands back to the ship, which closes at once.
    EXPECT_TRUE(Current(exploration));
    // The way back through alert and ship wakes exploration once, not once for each screen that
    // closes.
    EXPECT_EQ(exploration.reactivated, 1);
    EXPECT_FALSE(cog->isChartering);
    EXPECT_TRUE(cog->chartered());
    EXPECT_EQ(partyObject->gold, 0);
    EXPECT_FALSE(sign->ActiveSelf());
}

TEST_F(ShipCharterTest, AnsweringNoChangesNothing) {
    partyObject->gold = 80;
    Open(*cog);
    Press(2);
    EXPECT_TRUE(Current(exploration));
    EXPECT_FALSE(cog->chartered());
    EXPECT_EQ(partyObject->gold, 80);
    EXPECT_TRUE(sign->ActiveSelf());
}

TEST_F(ShipCharterTest, TooLittleGoldGetsTheRefusalWithThePrice) {
    struct Case {
        int gold, cost;
        std::string text;
    };
    // One gold short, then no gold at all against another price; the same ship is opened again in
    // each round, so a refusal must leave it ready to be opened anew.
    for (const Case& c :
         {Case{49, 50, "No coin, no cog: 50 gold."}, Case{0, 120, "No coin, no cog: 120 gold."}}) {
        SCOPED_TRACE(c.text);
        partyObject->gold = c.gold;
        cog->charterCost = c.cost;
        Open(*cog);
        // The refusal is shown by the ship's own screen, whereas the offer goes through the alert.
        ASSERT_TRUE(Current(*cog));
        EXPECT_FALSE(cog->isChartering);
        EXPECT_EQ(Labels(), Only(4, "OK"));
        EXPECT_EQ(MainText(), c.text);
        EXPECT_EQ(VignetteShows(), "harbour");
        EXPECT_EQ(SlotShows(5), "captain");
        EXPECT_EQ(SlotShows(2), "Hero on the map");
        EXPECT_EQ(GoldShows(), TextContainer::Gold + ": " + std::to_string(c.gold));
        Press(4);
        EXPECT_TRUE(Current(exploration));
        EXPECT_FALSE(cog->chartered());
        EXPECT_EQ(partyObject->gold, c.gold);
    }
}

TEST_F(ShipCharterTest, ThePricePlaceholderIsReplacedWhereverItOccurs) {
    struct Case {
        std::string tag, text, shown;
    };
    const Case cases[] = {
        {"[GOLD]", "[GOLD]", "75"},         {"[GOLD]", "[GOLD] now, [GOLD] later", "75 now, 75 later"},
        {"[GOLD]", "[GOLD][GOLD]", "7575"}, {"[GOLD]", "free of charge", "free of charge"},
        {"$", "$ or $$", "75 or 7575"},
    };
    cog->charterCost = 75;
    for (const Case& c : cases) {
        // The tag is plain text and not a pattern: with "$" as the tag, "$$" becomes the price
        // twice, 7575.
        cog->tagCost = c.tag;
        EXPECT_EQ(cog->WithCost(c.text), c.shown) << c.text;
    }
}

TEST_F(ShipCharterTest, ANewGameBringsTheSignBackUnlessAuthoredChartered) {
    cog->chartered(true);
    // Reset takes the state from defaultChartered, and the sign follows it: shown while the ship
    // is for hire, hidden once it is not.
    cog->Reset();
    EXPECT_FALSE(cog->chartered());
    EXPECT_TRUE(sign->ActiveSelf());
    cog->defaultChartered = true;
    cog->Reset();
    EXPECT_TRUE(cog->chartered());
    EXPECT_FALSE(sign->ActiveSelf());
}

// The whole way through the exploration view: land at x 0..4, the harbour water from x 5 on, an
// unchartered cog moored at (5, 5) and the party beside it on the pier.
class ShipSailingTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Paint(5, 0, 5, 10, "sea");
        partyObject->localPosition = {4.5f, 5.5f, 0};
        cog = &MakeShip("Cog", 5, 5);
        // Lets the party meet the ship as an encounter on boarding, which is what puts Charter on
        // button 4.
        cog->Object().AddComponent<rt::TriggerArea>();
        cog->charterCost = 50;
        cog->charterText = "[GOLD] gold?";
        view = &scene.Root().AddChild("Exploration").AddComponent<ExplorationView>();
        view->mapManager = manager;
    }
    // The step after the button lets the trigger contacts be processed, so labels and the current
    // encounter are up to date when a test reads them.
    void Press(int button) {
        GameManager::OnButton(button);
        Step();
    }

    Ship* cog = nullptr;
    ExplorationView* view = nullptr;
};

// The buttons lie in rows of three: 1 moves up, 3 left and 5 right, with 4 in the middle for the
// action. From the pier at (4, 5), 5 boards at (5, 5); after chartering, 5 and 1 lead over (6, 5)
// to (6, 6).
TEST_F(ShipSailingTest, ACharteredShipSailsTheOpenWater) {
    StartWorld({&Member("Ada")});
    party->gold = 60;
    GameManager::view = view;
    view->StartView(nullptr);
    Press(5);
    ASSERT_EQ(party->ship, cog);
    EXPECT_EQ(LabelText(4), "Charter");
    EXPECT_FALSE(buttons[5]->active);  // open water, not yet ours
    Press(4);
    ASSERT_EQ(GameManager::GetView(), alert);
    Press(0);
    ASSERT_EQ(GameManager::GetView(), view);
    EXPECT_EQ(party->gold, 10);
    EXPECT_FALSE(buttons[4]->active);
    ASSERT_TRUE(buttons[5]->active);
    Press(5);
    Press(1);
    EXPECT_EQ(PartyCell(), (rt::Cell{6, 6, 0}));
    EXPECT_EQ(cog->GetPosition(), PartyCell());
    // The ship travels with the party and so remains the current encounter, but chartered it has
    // no button to offer.
    EXPECT_EQ(ExplorationView::encounter, cog);
    EXPECT_FALSE(buttons[4]->active);
}

// Aboard, the sea tune; ashore, the map's own again. Sailing on asks for nothing: asked again during
// the fade, the same tune would start over (the script has one start time for each change only).
class ShipMusicTest : public ShipSailingTest {
protected:
    void SetUp() override {
        ShipSailingTest::SetUp();
        scene.Root().AddChild("Audio").AddComponent<AudioManager>();
        // Silent clips are enough, since the tests compare which clip is playing and not its
        // sound.
        map->music = rt::AudioClip::Make("town", std::vector<float>(100, 0.0f));
        manager->seaMusic = rt::AudioClip::Make("sea", std::vector<float>(100, 0.0f));
        // Set before StartWorld so that the ship begins chartered and the second step right can
        // leave harbour without gold or a dialogue.
        cog->defaultChartered = true;
    }
    // The tune asked for last: the one coming in while a fade runs.
    static rt::AudioClipPtr Wanted() {
        // During a fade the incoming clip sits on the passive source and the outgoing one on the
        // active; they change roles when it ends.
        return AudioManager::fading ? AudioManager::passiveMusic->clip : AudioManager::activeMusic->clip;
    }
    void FadeOut() {
        // 40 ticks of 0.1 make 4 seconds, long enough for the fade to finish.
        for (int i = 0; i < 40; ++i) scene.Tick(0.1f);
    }
};

TEST_F(ShipMusicTest, TheSeaTunePlaysAboardAndTheMapsOwnAshore) {
    StartWorld({&Member("Ada")});
    AudioManager::musicVolume(1);
    ScopedRandom random(std::make_shared<ScriptedRandom>(std::vector<int>{}, std::vector<float>{0, 0}));
    GameManager::view = view;
    view->StartView(nullptr);
    EXPECT_EQ(Wanted(), map->music);
    Press(5);
    ASSERT_EQ(party->ship, cog);
    EXPECT_EQ(Wanted(), manager->seaMusic);
    Press(5);
    EXPECT_EQ(PartyCell(), (rt::Cell{6, 5, 0}));
    FadeOut();
    EXPECT_EQ(AudioManager::activeMusic->clip, manager->seaMusic);
    // From (6, 5) the first step left reaches (5, 5) still aboard, the second goes ashore at (4,
    // 5).
    Press(3);
    Press(3);
    ASSERT_EQ(PartyCell(), (rt::Cell{4, 5, 0}));
    EXPECT_EQ(party->ship, nullptr);
    EXPECT_EQ(Wanted(), map->music);
    EXPECT_TRUE(random->Exhausted());
}

// Without a sea tune the map's own plays at sea too.
TEST_F(ShipMusicTest, WithoutASeaTuneTheMapsPlaysAboard) {
    manager->seaMusic = nullptr;
    StartWorld({&Member("Ada")});
    AudioManager::musicVolume(1);
    GameManager::view = view;
    view->StartView(nullptr);
    Press(5);
    ASSERT_EQ(party->ship, cog);
    EXPECT_EQ(Wanted(), map->music);
    // The tune wanted aboard is the one already playing, so no change is started.
    EXPECT_FALSE(AudioManager::fading);
}

}  // namespace
