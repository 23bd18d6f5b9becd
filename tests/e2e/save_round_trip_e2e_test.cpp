// SPDX-License-Identifier: MIT
// One played game, pressed on the keypad from the first step in town to the save, brought back whole
// through the title's Load screen after the program was closed and started again.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "e2e/saved_game_fixture.h"
#include "game/encounters/encounter_shop.h"
#include "game/encounters/encounter_treasure.h"
#include "game/views/exploration_view.h"
#include "game/views/load_game_view.h"
#include "game/views/title_view.h"
#include "runtime/core/random.h"

namespace {

// The legs of the walk through the town, one press a frame (1 up, 3 left, 5 right, 7 down, 4 the
// encounter's button). Each leg keeps clear of the other encounters on the way.
const char* const kToTheCoopersYard = "3 3 3 3 7 7 7 7";
const char* const kToTheCrookedLantern = "1 1 1 5 5 5 5 5 5 5 5 5 5 1";
const char* const kToMirelasWares = "7 3 3 3 1 1 3 3 3 3 3 3 1";
const char* const kToTheLongboat = "7 5 5 7 7 7 7 5 7 7 7 7 7 7 7 7 7 5";

// What is done at each place. The chest: open it, give the healing potion and the sling to the
// adventurer, leave. The inn: recruit the first patron, leave.
const char* const kLootTheChest = "4 4 2 0 2 0 6";
const char* const kRecruitTheFirstGuest = "4 0 6";
// The shop: on to the recruit's pack, down to his helm, sell it, then the potion and the armour
// that move up into its place; back to the shop's wares. Then down to the club, buy it, leave.
const char* const kSellGear = "4 3 3 7 7 7 2 0 2 0 2 0 5 5";
const char* const kBuyAndLeave = "2 0 6";
// Aboard the longboat: charter her (yes to the captain), then sail a cell out to sea.
const char* const kCharterAndSail = "4 0 7";
const char* const kSaveAndSayYes = "2 0";

// The shop's wares are drawn when a new game starts: a source seeded just before it makes them the
// same every run, whatever the content draws while it loads (every monster and item template rolls as
// it is made, so each one added to the catalogue would move a seed set before the load). Content that
// draws at a new game moves the club along the shelf, so the presses find it where it is.
constexpr unsigned kShopSeed = 1;

class PlayedRoundTrip : public SavedGame {
protected:
    PlayedRoundTrip() { startInAGame = false; }
    void SetUp() override {
        SavedGame::SetUp();
        rt::Random::SetSource(std::make_shared<rt::SeededRandom>(kShopSeed));
        StartNewGame();
    }
    void TearDown() override {
        SavedGame::TearDown();
        rt::Random::SetSource(std::make_shared<rt::SeededRandom>(std::random_device{}()));
    }

    // Presses the keypad buttons in turn, each followed by a frame, as the game's input path does.
    void Press(const std::string& keys) {
        std::istringstream in(keys);
        for (int button = 0; in >> button;) {
            GameManager::OnButton(button);
            app->GetScene().Tick(1.0f / 60);
        }
    }
    static bool Exploring() { return GameManager::view == ExplorationView::instance; }
    static EncounterTreasure* Chest(const std::string& name) {
        for (IEncounterSerializable* encounter : SaveManager::encounters)
            if (encounter->encounterIdentifier() == name) return dynamic_cast<EncounterTreasure*>(encounter);
        return nullptr;
    }
    // The ware the shop's script walks down to: the fourth.
    // Where the ware stands on Mirela's shelf, or -1.
    int PlaceOnTheShelf(const std::string& itemName) {
        for (EncounterShop* shop : app->GetScene().Root().GetComponentsInChildren<EncounterShop>(true))
            if (shop->Object().Name() == "Mirela's Wares")
                for (size_t k = 0; k < shop->items.size(); ++k)
                    if (shop->items[k]->itemName == itemName) return static_cast<int>(k);
        return -1;
    }
    static bool Carries(const Character& c, const std::string& itemName) {
        for (const Item* item : c.inventory)
            if (item->itemName == itemName) return true;
        return false;
    }
};

TEST_F(PlayedRoundTrip, AGamePlayedOnTheKeypadIsSavedAndLoadedBackWholeAfterARestart) {
    // The walk stays inside the town, where no random fight comes.
    SaveManager::saveSlot = 1;  // the game was begun in the second slot
    Party& party = TheParty();
    Character& adventurer = Roster(SaveManager::PCName);
    const int startingGold = party.gold;
    EncounterTreasure* chest = Chest("Cooper's yard");
    ASSERT_NE(chest, nullptr);
    ASSERT_EQ(chest->state(), EncounterState::active);
    Ship* longboat = MapManager::GetShip("Longboat");
    ASSERT_NE(longboat, nullptr);
    const rt::Cell moored = longboat->GetPosition();

    Press(kToTheCoopersYard);
    Press(kLootTheChest);
    ASSERT_TRUE(Exploring());
    EXPECT_NE(chest->state(), EncounterState::active);
    EXPECT_EQ(party.gold, startingGold + chest->gold);
    EXPECT_TRUE(Carries(adventurer, "Healing Potion") && Carries(adventurer, "Sling"));

    Press(kToTheCrookedLantern);
    Press(kRecruitTheFirstGuest);
    ASSERT_TRUE(Exploring());
    ASSERT_EQ(party.Members().size(), 2u);
    Character& recruit = *party.Members()[1];
    EXPECT_EQ(recruit.Object().Name(), "Oskar");
    for (const EncounterInn* inn : SaveManager::inns) EXPECT_FALSE(inn->IsPatron(&recruit));

    const int beforeTheShop = party.gold;
    const int club = PlaceOnTheShelf("Club");
    ASSERT_GE(club, 0) << "the seeded stock has no club; the shop needs another seed";
    Press(kToMirelasWares);
    Press(kSellGear);
    for (int k = 0; k < club; ++k) Press("7");
    Press(kBuyAndLeave);
    ASSERT_TRUE(Exploring());
    EXPECT_TRUE(Carries(adventurer, "Club"));
    EXPECT_FALSE(Carries(recruit, "Iron Helm") || Carries(recruit, "Leather Armour"));
    EXPECT_GT(party.gold, beforeTheShop);  // the gear sold for more than the club cost
    ASSERT_GE(party.gold, longboat->charterCost);

    const int beforeTheCharter = party.gold;
    Press(kToTheLongboat);
    Press(kCharterAndSail);
    ASSERT_TRUE(Exploring());
    EXPECT_TRUE(longboat->chartered());
    EXPECT_EQ(party.gold, beforeTheCharter - longboat->charterCost);
    EXPECT_EQ(party.ship, longboat);
    EXPECT_NE(longboat->GetPosition(), moored);

    Press(kSaveAndSayYes);
    ASSERT_TRUE(Exploring());
    ASSERT_TRUE(std::filesystem::exists(Slot(1))) << SaveManager::lastSaveError;
    const std::string played = GameText();
    const int goldAtTheSave = party.gold;
    ASSERT_NE(goldAtTheSave, startingGold);

    ASSERT_NO_FATAL_FAILURE(Restart());
    SaveManager::saveSlot = 0;  // what a program just started holds
    ASSERT_EQ(GameManager::view, TitleView::instance);
    ASSERT_NE(GameText(), played);  // a fresh start is another game
    Press("2");                     // Load
    ASSERT_EQ(GameManager::view, LoadGameView::instance);
    Press("7 2");  // down to the second slot, Load
    ASSERT_TRUE(Exploring());
    EXPECT_EQ(SaveManager::saveSlot, 1);
    EXPECT_EQ(GameText(), played);

    // And each thing done on the walk is among what came back.
    Party& loaded = TheParty();
    ASSERT_EQ(loaded.Members().size(), 2u);
    EXPECT_EQ(loaded.Members()[1]->Object().Name(), "Oskar");
    EXPECT_TRUE(Carries(Roster(SaveManager::PCName), "Club"));
    ASSERT_NE(Chest("Cooper's yard"), nullptr);
    EXPECT_NE(Chest("Cooper's yard")->state(), EncounterState::active);
    ASSERT_NE(MapManager::GetShip("Longboat"), nullptr);
    EXPECT_TRUE(MapManager::GetShip("Longboat")->chartered());
    EXPECT_EQ(loaded.ship, MapManager::GetShip("Longboat"));
    EXPECT_EQ(loaded.gold, goldAtTheSave);
}

}  // namespace
