// SPDX-License-Identifier: MIT
// The quests of the coast, the islands and the caves below, each played on the keypad from the quick
// start: the party is set down at the top of the cliff path, takes it down to the coast and plays the
// quest through to its end. Myrene's run saves in the middle, starts the program again, loads from the
// title and finishes. With QUORVIK_SHOTS naming a folder, the key screens are kept as pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/keypad_game.h"
#include "game/encounters/encounter_serializable.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/views/inventory_view.h"
#include "game/views/victory_view.h"
#include "game/world/map.h"
#include "game/world/ship.h"

namespace {

using S = EncounterState;

// The battles' dice: a seed under which the party of the quick start beats the coast's monsters.
constexpr unsigned kSeed = 7;

// Cells of the coast map (its sketch's columns and rows; rows grow southwards, and up is button 1).
constexpr int kCoastLeft = 300, kCoastTop = 29;
constexpr int kCavesLeft = 400, kCavesTop = 15;
rt::Cell Coast(int column, int row) { return {kCoastLeft + column, kCoastTop - row, 0}; }
rt::Cell Caves(int column, int row) { return {kCavesLeft + column, kCavesTop - row, 0}; }

// Walks from the foot of the cliff path (2, 14).
const char* const kToMyrene = "1 5 5 5 5 1 1 1 1";
const char* const kToVeselin = "7 7 7 7 7 7 5 5 5 5 5 5 5 5 5";
const char* const kToNiklos = "1 5 5 1";
const char* const kToTheTelescope = "7 7 7 7 7 7 7 7 7 7 5 5 5 5 7 7 5 5 5 5 5";
const char* const kToThePierEnd = "7 5 5 5 5 5 5 5 5 5 5 5 5 5 5";
const char* const kToTheCaveMouth = "1 1 1 1 1 1 1 1 5 5 5 5 1";
const char* const kToMladen = "1 1 1 1 1 1 1 5 5 5 5 5 5 5";
const char* const kTelescopeToThePier = "1 1 1 1 1 5 1 1 1 1 1 1 5 5 5 5";
const char* const kVeselinToTheShack = "7 7 3 3 3 3 3";
// Mladen's proof: from his stone to the steward outside the keep's gate, up to the falconer's door in
// the hamlet, and back to the stone; then through the gate to the hall.
const char* const kMladenToTheSteward = "7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 3 3 3 3 3 3";
const std::string kMladenToTheKeep = std::string(kMladenToTheSteward) + " 7 7 7 3";
const char* const kStewardToTheFalconer = "1 1 1 1 1 1 1 1 1 1 1 5 5 5 5 1";
const char* const kFalconerToMladen = "7 5 5 1 1 1 1 1 1";
// Below: from the well's shaft to the frog prince's pool, and from there to the ladder.
const char* const kToTheFrogPrince = "7 7 7 5 5 7 7 7 7 5 5 5 5 5 5 7";
const char* const kFrogPrinceToTheLadder = "1 3 3 3 3 3 3 1 1 1 1 1 1 1 1 3 3";
// Aboard the smack from the pier: to the shore of Rorric's isle, and from there to the islet.
const char* const kSailToRorricsIsle = "1 1 1 1 5 5 5 5 5 5 5 5 5 5 5 5";
const char* const kSailToTheIslet = "7 7 7 7 7 7 7 7 7 7 7 7 7 5 5 5";

class FarQuests : public KeypadGame {
protected:
    // The quick start, set down beside the path at the top of the cliff in the country, which it then
    // takes on the keypad.
    void Begin() {
        data = QuietData();
        ASSERT_NO_FATAL_FAILURE(Start(data, kSeed));
        ASSERT_NO_FATAL_FAILURE(DownTheCliff());
    }
    void DownTheCliff() {
        MapManager::SetMap("Country");
        Party::instance->Portal(Marker("Clifftop"));
        Frames(2);
        ASSERT_NO_FATAL_FAILURE(Press(7));
        ASSERT_EQ(Labels()[4], T::ButtonGo);
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_NE(MainText().find("Go down?"), std::string::npos) << MainText();
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_EQ(View(), "ExplorationView");
        ASSERT_EQ(PartyCell(), Coast(2, 14));
        EXPECT_EQ(MapManager::GetMapID(), "Isles");
        Shot("coast");
    }
    rt::Vec3 Marker(const std::string& name) const {
        return app->GetScene().Root().Find("/Far quests/Markers/" + name)->WorldPosition();
    }
    static IEncounterSerializable* Quest(const std::string& name) {
        for (IEncounterSerializable* encounter : SaveManager::encounters)
            if (encounter->encounterIdentifier() == name) return encounter;
        return nullptr;
    }
    static S StateOf(const std::string& name) { return Quest(name) ? Quest(name)->state() : S::dead; }
    static bool OnTheMap(const std::string& name) {
        auto* component = dynamic_cast<rt::Component*>(Quest(name));
        return component && component->Object().ActiveSelf();
    }
    // Opens what the party stands on with button 4, which must carry this label.
    void OpenHere(const std::string& label) {
        ASSERT_EQ(View(), "ExplorationView");
        ASSERT_EQ(Labels()[4], label);
        ASSERT_NO_FATAL_FAILURE(Press(4));
    }
    void ExpectText(const std::string& words) const {
        EXPECT_NE(MainText().find(words), std::string::npos) << MainText();
    }
    static Character& Leader() { return *Party::instance->characters[0]; }
    static Item* Catalogue(const std::string& name) {
        for (Item* item : ItemManager::items)
            if (item->itemName == name) return item;
        return nullptr;
    }

    // A won battle's spoils: OK on the victory screen, each item of the pile given to the leader, Exit.
    void TakeTheSpoils() {
        ASSERT_TRUE(VictoryView::instance->won);
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_EQ(View(), "InventoryView");
        const std::vector<Item*>& pile = InventoryView::instance->emptyCharacterForDrop->inventory;
        for (int taken = 0; taken < 10 && !pile.empty(); ++taken) {
            ASSERT_NO_FATAL_FAILURE(Press(2));
            ASSERT_NO_FATAL_FAILURE(Press(0));
        }
        ASSERT_NO_FATAL_FAILURE(Press(6));
        ASSERT_EQ(View(), "ExplorationView");
    }
    // From the end of the pier onto the smack, chartered for its price.
    void CharterTheSmack() {
        ASSERT_NO_FATAL_FAILURE(Press(5));
        ASSERT_EQ(PartyCell(), Coast(17, 15));
        const int gold = Party::instance->gold;
        ASSERT_NO_FATAL_FAILURE(OpenHere(T::ButtonCharter));
        ASSERT_NO_FATAL_FAILURE(Press(0));
        ASSERT_EQ(View(), "ExplorationView");
        ASSERT_TRUE(Party::instance->ship && Party::instance->ship->chartered());
        EXPECT_EQ(Party::instance->gold, gold - 15);
    }

    std::filesystem::path data;  // the copy of the content this run plays
};

TEST_F(FarQuests, MyreneGetsHerBallBackFromTheFrogPrinceAcrossASaveAndALoad) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    ASSERT_NO_FATAL_FAILURE(Presses(kToMyrene));
    ASSERT_NO_FATAL_FAILURE(OpenHere(T::ButtonTalk));
    ExpectText("golden ball");
    Shot("myrene_1_asks");
    ASSERT_NO_FATAL_FAILURE(Press(0));
    EXPECT_EQ(StateOf("Myrene"), S::accepted);
    EXPECT_TRUE(OnTheMap("Frog prince"));

    // Looking for the ball, the party finds the way down the well at once.
    ASSERT_NO_FATAL_FAILURE(Presses("7 3"));
    ASSERT_NO_FATAL_FAILURE(OpenHere(T::ButtonExplore));
    ExpectText("Rusty rungs");
    Shot("myrene_2_well");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    ASSERT_EQ(PartyCell(), Caves(3, 3));
    EXPECT_EQ(StateOf("Old well"), S::done);

    ASSERT_NO_FATAL_FAILURE(Presses(kToTheFrogPrince));
    ASSERT_EQ(View(), "EncounterFixedCombatExtended");
    ExpectText("golden ball");
    Shot("myrene_3_frog_prince");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    prefix = "myrene_3_";
    ASSERT_NO_FATAL_FAILURE(Battle());
    ASSERT_NO_FATAL_FAILURE(TakeTheSpoils());
    EXPECT_EQ(StateOf("Frog prince"), S::done);
    Item* ball = Catalogue("Golden Ball");
    ASSERT_NE(ball, nullptr);
    ASSERT_EQ(Party::instance->CountItem(ball), 1);

    // Saved with the ball in the pack, the program started again and the game loaded from the title.
    ASSERT_NO_FATAL_FAILURE(Press(2));
    ASSERT_NO_FATAL_FAILURE(Press(0));
    ASSERT_EQ(View(), "ExplorationView");
    ClearGame();
    ASSERT_NO_FATAL_FAILURE(Load(data.string()));
    Frames(2);
    ASSERT_EQ(View(), "TitleView");
    ASSERT_EQ(Labels()[2], "Load");
    ASSERT_NO_FATAL_FAILURE(Press(2));
    for (int slot = 0; slot < 4 && Labels()[2] != "Load"; ++slot) ASSERT_NO_FATAL_FAILURE(Press(7));
    ASSERT_EQ(Labels()[2], "Load");
    Shot("myrene_4_load");
    ASSERT_NO_FATAL_FAILURE(Press(2));
    Frames(2);
    ASSERT_EQ(View(), "ExplorationView");
    EXPECT_EQ(PartyCell(), Caves(11, 11));
    EXPECT_EQ(StateOf("Myrene"), S::accepted);
    EXPECT_EQ(StateOf("Frog prince"), S::done);
    EXPECT_FALSE(OnTheMap("Frog prince"));
    ball = Catalogue("Golden Ball");
    ASSERT_EQ(Party::instance->CountItem(ball), 1);

    ASSERT_NO_FATAL_FAILURE(Presses(kFrogPrinceToTheLadder));
    ASSERT_NO_FATAL_FAILURE(OpenHere(T::ButtonGo));
    ASSERT_NO_FATAL_FAILURE(Press(4));
    ASSERT_EQ(PartyCell(), Coast(6, 10));
    ASSERT_NO_FATAL_FAILURE(Press(1));
    ASSERT_NO_FATAL_FAILURE(OpenHere(T::ButtonTalk));
    ASSERT_EQ(Labels()[2], T::ButtonItems);
    ASSERT_NO_FATAL_FAILURE(Press(2));
    ASSERT_EQ(View(), "InventoryView");
    // The ball is the leader's last item.
    for (size_t k = 1; k < Leader().inventory.size(); ++k) ASSERT_NO_FATAL_FAILURE(Press(7));
    Shot("myrene_5_give");
    ASSERT_NO_FATAL_FAILURE(Press(2));
    ASSERT_NO_FATAL_FAILURE(Press(0));
    ASSERT_NO_FATAL_FAILURE(Press(8));
    ASSERT_EQ(View(), "EncounterMyrene");
    EXPECT_EQ(Party::instance->CountItem(ball), 0);
    ExpectText("snatches the ball");
    Shot("myrene_6_returned");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(StateOf("Myrene"), S::done);
    ASSERT_NO_FATAL_FAILURE(OpenHere(T::ButtonTalk));
    ExpectText("Sooner or later");
}

TEST_F(FarQuests, VeselinsCompanionLeavesOnThe91stDayForTheShack) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    Character& tamsin = *Party::instance->characters[2];
    ASSERT_FALSE(tamsin.isMale);
    const int toughness = tamsin.attributeToughness, gold = Party::instance->gold;
    ASSERT_NO_FATAL_FAILURE(Presses(kToVeselin));
    ASSERT_NO_FATAL_FAILURE(OpenHere(T::ButtonTalk));
    ExpectText("at " + tamsin.characterName);
    Shot("veselin_1_offer");
    ASSERT_NO_FATAL_FAILURE(Press(0));
    ExpectText(tamsin.characterName + " takes his arm");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(StateOf("Veselin"), S::active);
    EXPECT_EQ(tamsin.attributeToughness, toughness + 5);
    EXPECT_EQ(Party::instance->gold, gold + 50);
    const int start = Party::instance->day;
    EXPECT_EQ(Quest("Veselin")->savedData(), start);
    Frames(1);
    EXPECT_EQ(Labels()[4], "") << "Veselin is away";

    // Up and down the road until the days have run.
    for (int step = 0; step < 2000 && View() == "ExplorationView"; ++step)
        ASSERT_NO_FATAL_FAILURE(Press(step % 2 ? 5 : 3));
    ASSERT_EQ(View(), "EncounterVeselin");
    EXPECT_EQ(Party::instance->day, start + 91);
    EXPECT_FALSE(Party::instance->IsInParty(&tamsin));
    ExpectText(tamsin.characterName + " has news");
    Shot("veselin_2_leaves");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(StateOf("Veselin"), S::done);
    EXPECT_FALSE(OnTheMap("Veselin"));
    EXPECT_TRUE(OnTheMap("Shack"));

    ASSERT_NO_FATAL_FAILURE(Presses(kVeselinToTheShack));
    EXPECT_EQ(MapManager::GetTile(Party::instance->Object().WorldPosition())->name, "house_door");
    ASSERT_NO_FATAL_FAILURE(OpenHere(T::ButtonExplore));
    ExpectText(tamsin.characterName + " rocks the cradle");
    Shot("veselin_3_shack");
}

TEST_F(FarQuests, NiklosChargesMoreWhenOskarWalksIn) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    ASSERT_TRUE(Party::instance->characters[1]->isBlack);
    ASSERT_NO_FATAL_FAILURE(Presses(kToNiklos));
    ASSERT_NO_FATAL_FAILURE(OpenHere(T::ButtonShop));
    ASSERT_EQ(View(), "InventoryView");
    EXPECT_EQ(InventoryView::instance->buyRate, 140);
    EXPECT_EQ(InventoryView::instance->sellRate, 20);
    Shot("niklos_1_shop");
    ASSERT_NO_FATAL_FAILURE(Press(6));
    EXPECT_EQ(View(), "ExplorationView");
}

TEST_F(FarQuests, TheTelescopeShowsAChestOnTheIsletWhichTheSmackReaches) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    EXPECT_FALSE(OnTheMap("Islet chest"));
    ASSERT_NO_FATAL_FAILURE(Presses(kToTheTelescope));
    ASSERT_NO_FATAL_FAILURE(OpenHere(T::ButtonExplore));
    ExpectText("islet");
    Shot("telescope_1_view");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(StateOf("Telescope"), S::talked);
    EXPECT_TRUE(OnTheMap("Islet chest"));

    ASSERT_NO_FATAL_FAILURE(Presses(kTelescopeToThePier));
    ASSERT_NO_FATAL_FAILURE(CharterTheSmack());
    ASSERT_NO_FATAL_FAILURE(Presses(kSailToRorricsIsle));
    ASSERT_NO_FATAL_FAILURE(Presses(kSailToTheIslet));
    ASSERT_NO_FATAL_FAILURE(Presses("1 1 1"));
    ASSERT_EQ(PartyCell(), Coast(32, 21));
    const int gold = Party::instance->gold;
    ASSERT_NO_FATAL_FAILURE(OpenHere("Open"));
    Shot("telescope_2_chest");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(Party::instance->gold, gold + 60);
    ASSERT_EQ(View(), "InventoryView");
    ASSERT_NO_FATAL_FAILURE(Press(6));
    EXPECT_FALSE(OnTheMap("Islet chest"));
}

TEST_F(FarQuests, RorricIsFreedFromHisSkeletonsAndLeavesHisThings) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    ASSERT_NO_FATAL_FAILURE(Presses(kToThePierEnd));
    ASSERT_NO_FATAL_FAILURE(CharterTheSmack());
    ASSERT_NO_FATAL_FAILURE(Presses(kSailToRorricsIsle));
    Shot("rorric_0_sailing");
    ASSERT_NO_FATAL_FAILURE(Presses("1 1 1 1"));
    ASSERT_EQ(View(), "EncounterRorric");
    ExpectText("necromancy");
    Shot("rorric_1_held");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(StateOf("Rorric"), S::active);
    prefix = "rorric_1_";
    ASSERT_NO_FATAL_FAILURE(Battle());
    ASSERT_TRUE(VictoryView::instance->won);
    ASSERT_NO_FATAL_FAILURE(Press(4));
    ASSERT_EQ(View(), "EncounterRorric");
    EXPECT_EQ(StateOf("Rorric"), S::rescued);
    ExpectText("Retired");
    Shot("rorric_2_freed");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    ASSERT_EQ(View(), "InventoryView");
    EXPECT_EQ(StateOf("Rorric"), S::done);
    Shot("rorric_3_reward");
    const size_t carried = Leader().inventory.size();
    ASSERT_NO_FATAL_FAILURE(Press(2));
    ASSERT_NO_FATAL_FAILURE(Press(0));
    EXPECT_EQ(Leader().inventory.size(), carried + 1);
    ASSERT_NO_FATAL_FAILURE(Press(6));
    EXPECT_EQ(View(), "ExplorationView");
    EXPECT_FALSE(OnTheMap("Rorric"));

    // The ferryman rows back to the pier, and out again: the isle stays within reach without the smack.
    ASSERT_NO_FATAL_FAILURE(Presses("7 7 7 3"));
    ASSERT_NO_FATAL_FAILURE(OpenHere(T::ButtonGo));
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(PartyCell(), Coast(13, 15));
    ASSERT_NO_FATAL_FAILURE(Press(5));
    ASSERT_NO_FATAL_FAILURE(OpenHere(T::ButtonGo));
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(PartyCell(), Coast(27, 10));
}

TEST_F(FarQuests, TheCaveMouthLeadsUnderTheMountainAndTheTunnelBackOut) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    EXPECT_EQ(StateOf("Cave mouth"), S::active);
    ASSERT_NO_FATAL_FAILURE(Presses(kToTheCaveMouth));
    ASSERT_EQ(PartyCell(), Coast(6, 5));
    ASSERT_NO_FATAL_FAILURE(OpenHere(T::ButtonGo));
    ExpectText("Cold air");
    Shot("cave_1_mouth");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(PartyCell(), Caves(20, 3));
    EXPECT_EQ(MapManager::GetMapID(), "Underground");
    Shot("cave_2_below");
    ASSERT_NO_FATAL_FAILURE(Presses("1 5"));
    ASSERT_NO_FATAL_FAILURE(OpenHere(T::ButtonGo));
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(PartyCell(), Coast(6, 6));
}

// Mladen's proof is found on the coast: the keep's steward tells of the old lord's falcon, and the old
// falconer in the hamlet knows her again on Kamilia's hand and goes to vouch for him.
TEST_F(FarQuests, MladenAgreesTheBargainAndOnceHisLuckTurnsMovesIntoTheKeep) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    EXPECT_FALSE(OnTheMap("Kamilia"));
    ASSERT_NO_FATAL_FAILURE(Presses(kToMladen));
    ASSERT_NO_FATAL_FAILURE(OpenHere(T::ButtonExplore));
    ExpectText("one string");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    ExpectText("I am Mladen");
    Shot("mladen_1_asks");
    ASSERT_NO_FATAL_FAILURE(Press(0));
    EXPECT_EQ(StateOf("Mladen"), S::accepted);
    ASSERT_NO_FATAL_FAILURE(OpenHere(T::ButtonTalk));
    ExpectText("proof");
    ASSERT_NO_FATAL_FAILURE(Press(4));

    ASSERT_NO_FATAL_FAILURE(Presses(kMladenToTheSteward));
    ASSERT_NO_FATAL_FAILURE(OpenHere(T::ButtonTalk));
    ExpectText("brass ring");
    Shot("mladen_2_steward");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(StateOf("Mladen"), S::found);
    ASSERT_NO_FATAL_FAILURE(Presses(kStewardToTheFalconer));
    ASSERT_NO_FATAL_FAILURE(OpenHere(T::ButtonTalk));
    ExpectText("That's her");
    Shot("mladen_3_falconer");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(StateOf("Mladen"), S::rescued);
    EXPECT_EQ(StateOf("Falconer"), S::done);
    ASSERT_NO_FATAL_FAILURE(OpenHere(T::ButtonTalk));
    ExpectText("whistles at the gulls");
    ASSERT_NO_FATAL_FAILURE(Press(4));

    ASSERT_NO_FATAL_FAILURE(Presses(kFalconerToMladen));
    ASSERT_NO_FATAL_FAILURE(OpenHere(T::ButtonTalk));
    ExpectText("The keep is ours");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(StateOf("Mladen"), S::active);
    EXPECT_TRUE(OnTheMap("Kamilia"));
    ASSERT_NO_FATAL_FAILURE(Presses(kMladenToTheKeep));
    ASSERT_NO_FATAL_FAILURE(OpenHere(T::ButtonTalk));
    ExpectText("Mind the goat");
    Shot("mladen_4_keep");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    ASSERT_NO_FATAL_FAILURE(Presses("5 5"));
    ASSERT_NO_FATAL_FAILURE(OpenHere(T::ButtonTalk));
    ExpectText("A keep at last");
}

// Every quest's state, with Veselin's day and the shack's companion, is written into the save and
// comes back on loading it, whatever happened after the save.
TEST_F(FarQuests, EveryQuestStateComesBackFromASavedGame) {
    ASSERT_NO_FATAL_FAILURE(Start(QuietData(), kSeed));
    Character& tamsin = *Party::instance->characters[2];
    const struct {
        std::string name;
        S state;
        int data;
        std::string text;
    } saved[] = {
        {"Myrene", S::itemDelivered, 0, ""}, {"Old well", S::found, 0, ""},
        {"Mladen", S::rescued, 0, ""},       {"Shack", S::active, 0, tamsin.Object().Name()},
        {"Veselin", S::active, 12, ""},      {"Telescope", S::talked, 0, ""},
        {"Rorric", S::rescued, 0, ""},       {"Cave mouth", S::inactive, 0, ""},
        {"Frog prince", S::done, 0, ""},     {"Steward", S::done, 0, ""},
    };
    for (const auto& q : saved) {
        ASSERT_NE(Quest(q.name), nullptr) << q.name;
        Quest(q.name)->savedData(q.data);
        Quest(q.name)->savedString(q.text);
        Quest(q.name)->state(q.state);
    }
    ASSERT_TRUE(SaveManager::Save()) << SaveManager::lastSaveError;
    for (const auto& q : saved) Quest(q.name)->Reset();
    ASSERT_TRUE(SaveManager::Load(SaveManager::saveSlot));
    for (const auto& q : saved) {
        SCOPED_TRACE(q.name);
        EXPECT_EQ(Quest(q.name)->state(), q.state);
        EXPECT_EQ(Quest(q.name)->savedData(), q.data);
        EXPECT_EQ(Quest(q.name)->savedString(), q.text);
    }
    EXPECT_EQ(MapManager::GetTile(Marker("Below the cave") + rt::Vec3{0, 1, 0})->name, "mountains");
    EXPECT_FALSE(OnTheMap("Shack")) << "the shack waits while the days run";
    EXPECT_FALSE(OnTheMap("Frog prince"));
}

}  // namespace
