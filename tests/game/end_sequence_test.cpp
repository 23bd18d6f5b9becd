// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/audio/audio_manager.h"
#include "game/encounters/encounter_npc_simple.h"
#include "game/encounters/end/encounter_end_sequence.h"
#include "game/encounters/end/end_sequence_screen_kinds.h"
#include "game/encounters/end/pregnant_companion.h"
#include "game/encounters_fixture.h"
#include "support/authoring_error.h"

namespace {

using S = EncounterState;

// The title the epilogue ends on: it only notes that it came up.
class TitleStandIn : public IView {
public:
    void StartView(IView*) override { ++shown; }
    IView* EndView() override { return this; }
    void SetActive(bool) override {}
    void OnButton(int) override {}
    // Counts how often the title was started, so a test can tell one showing from none or several.
    int shown = 0;
};

// A quest that sends a companion off to raise a child, as the epilogue reads it.
class ExpectingQuest : public EncounterNPCSimple, public IPregnantCompanion {
public:
    // Null means the quest names nobody, and the page for the companion must then stay out of the
    // epilogue.
    Character* companion = nullptr;
    Character* PregnantCompanion() override { return companion; }

    static void Describe(rt::FieldSet<ExpectingQuest>&) {}
};

class EndSequenceTest : public EncountersFixture {
protected:
    // The end is made but not activated here, because each test first hangs its pages beneath it
    // and then calls Begin.
    void SetUp() override {
        EncountersFixture::SetUp();
        registry.Register<ExpectingQuest>("ExpectingQuest");
        // A static pointer to a member of this fixture. TearDown has to clear it, or it would
        // outlive the object it points to.
        GameManager::titleViewStatic = &title;
        quest = &MakeEncounter<EncounterNPCSimple>("EncounterNPCSimple", "Quest");
        other = &MakeEncounter<EncounterNPCSimple>("EncounterNPCSimple", "Other quest");
        hero->characterName = "Mira";
        end = &Made<EncounterEndSequence>(encounters->AddChild("End"), "EncounterEndSequence");
        end->text = "The end?";
    }
    void TearDown() override {
        GameManager::titleViewStatic = nullptr;
        EncountersFixture::TearDown();
    }

    // A page beneath the end, made as scene data makes it; started with the end by Begin().
    template <class T>
    T& Page(const std::string& type, const std::string& text) {
        // The text also names the page's object, which is why an authoring error can quote it.
        // Each page watches quest unless the test sets another encounter.
        T& page = Made<T>(end->Object().AddChild(text), type);
        page.text = text;
        page.encounterObject = &quest->Object();
        return page;
    }
    // Call this after the pages are added: activating the end also starts the pages beneath it,
    // and that is when a page without its encounter is refused.
    void Begin() {
        scene.Activate(end->Object());
        Open(*end);
    }
    // The texts of the pages shown after Yes, turned with OK until the title comes up.
    std::vector<std::string> PlayEnding() {
        Press(0);
        std::vector<std::string> shown;
        // The limit of 20 turns keeps an epilogue that never reaches the title from looping
        // forever; the test then fails on the overlong list. With no pages the loop body does not
        // run.
        for (int guard = 0; guard < 20 && !Current(title); ++guard) {
            shown.push_back(Shows(windows->text));
            Press(4);
        }
        return shown;
    }

    EncounterNPCSimple* quest = nullptr;
    EncounterNPCSimple* other = nullptr;
    EncounterEndSequence* end = nullptr;
    TitleStandIn title;
};

TEST_F(EndSequenceTest, APageShowsForItsStatesExclusiveOrItsInversion) {
    struct Case {
        std::vector<S> states;
        bool invert;
        S now;
        bool shown;
    };
    // An empty list matches no state, so such a page never shows as it stands and shows in every
    // state once inverted.
    const Case cases[] = {
        {{S::done}, false, S::done, true},
        {{S::done}, false, S::talked, false},
        {{S::done}, true, S::done, false},
        {{S::done}, true, S::none, true},
        {{S::done}, true, S::failed, true},
        {{}, false, S::done, false},
        {{}, true, S::none, true},
        {{}, true, S::done, true},
        {{S::talked, S::done}, false, S::talked, true},
    };
    auto& page = Page<EndSequenceScreen>("EndSequenceScreen", "page");
    Begin();
    for (const Case& c : cases) {
        // One started page serves all rows, since Holds reads the lists, the flag and the quest's
        // state afresh on each call.
        page.states = c.states;
        page.invertStates = c.invert;
        quest->state(c.now);
        EXPECT_EQ(page.Holds(), c.shown) << "state " << static_cast<int>(c.now) << " invert " << c.invert;
    }
}

TEST_F(EndSequenceTest, TwoEncountersCombineTheirTestsWithAndOrOr) {
    struct Case {
        logicalOperator op;
        S first, second;
        bool shown;
    };
    const Case cases[] = {
        {logicalOperator::and_, S::done, S::done, true},  {logicalOperator::and_, S::done, S::none, false},
        {logicalOperator::and_, S::none, S::done, false}, {logicalOperator::or_, S::done, S::none, true},
        {logicalOperator::or_, S::none, S::done, true},   {logicalOperator::or_, S::none, S::none, false},
    };
    auto& page = Page<EndSequenceScreenTwoEncounters>("EndSequenceScreenTwoEncounters", "both");
    page.states = {S::done};
    page.encounterObject2 = &other->Object();
    page.states2 = {S::talked};
    Begin();
    for (const Case& c : cases) {
        page.combineOperator = c.op;
        quest->state(c.first);
        // In this table done in the second column means that the second test passes. It becomes
        // talked here because states2 lists talked, so a row of done and done sets quest to done
        // and other to talked.
        other->state(c.second == S::done ? S::talked : S::none);
        EXPECT_EQ(page.Holds(), c.shown) << static_cast<int>(c.op) << " " << static_cast<int>(c.first) << " "
                                         << static_cast<int>(c.second);
    }
}

TEST_F(EndSequenceTest, YesPlaysThePagesTheWorldCallsForInOrderThenTheTitle) {
    quest->state(S::done);
    Page<EndSequenceScreen>("EndSequenceScreen", "Done, [PLAYERNAME].").states = {S::done};
    // The quest is done, so this page is skipped in both runs.
    Page<EndSequenceScreen>("EndSequenceScreen", "Never done.").states = {S::none};
    // Tamsin exists but has not joined, so her page is missing from the first run and appears in
    // the second, in the place where it was added.
    Character& tamsin = MakeCharacter("Tamsin");
    Page<EndSequenceScreenCharacterInParty>("EndSequenceScreenCharacterInParty", "Tamsin came.").character =
        &tamsin;
    Page<EndSequenceCreditScreen>("EndSequenceCreditScreen", "Credits");
    Begin();
    EXPECT_EQ(Shows(windows->text), "The end?");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Yes", "-", "No", "-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(PlayEnding(), (std::vector<std::string>{"Done, Mira.", "Credits"}));
    EXPECT_EQ(title.shown, 1);

    partyObject->AddToParty(&tamsin);
    // The first run ended on the title, so the map is made the current view by hand before the end
    // is opened again.
    GameManager::view = &exploration;
    Open(*end);
    EXPECT_EQ(PlayEnding(), (std::vector<std::string>{"Done, Mira.", "Tamsin came.", "Credits"}));
}

TEST_F(EndSequenceTest, APageOffersOnlyOKAndDrawsItsCastThePlayerAndTheParty) {
    auto& page = Page<EndSequenceScreen>("EndSequenceScreen", "Home.");
    // With no states listed, inversion makes the page show whatever the quest's state is.
    page.invertStates = true;
    page.showPlayer = true;
    page.vignette = Picture("home");
    // The position in the list is the slot on screen: four empty entries put the dog in slot 4,
    // and castFlips is matched by the same index. Slot 2 is left for the player.
    page.cast = {nullptr, nullptr, nullptr, nullptr, Picture("dog")};
    page.castFlips = {false, false, false, false, true};
    Begin();
    Press(0);
    EXPECT_EQ(Labels(), Only(4, "OK"));
    EXPECT_EQ(windows->vignette->GetComponent<rt::SpriteRenderer>()->sprite->source, "home");
    EXPECT_EQ(SlotShows(2), "Hero on the map");
    EXPECT_EQ(SlotShows(4), "dog");
    EXPECT_TRUE(Slot(4)->flipX);
}

TEST_F(EndSequenceTest, NoClosesAndTheGameGoesOn) {
    Page<EndSequenceCreditScreen>("EndSequenceCreditScreen", "Credits");
    Begin();
    Press(2);
    EXPECT_TRUE(Current(exploration));
    EXPECT_EQ(title.shown, 0);
}

// Turning back at the signpost keeps the map's tune; going on starts the epilogue's.
TEST_F(EndSequenceTest, TheEpilogueTuneStartsWithYesAndNotBefore) {
    Activated<AudioManager>(scene.Root().AddChild("Audio"), "AudioManager");
    end->music = rt::AudioClip::Make("epilogue", {0.0f});
    Page<EndSequenceCreditScreen>("EndSequenceCreditScreen", "Credits");
    Begin();
    Press(2);
    // Opening the end and answering No must not touch the music, so no clip has been set yet. The
    // second visit, with Yes, sets it.
    EXPECT_EQ(AudioManager::activeMusic->clip, nullptr);
    Open(*end);
    Press(0);
    EXPECT_EQ(AudioManager::activeMusic->clip, end->music);
}

TEST_F(EndSequenceTest, WithNoPagesYesGoesStraightToTheTitle) {
    Begin();
    Press(0);
    EXPECT_TRUE(Current(title));
}

TEST_F(EndSequenceTest, TheExpectingCompanionStandsInHerPageWhenTheQuestNamesHer) {
    auto& veselin = MakeEncounter<ExpectingQuest>("ExpectingQuest", "Veselin");
    veselin.state(S::done);
    auto& page =
        Page<EndSequenceScreenVeselin>("EndSequenceScreenVeselin", "[CHAR] and [PLAYERNAME]'s godchild.");
    page.encounterObject = &veselin.Object();
    page.states = {S::done};
    page.showPlayer = true;
    Begin();
    // The quest is already done, so only the missing companion keeps the page out.
    EXPECT_FALSE(page.Holds());
    Character& lida = MakeCharacter("Lida");
    // Named after the page has started, which shows that the page asks the quest when it is needed
    // and not once at start-up.
    veselin.companion = &lida;
    Press(0);
    EXPECT_EQ(Shows(windows->text), "Lida and Mira's godchild.");
    // The companion takes slot 2, where a plain page with showPlayer draws the hero.
    EXPECT_EQ(SlotShows(2), "Lida on the map");
    Press(4);
    EXPECT_TRUE(Current(title));
    // The companion is still named here, so this shows that the state is needed as well.
    veselin.state(S::talked);
    EXPECT_FALSE(page.Holds());
}

TEST_F(EndSequenceTest, APageWithoutItsEncounterIsRefusedAtStartUp) {
    auto& page = Page<EndSequenceScreen>("EndSequenceScreen", "Lost page");
    page.encounterObject = &scene.Root().AddChild("Nothing here");
    // Activates the end directly instead of through Begin, because the error comes from activation
    // and the end is not to be opened afterwards.
    EXPECT_EQ(AuthoringErrorOf([&] { scene.Activate(end->Object()); }),
              "No serializable encounter in Lost page");
}

}  // namespace
