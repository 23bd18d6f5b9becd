// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/encounters/encounter_treasure.h"
#include "game/encounters/quest/far/encounter_martklif_cave_entrance.h"
#include "game/encounters/quest/far/encounter_mladen.h"
#include "game/encounters/quest/far/encounter_telescope.h"
#include "game/far_quests_fixture.h"
#include "runtime/tilemap/tile.h"
#include "runtime/tilemap/tilemap.h"
#include "support/authoring_error.h"

namespace {

using S = EncounterState;

// Checks three kinds of place out in the world: a man who moves with the state of his quest, a
// telescope that reveals a treasure, and a cave mouth that is drawn into the map's ground. Each
// fixture fills in the encounter's fields and resets what depends on a default. The tests then set
// a state, open the view, press buttons, and read back the text, the state and the change in the
// world.
const std::vector<std::string> kYesNo{"Yes", "-", "No", "-", "-", "-", "-", "-", "-"};

// Mladen stands at one of two markers, and Kamilia's object is on the map or off it, both
// depending on his state. The fixture supplies all of these so that tests can look at the world as
// well as at the view.
class MladenTest : public FarQuestsFixture {
protected:
    void SetUp() override {
        FarQuestsFixture::SetUp();
        kamilia = &encounters->AddChild("Kamilia");
        auto& object = encounters->AddChild("Mladen");
        mladen = &Made<EncounterMladen>(object, "EncounterMladen");
        // The two markers differ in x, so the tests need only that coordinate to tell where he is.
        mladen->startingPosition = Marker("Roadside", {3.5f, 4.5f, 0});
        mladen->castlePosition = Marker("Castle", {12.5f, 9.5f, 0});
        mladen->encounterKamilia = kamilia;
        mladen->spriteMladen = Picture("mladen");
        mladen->spriteKamilia = Picture("kamilia");
        mladen->textInStateNone1 = "page 1";
        mladen->textInStateNone2 = "page 2";
        mladen->textInStateTalked = "talked";
        mladen->textIfAccepted = "accepted";
        mladen->textIfKnowAboutBird = "bird";
        mladen->textIfReturned = "returned";
        mladen->textIfDone = "done";
        scene.Activate(object);
        mladen->Reset();
    }
    rt::SceneObject* kamilia = nullptr;
    EncounterMladen* mladen = nullptr;
};

// The first OK stays in the same view and replaces the text; only the second page has Yes and No.
// Closing and opening again starts at page 1, so the page reached is not remembered.
TEST_F(MladenTest, TheFirstTalkTurnsAPageBeforeItAsks) {
    EXPECT_EQ(mladen->ExplorationButtonText(), "Explore");
    Open(*mladen);
    EXPECT_EQ(MainText(), "page 1");
    EXPECT_EQ(Labels(), Only(4, "OK"));
    Press(4);
    EXPECT_TRUE(Current(*mladen));
    EXPECT_EQ(MainText(), "page 2");
    EXPECT_EQ(Labels(), kYesNo);
    EXPECT_EQ(FigureShows(1), "mladen");
    EXPECT_EQ(FigureShows(2), "kamilia");
    GameManager::PopView();
    Open(*mladen);
    EXPECT_EQ(MainText(), "page 1");
}

// Most states survive the visit. Yes turns talked into accepted, and OK turns rescued into active,
// which comes with the move to the castle. The cases run on one Mladen, so the last row also
// brings him back to the roadside and takes Kamilia off the map.
TEST_F(MladenTest, StatesAnswersAndWhereHeStands) {
    const struct {
        S from;
        std::string text;
        int button;
        S to;
        bool atTheCastle;
    } cases[] = {
        {S::talked, "talked", 0, S::accepted, false},
        {S::talked, "talked", 2, S::talked, false},
        {S::accepted, "accepted", 4, S::accepted, false},
        {S::found, "bird", 4, S::found, false},
        {S::rescued, "returned", 4, S::active, true},
        {S::active, "done", 4, S::active, true},
        {S::done, "done", 4, S::done, true},
        {S::nadia, "page 1", 4, S::none, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from));
        mladen->state(c.from);
        // Asked before the view opens, while even the strange state of the last row is still
        // stored. Opening then turns it into none, for which the text would be Explore.
        EXPECT_EQ(mladen->ExplorationButtonText(), "Talk");
        Open(*mladen);
        EXPECT_EQ(MainText(), c.text);
        Press(c.button);
        // In this row key 4 only turned page 1, so the view is still open and has to be closed by
        // hand.
        if (c.from == S::nadia) GameManager::PopView();
        EXPECT_TRUE(Current(exploration));
        EXPECT_EQ(mladen->state(), c.to);
        // True for accepted alone: found comes later in the story but no longer counts.
        EXPECT_EQ(EncounterMladen::isAccepted(), c.to == S::accepted);
        EXPECT_EQ(mladen->Object().WorldPosition().x, c.atTheCastle ? 12.5f : 3.5f);
        EXPECT_EQ(kamilia->ActiveSelf(), c.atTheCastle);
    }
}

TEST_F(MladenTest, AtTheCastleKamiliaIsNoLongerPicturedBesideHim) {
    mladen->state(S::active);
    Open(*mladen);
    EXPECT_EQ(FigureShows(1), "mladen");
    // An empty name means that nothing is pictured at that position, where the first talk shows
    // Kamilia.
    EXPECT_EQ(FigureShows(2), "");
}

class TelescopeTest : public FarQuestsFixture {
protected:
    void SetUp() override {
        FarQuestsFixture::SetUp();
        treasure = &MakeEncounter<EncounterTreasure>("EncounterTreasure", "Island chest");
        // This default is a plain true or false rather than a state. With false, Reset takes the
        // chest off the map, so that the telescope has something to reveal.
        treasure->defaultState = false;
        treasure->Reset();
        telescope = &MakeEncounter<EncounterTelescope>("EncounterTelescope", "Telescope");
        telescope->spriteTelescope = Picture("telescope");
        telescope->spriteVignetteTreasure = Picture("far island");
        telescope->encounterTreasure = treasure;
        telescope->textInStateNone = "A chest on the island!";
        telescope->textInStateTalked = "Gulls, mostly.";
    }
    EncounterTreasure* treasure = nullptr;
    EncounterTelescope* telescope = nullptr;
};

// The first look shows the island and puts the chest on the map. Later looks have their own text
// and picture and must leave the chest alone, since it may have been emptied by then.
TEST_F(TelescopeTest, TheFirstLookShowsTheTreasureWhichIsThenOnTheMap) {
    EXPECT_EQ(telescope->ExplorationButtonText(), "Explore");
    EXPECT_FALSE(treasure->Object().ActiveSelf());
    Open(*telescope);
    EXPECT_EQ(MainText(), "A chest on the island!");
    EXPECT_EQ(VignetteShows(), "far island");
    EXPECT_EQ(Labels(), Only(4, "OK"));
    Press(4);
    EXPECT_EQ(telescope->state(), S::talked);
    EXPECT_TRUE(treasure->Object().ActiveSelf());

    // Takes the chest off the map by hand; if the second look revealed it again, the last check on
    // it would fail.
    treasure->Object().SetActive(false);  // taken
    Open(*telescope);
    EXPECT_EQ(MainText(), "Gulls, mostly.");
    EXPECT_EQ(VignetteShows(), "cell");
    EXPECT_EQ(FigureShows(1), "telescope");
    Press(4);
    EXPECT_FALSE(treasure->Object().ActiveSelf());

    // A state the telescope has no use for is replaced by none as soon as the view opens.
    telescope->state(S::nadia);
    Open(*telescope);
    EXPECT_EQ(telescope->state(), S::none);
}

class CaveEntranceTest : public FarQuestsFixture {
protected:
    void SetUp() override {
        FarQuestsFixture::SetUp();
        mountain.name = "mountains";
        cave.name = "cave";
    }
    // The position decides which ground cell the entrance changes: {6.5, 2.5} lies in cell {6, 2}.
    // The Reset at the end applies the open flag by laying one of the two tiles there.
    EncounterMartklifCaveEntrance& MakeCave(rt::SceneObject* target, bool open) {
        auto& object = encounters->AddChild("Cave mouth");
        object.localPosition = {6.5f, 2.5f, 0};
        auto& made = Made<EncounterMartklifCaveEntrance>(object, "EncounterMartklifCaveEntrance");
        made.target = target;
        made.isOpen = open;
        made.mountainTile = &mountain;
        made.caveTile = &cave;
        made.text = "A cold draught.";
        scene.Activate(object);
        made.Reset();
        return made;
    }
    // Has to match the position given in MakeCave, or the tests would look at the wrong cell.
    const rt::Tile* Cell() const { return ground->GetTile({6, 2, 0}); }

    // The tilemap is compared by address, so the tests can tell exactly which of these two tiles
    // lies in the cell.
    rt::Tile mountain, cave;
};

TEST_F(CaveEntranceTest, WithoutATargetItIsAnAuthoringError) {
    EXPECT_EQ(AuthoringErrorOf([&] { MakeCave(nullptr, true); }), "No target for portal Cave mouth");
}

// There are only two tiles to read the state from, so only active and inactive can come back.
// Setting done lays the mountain and therefore reads as inactive.
TEST_F(CaveEntranceTest, ItsStateIsTheGroundOfItsCell) {
    auto& entrance = MakeCave(Marker("Inside", {50.5f, 5.5f, 0}), false);
    EXPECT_EQ(entrance.state(), S::inactive);
    EXPECT_EQ(Cell(), &mountain);
    const struct {
        S set;
        S reads;
        const rt::Tile* tile;
    } cases[] = {{S::active, S::active, &cave},
                 {S::done, S::inactive, &mountain},
                 {S::active, S::active, &cave},
                 {S::inactive, S::inactive, &mountain}};
    for (const auto& c : cases) {
        entrance.state(c.set);
        EXPECT_EQ(entrance.state(), c.reads);
        EXPECT_EQ(Cell(), c.tile);
    }
    // The flag is only the default and changes the cell through Reset.
    entrance.isOpen = true;
    entrance.Reset();
    EXPECT_EQ(Cell(), &cave);
}

TEST_F(CaveEntranceTest, GoCarriesThePartyInAndCancelStaysOutside) {
    auto& entrance = MakeCave(Marker("Inside", {50.5f, 5.5f, 0}), true);
    EXPECT_EQ(entrance.ExplorationButtonText(), "Go");
    Open(entrance);
    EXPECT_EQ(MainText(), "A cold draught.");
    Press(6);
    EXPECT_TRUE(Current(exploration));
    // The party's starting place is not fixed here, so the check is only that it has not arrived
    // inside.
    EXPECT_NE(partyObject->Object().WorldPosition().x, 50.5f);
    // Cancel must not use the entrance up: it opens a second time, and key 4 then carries the
    // party to the marker.
    Open(entrance);
    Press(4);
    EXPECT_TRUE(Current(exploration));
    EXPECT_EQ(partyObject->Object().WorldPosition().x, 50.5f);
}

}  // namespace
