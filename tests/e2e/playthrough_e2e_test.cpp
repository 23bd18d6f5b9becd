// SPDX-License-Identifier: MIT
// The game played through on the keypad from the title to the epilogue: a new adventurer, two
// companions from the inn, every quest of the town, the country and the coast finished, and the road
// home at the signpost. Random fights come as the world's dice bring them and are fought turn by turn
// in fast combat. With QUORVIK_SHOTS naming a folder, each quest's end is kept as a picture.
#include "e2e/playthrough_run.h"

namespace {

using State = EncounterState;

constexpr unsigned kSeed = 21;
const char* const kTown = "/Town quests/Town/";
const char* const kDomain = "/Town quests/Lich domain/";
const char* const kCountry = "/Country quests/";
// Open ground in the wilds east of the bridge, where the fights are of the third and fourth level.
constexpr rt::Cell kWildsWest{129, 16, 0}, kWildsEast{138, 22, 0};
const char* const kLantern = "/World/Places/Town/services/Crooked Lantern";

class Playthrough : public PlaythroughRun {
protected:
    static std::string Town(const std::string& name) { return kTown + name; }
    static std::string Domain(const std::string& name) { return kDomain + name; }
    static std::string Country(const std::string& name) { return kCountry + name; }

    void Report() const {
        std::cout << "fights " << tally.fights << " won " << tally.won << " lost " << tally.lost << " steps "
                  << tally.steps << " levels " << tally.levels << " blessings " << tally.blessings << " gold "
                  << Party::instance->gold << " frames " << app->FrameNumber() << "\n";
    }
    void NewAdventurer() {
        ASSERT_NO_FATAL_FAILURE(Press(0));
        ASSERT_NO_FATAL_FAILURE(Presses("0 0 0"));
        ASSERT_NO_FATAL_FAILURE(Type("Mira"));
        ASSERT_EQ(View(), "ExplorationView");
        ASSERT_EQ(MapManager::GetMapID(), "Town");
        Shot("play_0_town");
    }
    void Companions() {
        ASSERT_NO_FATAL_FAILURE(Visit(kLantern, T::ButtonGo));
        ASSERT_NO_FATAL_FAILURE(Presses("0 0"));
        ASSERT_EQ(Party::instance->Members().size(), 3u);
        ASSERT_NO_FATAL_FAILURE(Press(6));
        ASSERT_NO_FATAL_FAILURE(Settle());
    }
    void TheMule() {
        ASSERT_NO_FATAL_FAILURE(Visit(Town("Browd"), T::ButtonExplore));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_NO_FATAL_FAILURE(Visit(Town("Mule"), T::ButtonExplore));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_NO_FATAL_FAILURE(Visit(Town("Browd"), T::ButtonExplore));
        Sees("EncounterVoskBrowd", "You found her");
        ASSERT_NO_FATAL_FAILURE(Press(4));
        EXPECT_EQ(StateOf("Browd"), State::done);
        Shot("play_1_mule");
    }
    void OutToTheCountry() {
        ASSERT_NO_FATAL_FAILURE(Through("/Encounters/Town/North road"));
        ASSERT_EQ(MapManager::GetMapID(), "Country");
    }
    void MilosAndWalek() {
        ASSERT_NO_FATAL_FAILURE(Visit(Country("Milos"), T::ButtonTalk));
        ASSERT_NO_FATAL_FAILURE(Press(0));
        ASSERT_EQ(StateOf("Milos"), State::accepted);
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_NO_FATAL_FAILURE(FightAt(Country("Walek")));
        ASSERT_EQ(Carries("Quern"), 1);
        ASSERT_NO_FATAL_FAILURE(Visit(Country("Milos"), T::ButtonTalk));
        ASSERT_NO_FATAL_FAILURE(Press(2));
        ASSERT_NO_FATAL_FAILURE(GiveFromPack("Quern"));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        EXPECT_EQ(StateOf("Milos"), State::done);
        Shot("play_2_milos");
    }
    // The mushroom kings first, while Leszek has no story of his own going.
    void TheMushroomKings() {
        ASSERT_NO_FATAL_FAILURE(Visit(Country("Fairy ring"), T::ButtonExplore));
        ASSERT_NO_FATAL_FAILURE(Press(0));
        ASSERT_NO_FATAL_FAILURE(Visit(Country("Leszek"), T::ButtonTalk));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_NO_FATAL_FAILURE(Visit(Country("Fairy ring"), T::ButtonExplore));
        ASSERT_NO_FATAL_FAILURE(Press(0));
        ASSERT_NO_FATAL_FAILURE(Visit(Country("Old hare"), T::ButtonTalk));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_EQ(StateOf("Old hare"), State::done);
        ASSERT_NO_FATAL_FAILURE(Visit(Country("Fairy ring"), T::ButtonExplore));
        ASSERT_EQ(Labels()[2], T::ButtonBolete);
        ASSERT_NO_FATAL_FAILURE(Press(2));
        ASSERT_EQ(StateOf("Fairy ring"), State::done);
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_NO_FATAL_FAILURE(FightAt(Country("Amanita king")));
        Shot("play_3_mushrooms");
    }
    void LeszeksAxe() {
        ASSERT_NO_FATAL_FAILURE(Visit(Country("Leszek"), T::ButtonTalk));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_EQ(StateOf("Leszek"), State::talked);
        ASSERT_NO_FATAL_FAILURE(Visit(Country("Axe stump"), T::ButtonExplore));
        ASSERT_NO_FATAL_FAILURE(TakeWhatIsGiven());
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_EQ(Carries("Woodcutter's Axe"), 1);
        ASSERT_NO_FATAL_FAILURE(FightAt(Country("Zivan")));
        ASSERT_NO_FATAL_FAILURE(Visit(Country("Leszek"), T::ButtonTalk));
        ASSERT_EQ(StateOf("Leszek"), State::defeated);
        ASSERT_NO_FATAL_FAILURE(Press(2));
        ASSERT_NO_FATAL_FAILURE(GiveFromPack("Woodcutter's Axe"));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        EXPECT_EQ(StateOf("Leszek"), State::done);
        Shot("play_4_leszek");
    }
    // Dicing in the wilds east of the bridge: fights of the third and fourth level.
    void Season(int level) { ASSERT_NO_FATAL_FAILURE(GrowTo(level, {129, 16, 0}, {138, 22, 0})); }
    // The guard, Alnwick, Sveta and Karl's boat to the oak: the acorn in the pack.
    void TheAmuletBegins() {
        ASSERT_NO_FATAL_FAILURE(TravelTo(Town("Hall guard")));
        ASSERT_EQ(View(), "EncounterVoskGuard");
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_NO_FATAL_FAILURE(Visit(Town("Alnwick"), T::ButtonTalk));
        ASSERT_NO_FATAL_FAILURE(Presses("0 4 4"));
        ASSERT_EQ(StateOf("Alnwick"), State::accepted);
        ASSERT_NO_FATAL_FAILURE(Visit(Town("Sveta"), T::ButtonTalk));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        // Karl wants paying; a party beaten on its way back to him with the fare tries again.
        const rt::Cell islet = CellOf("/Town quests/Markers/Islet shore");
        for (int attempt = 0; attempt < 4 && PartyCell() != islet; ++attempt) {
            ASSERT_NO_FATAL_FAILURE(EarnTo(110, kWildsWest, kWildsEast));
            ASSERT_NO_FATAL_FAILURE(Visit(Town("Karl"), T::ButtonTalk));
            ASSERT_NO_FATAL_FAILURE(Press(Party::instance->gold >= 100 ? 0 : 4));
            for (int close = 0; close < 3 && View() != "ExplorationView"; ++close)
                ASSERT_NO_FATAL_FAILURE(Press(4));
        }
        ASSERT_EQ(PartyCell(), islet);
        ASSERT_NO_FATAL_FAILURE(Visit(Town("Old oak"), T::ButtonExplore));
        ASSERT_NO_FATAL_FAILURE(Press(0));
        ASSERT_EQ(Carries("Silver Acorn"), 1);
        ASSERT_NO_FATAL_FAILURE(Visit(Town("Karl's boat"), T::ButtonGo));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_NO_FATAL_FAILURE(Settle());
    }
    void IntoTheDomain() {
        ASSERT_NO_FATAL_FAILURE(Visit(Town("Crypt door"), T::ButtonGo));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_EQ(MapManager::GetMapID(), "Lich domain");
    }
    // Whoever waits in the lich's domain: Gannia's Jotham, Umbert's grandfather, Zora, the crystal and
    // the acorn, and the lich.
    void TheDomain() {
        ASSERT_NO_FATAL_FAILURE(Visit(Town("Gannia"), T::ButtonShop));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_NO_FATAL_FAILURE(Visit(Town("Umbert"), T::ButtonTalk));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_NO_FATAL_FAILURE(IntoTheDomain());
        ASSERT_NO_FATAL_FAILURE(TravelTo(Domain("Jotham")));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_EQ(Carries("Gate Stone"), 1);
        ASSERT_NO_FATAL_FAILURE(FightAt(Domain("Restless grandfather")));
        ASSERT_NO_FATAL_FAILURE(TravelTo(Domain("Lord Vesk's bones")));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_EQ(Carries("Grandfather's Bones"), 1);
        ASSERT_NO_FATAL_FAILURE(FreeZora());
        ASSERT_NO_FATAL_FAILURE(Visit(Domain("Phylactery"), T::ButtonExplore));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_EQ(StateOf("Alnwick"), State::found);
        ASSERT_NO_FATAL_FAILURE(Presses("0 2"));
        ASSERT_NO_FATAL_FAILURE(SelectCarried("Silver Acorn"));
        ASSERT_EQ(Labels()[0], T::ButtonUse);
        ASSERT_NO_FATAL_FAILURE(Presses("0 4"));
        ASSERT_EQ(StateOf("Alnwick"), State::rescued);
        ASSERT_NO_FATAL_FAILURE(FightAt(Domain("Lich")));
        EXPECT_EQ(StateOf("Lich"), State::done);
        Shot("play_5_lich");
    }
    void FreeZora() {
        for (int attempt = 0; attempt < 3 && StateOf("Zora") != State::done; ++attempt) {
            ASSERT_NO_FATAL_FAILURE(TravelTo(Domain("Zora")));
            ASSERT_NO_FATAL_FAILURE(Press(4));
            keepSpoils = true;
            ASSERT_NO_FATAL_FAILURE(Fight());
            const bool won = lastFightWon;
            ASSERT_NO_FATAL_FAILURE(Settle());
            keepSpoils = false;
            if (won && View() == "EncounterVoskZora") {
                ASSERT_NO_FATAL_FAILURE(Press(4));
            }
        }
        ASSERT_EQ(View(), "ExplorationView");
    }
    // Home with the news: Alnwick's hall and chest, Umbert's grave and Jotham's shop.
    void TheTownRewards() {
        ASSERT_NO_FATAL_FAILURE(Visit(Town("Alnwick"), T::ButtonTalk));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_EQ(StateOf("Alnwick"), State::done);
        ASSERT_NO_FATAL_FAILURE(TravelTo(Town("Hall guard")));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_NO_FATAL_FAILURE(Visit(Town("Alnwick's chest"), "Open"));
        ASSERT_NO_FATAL_FAILURE(TakeWhatIsGiven());
        ASSERT_NO_FATAL_FAILURE(Settle());
        EXPECT_EQ(Carries("Amulet of Warding"), 1);
        ASSERT_NO_FATAL_FAILURE(Visit(Town("Umbert"), T::ButtonTalk));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_NO_FATAL_FAILURE(Visit(Town("Open grave"), T::ButtonExplore));
        ASSERT_NO_FATAL_FAILURE(Press(2));
        ASSERT_NO_FATAL_FAILURE(GiveFromPack("Grandfather's Bones"));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        EXPECT_EQ(StateOf("Open grave"), State::done);
        ASSERT_NO_FATAL_FAILURE(Visit(Town("Umbert"), T::ButtonTalk));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_NO_FATAL_FAILURE(Visit(Town("Jotham's Fine Wares"), T::ButtonShop));
        EXPECT_EQ(View(), "InventoryView");
        ASSERT_NO_FATAL_FAILURE(Press(6));
        ASSERT_NO_FATAL_FAILURE(Settle());
        Shot("play_6_town");
    }
    // The signpost east of the crossroads: home, the epilogue's pages, the credits and the title.
    void TheRoadHome() {
        // The signpost asks as the party steps on it, and leaves the party where it came from.
        const rt::Cell signpost = CellOf("/End of the road");
        ASSERT_NO_FATAL_FAILURE(Reach({signpost.x - 1, signpost.y, signpost.z}));
        ASSERT_NO_FATAL_FAILURE(Press(5));
        ASSERT_EQ(View(), "EncounterEndSequence");
        ASSERT_EQ(Labels()[0], T::ButtonYes);
        ASSERT_NO_FATAL_FAILURE(Press(0));
        std::vector<std::string> pages;
        for (int page = 0; page < 40 && View() != "TitleView"; ++page) {
            pages.push_back(View());
            if (page < 12) Shot("play_9_epilogue_" + std::to_string(page));
            ASSERT_EQ(Labels()[4], T::ButtonOK) << View();
            ASSERT_NO_FATAL_FAILURE(Press(4));
        }
        ASSERT_EQ(View(), "TitleView");
        EXPECT_EQ(pages.back(), "EndSequenceCreditScreen");
        EXPECT_GE(std::count(pages.begin(), pages.end(), "EndSequenceScreen"), 8);
    }
    // Down the fishers' path to the coast, Myrene's ball from the frog prince below the old well.
    void MyrenesBall() {
        ASSERT_NO_FATAL_FAILURE(Visit("/Far quests/Coast/Myrene", T::ButtonTalk));
        ASSERT_NO_FATAL_FAILURE(Press(0));
        ASSERT_EQ(StateOf("Myrene"), State::accepted);
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_NO_FATAL_FAILURE(Visit("/Far quests/Coast/Old well", T::ButtonExplore));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_EQ(MapManager::GetMapID(), "Underground");
        ASSERT_NO_FATAL_FAILURE(FightAt("/Far quests/Underground/Frog prince"));
        ASSERT_EQ(Carries("Golden Ball"), 1);
        ASSERT_NO_FATAL_FAILURE(Visit("/Far quests/Coast/Myrene", T::ButtonTalk));
        ASSERT_NO_FATAL_FAILURE(Press(2));
        ASSERT_NO_FATAL_FAILURE(GiveFromPack("Golden Ball"));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        EXPECT_EQ(StateOf("Myrene"), State::done);
        Shot("play_7_myrene");
    }
    // Cells of the coast map by its sketch's column and row (rows grow southwards).
    static rt::Cell Coast(int column, int row) { return {300 + column, 29 - row, 0}; }
    // From the end of the pier aboard the smack, chartered for its price.
    void CharterTheSmack() {
        ASSERT_NO_FATAL_FAILURE(Reach(Coast(16, 15)));
        ASSERT_NO_FATAL_FAILURE(Press(5));
        ASSERT_EQ(PartyCell(), Coast(17, 15));
        ASSERT_EQ(Labels()[4], T::ButtonCharter);
        ASSERT_NO_FATAL_FAILURE(Presses("4 0"));
        ASSERT_TRUE(Party::instance->ship && Party::instance->ship->chartered());
    }
    // The telescope shows a chest on the islet; the smack takes the party to Rorric's isle, where
    // his own skeletons hold him, and on to the islet.
    void TheIsles() {
        ASSERT_NO_FATAL_FAILURE(Visit("/Far quests/Coast/Telescope", T::ButtonExplore));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_EQ(StateOf("Telescope"), State::talked);
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_NO_FATAL_FAILURE(EarnTo(15, kWildsWest, kWildsEast));  // the smack wants paying
        ASSERT_NO_FATAL_FAILURE(CharterTheSmack());
        ASSERT_NO_FATAL_FAILURE(TravelTo("/Far quests/Coast/Rorric"));
        ASSERT_EQ(View(), "EncounterRorric");
        ASSERT_NO_FATAL_FAILURE(Press(4));
        keepSpoils = true;
        ASSERT_NO_FATAL_FAILURE(Fight());
        ASSERT_TRUE(lastFightWon) << "Rorric's skeletons won";
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_EQ(View(), "EncounterRorric");
        ASSERT_NO_FATAL_FAILURE(TakeWhatIsGiven());
        keepSpoils = false;
        ASSERT_NO_FATAL_FAILURE(Settle());
        EXPECT_EQ(StateOf("Rorric"), State::done);
        Shot("play_8_rorric");
        ASSERT_NO_FATAL_FAILURE(Visit("/Far quests/Coast/Islet chest", "Open"));
        ASSERT_NO_FATAL_FAILURE(TakeWhatIsGiven());
        ASSERT_NO_FATAL_FAILURE(Settle());
        EXPECT_FALSE(dynamic_cast<rt::Component*>(Quest("Islet chest"))->Object().ActiveSelf());
        Shot("play_8_islet");
    }
    // Mladen by his stone wants into the old keep: the keep's steward tells of the old lord's falcon,
    // the falconer in the hamlet knows her again, and Mladen moves in with Kamilia.
    void MladensKeep() {
        ASSERT_NO_FATAL_FAILURE(Visit("/Far quests/Coast/Mladen", T::ButtonExplore));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_NO_FATAL_FAILURE(Press(0));
        ASSERT_EQ(StateOf("Mladen"), State::accepted);
        ASSERT_NO_FATAL_FAILURE(Settle());
        for (const auto& [who, then] :
             {std::pair{"Steward", State::found}, std::pair{"Falconer", State::rescued},
              std::pair{"Mladen", State::active}}) {
            ASSERT_NO_FATAL_FAILURE(Visit(std::string("/Far quests/Coast/") + who, T::ButtonTalk));
            ASSERT_NO_FATAL_FAILURE(Press(4));
            ASSERT_EQ(StateOf("Mladen"), then) << who;
            ASSERT_NO_FATAL_FAILURE(Settle());
        }
        ASSERT_NO_FATAL_FAILURE(Visit("/Far quests/Coast/Mladen", T::ButtonTalk));
        Shot("play_8_mladen");
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_NO_FATAL_FAILURE(Settle());
    }
    // Under the mountain by the cave mouth and out again by the tunnel.
    void UnderTheMountain() {
        // Niklos's stall on the way, whose prices follow who walks in.
        ASSERT_NO_FATAL_FAILURE(Visit("/Far quests/Coast/Niklos", T::ButtonShop));
        ASSERT_EQ(View(), "InventoryView");
        ASSERT_NO_FATAL_FAILURE(Press(6));
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_NO_FATAL_FAILURE(Visit("/Far quests/Ways/Cave mouth", T::ButtonGo));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_EQ(MapManager::GetMapID(), "Underground");
        ASSERT_NO_FATAL_FAILURE(Visit("/Far quests/Underground/Tunnel up", T::ButtonGo));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_EQ(MapManager::GetMapID(), "Isles");
    }
    // Veselin takes a companion's arm for ninety days; the days are walked on the coast road, and
    // she is found at the shack with her cradle.
    void VeselinsNinetyDays() {
        ASSERT_NO_FATAL_FAILURE(Visit("/Far quests/Coast/Veselin", T::ButtonTalk));
        ASSERT_NO_FATAL_FAILURE(Presses("0 4"));
        ASSERT_EQ(StateOf("Veselin"), State::active);
        ASSERT_NO_FATAL_FAILURE(Settle());
        const rt::Cell road = PartyCell();
        for (int step = 0; step < 3000 && View() == "ExplorationView"; ++step) {
            if (MapManager::GetMapID() != "Isles") {
                ASSERT_NO_FATAL_FAILURE(Reach(road));  // beaten, and woken in the town
            }
            ASSERT_NO_FATAL_FAILURE(Press(step % 2 ? 5 : 3));
            if (View() != "EncounterVeselin") {
                ASSERT_NO_FATAL_FAILURE(Settle());
            }
        }
        ASSERT_EQ(View(), "EncounterVeselin");
        ASSERT_NO_FATAL_FAILURE(Press(4));
        EXPECT_EQ(StateOf("Veselin"), State::done);
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_NO_FATAL_FAILURE(Visit("/Far quests/Coast/Shack", T::ButtonExplore));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_NO_FATAL_FAILURE(Settle());
        Shot("play_8_shack");
    }
    // On the give screen opened from a person: the member who carries the item, the item, Give,
    // and Back.
    void GiveFromPack(const std::string& itemName) {
        ASSERT_NO_FATAL_FAILURE(SelectCarried(itemName));
        ASSERT_NO_FATAL_FAILURE(Press(2));
        ASSERT_EQ(View(), "SelectTargetView");
        ASSERT_EQ(Labels()[0], T::ButtonGive);
        ASSERT_NO_FATAL_FAILURE(Press(0));
        ASSERT_EQ(View(), "InventoryView");
        ASSERT_NO_FATAL_FAILURE(Press(8));
    }
};

TEST_F(Playthrough, FromTheTitleToTheEpilogueEveryQuestFinished) {
    ASSERT_NO_FATAL_FAILURE(StartFromTheTitle(kSeed));
    ASSERT_NO_FATAL_FAILURE(NewAdventurer());
    ASSERT_NO_FATAL_FAILURE(UseShrine("/World/Places/Town/services/Shrine of the Lamp"));
    ASSERT_NO_FATAL_FAILURE(Companions());
    ASSERT_NO_FATAL_FAILURE(TheMule());
    ASSERT_NO_FATAL_FAILURE(OutToTheCountry());
    ASSERT_NO_FATAL_FAILURE(GrowTo(2, {118, 22, 0}, {128, 20, 0}));
    Report();
    ASSERT_NO_FATAL_FAILURE(MilosAndWalek());
    ASSERT_NO_FATAL_FAILURE(Season(3));
    ASSERT_NO_FATAL_FAILURE(TheMushroomKings());
    ASSERT_NO_FATAL_FAILURE(LeszeksAxe());
    Report();
    ASSERT_NO_FATAL_FAILURE(Season(4));
    Report();
    ASSERT_NO_FATAL_FAILURE(SellTheSpoils("/World/Places/Town/services/Mirela's Wares"));
    Report();
    ASSERT_NO_FATAL_FAILURE(TheAmuletBegins());
    ASSERT_NO_FATAL_FAILURE(TheDomain());
    Report();
    ASSERT_NO_FATAL_FAILURE(TheTownRewards());
    ASSERT_NO_FATAL_FAILURE(MyrenesBall());
    Report();
    ASSERT_NO_FATAL_FAILURE(EarnTo(120, kWildsWest, kWildsEast));
    ASSERT_NO_FATAL_FAILURE(TheIsles());
    ASSERT_NO_FATAL_FAILURE(MladensKeep());
    ASSERT_NO_FATAL_FAILURE(UnderTheMountain());
    ASSERT_NO_FATAL_FAILURE(VeselinsNinetyDays());
    Report();
    ASSERT_NO_FATAL_FAILURE(TheRoadHome());
    Report();
}

}  // namespace
