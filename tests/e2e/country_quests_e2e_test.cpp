// SPDX-License-Identifier: MIT
// The quests of the country played on the keypad from the quick start, each from its first word to
// its reward: out through the town's north road, walked from person to place along the shortest way
// that steps on no other encounter, and their fights fought turn by turn. Fast combat is on through
// the stored preference. With QUORVIK_SHOTS naming a folder, the key screens are kept as pictures.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <queue>
#include <string>
#include <vector>

#include "e2e/keypad_game.h"
#include "e2e/saved_game_fixture.h"
#include "game/encounters/encounter_fixed_combat.h"
#include "game/encounters/encounter_fixed_combat_extended.h"
#include "game/encounters/quest/wild/encounter_leszek.h"
#include "game/encounters/quest/wild/encounter_milos.h"
#include "game/encounters/quest/wild/encounter_mushrooms.h"
#include "game/encounters/quest/wild/encounter_rabbit.h"
#include "game/encounters/quest/wild/encounter_zivan.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/views/inventory_view.h"
#include "game/views/load_game_view.h"
#include "game/views/title_view.h"
#include "game/views/victory_view.h"
#include "runtime/triggers/trigger_area.h"

namespace {

using State = EncounterState;
using T = TextContainer;

// Plays whole quests by walking the party over the country map and checking the quest states,
// texts, gold and items after each step. Begin loads the game, strengthens the party and takes it
// out of town, so it comes before the other helpers. From there TalkTo and FightAt both go through
// WalkTo, which follows the presses that Way works out, and Give handles the handing over of an
// item. The quest states and Party::instance are static, so the helpers and tests share them
// without passing them around. The last test skips the keypad and sends the same states through a
// save and a load.
constexpr unsigned kSeed = 11;
// Out of the town square through the north gate onto the road, and through it into the country.
const char* const kToTheCountry = "1 1 1 1 1 1 1 4 4";
// These must agree with where the content puts each person or place: TalkTo and FightAt walk onto
// the cell itself and expect the encounter to open or be offered there.
const rt::Cell kMilos{117, 15, 0}, kWalek{110, 11, 0}, kLeszek{114, 24, 0}, kZivan{108, 31, 0},
    kAxeStump{112, 28, 0}, kFairyRing{128, 12, 0}, kAmanitaKing{133, 11, 0}, kOldHare{124, 17, 0};
// The overworld's cells.
constexpr int kWest = 32, kEast = 160, kSouth = 0, kNorth = 128;

class CountryQuests : public KeypadGame {
protected:
    // A seasoned party, so that every fight of these stories is won whatever the dice.
    void Begin(const std::string& run) {
        // Goes in front of each screenshot's name, so FightAt's "1_encounter" becomes
        // "milos_1_encounter" and the tests don't overwrite each other's pictures.
        prefix = run + "_";
        // Kept in a member because the Milos test loads the game a second time from the same
        // folder.
        data = QuietData();
        ASSERT_NO_FATAL_FAILURE(Start(data, kSeed));
        // Has to follow Start, since it changes the members of the party that is in play.
        Season();
        ASSERT_NO_FATAL_FAILURE(Presses(kToTheCountry));
        ASSERT_EQ(View(), "ExplorationView");
        ASSERT_EQ(MapManager::GetMapID(), "Country");
    }
    // Writes straight into the living members, so it acts only on the party of the moment and is
    // called again after a saved game is loaded.
    static void Season() {
        for (Character* member : Party::instance->Members()) {
            member->hpFull = member->hpActual = 400;
            member->attributeStrength = member->attributeAccuracy = 18;
        }
    }

    // Cells an active encounter or area stands on; walking onto one would open it.
    std::map<std::pair<int, int>, bool> Occupied() const {
        std::map<std::pair<int, int>, bool> cells;
        for (rt::TriggerArea* area : app->GetScene().Root().GetComponentsInChildren<rt::TriggerArea>(false)) {
            // The party carries a trigger area too; without this its own cell would count as an
            // encounter.
            if (area->Object().GetComponent<Party>()) continue;
            const rt::Cell at = MapManager::GetGridPosition(area->Object().WorldPosition());
            cells[{at.x, at.y}] = true;
        }
        return cells;
    }
    // The presses of the shortest walk over land to `to`, crossing another encounter only where there
    // is no way around it (the bridge's bark, which says nothing to a party without its companion).
    std::vector<int> Way(const rt::Cell& to) const {
        // Stepping on an encounter costs as much as 1000 ordinary steps. A free way of 40 cells
        // costs 40, while one of 5 cells across an encounter costs 4 + 1000 = 1004, so the longer
        // walk wins; the crossing is taken only when nothing cheaper leads there.
        constexpr int kDetour = 1000;
        const auto occupied = Occupied();
        using Cell = std::pair<int, int>;
        const Cell from{PartyCell().x, PartyCell().y}, goal{to.x, to.y};
        // For each cell reached, the cell it was entered from and the button that did it. The
        // start has button -1, which ends the walk back along the path.
        std::map<Cell, std::pair<Cell, int>> came{{from, {from, -1}}};
        std::map<Cell, int> cost{{from, 0}};
        // std::greater turns the queue round so that the cheapest entry is on top; the search
        // relies on that order.
        std::priority_queue<std::pair<int, Cell>, std::vector<std::pair<int, Cell>>, std::greater<>> open;
        open.push({0, from});
        // Button and direction: 1 is north, 7 south, 3 west and 5 east, with y growing northwards.
        const std::pair<int, Cell> steps[] = {{1, {0, 1}}, {7, {0, -1}}, {3, {-1, 0}}, {5, {1, 0}}};
        while (!open.empty()) {
            // Bound to a copy, because pop destroys the entry on top.
            const auto [spent, at] = open.top();
            open.pop();
            // The goal is final once it is taken from the queue, as no entry still waiting can be
            // cheaper.
            if (at == goal) break;
            // A cell whose cost was lowered is queued again and its older entry stays behind; this
            // drops the outdated one.
            if (spent > cost[at]) continue;
            for (const auto& [button, d] : steps) {
                const Cell next{at.first + d.first, at.second + d.second};
                // The limits are tested first, so IsLand is asked only about cells of the
                // overworld: x from 32 to 159 and y from 0 to 127.
                if (next.first < kWest || next.first >= kEast || next.second < kSouth ||
                    next.second >= kNorth || !MapManager::IsLand({next.first, next.second, 0}))
                    continue;
                // The goal is exempt, since it usually holds the very encounter the party is going
                // to.
                const int step = occupied.count(next) && next != goal ? kDetour : 1;
                if (cost.count(next) && cost[next] <= spent + step) continue;
                cost[next] = spent + step;
                came[next] = {at, button};
                open.push({spent + step, next});
            }
        }
        std::vector<int> presses;
        // Goes back from the goal and puts each button in front, which leaves the presses in
        // walking order. A goal that was never reached isn't in `came`, so the result is empty; it
        // is also empty when the party already stands there.
        for (Cell at = goal; came.count(at) && came.at(at).second >= 0; at = came.at(at).first)
            presses.insert(presses.begin(), came.at(at).second);
        return presses;
    }
    // Walks there on the keypad; nothing opens on the way.
    void WalkTo(const rt::Cell& to) {
        // An empty list of presses means "no way" below, so being there already has to be settled
        // first.
        if (PartyCell() == to) return;
        const std::vector<int> presses = Way(to);
        ASSERT_FALSE(presses.empty()) << "no way to " << to.x << "," << to.y;
        for (size_t k = 0; k < presses.size(); ++k) {
            // Checked before each press but not after the last one, because arriving may rightly
            // open an encounter, as it does in FightAt.
            ASSERT_EQ(View(), "ExplorationView")
                << "stopped on the way at " << PartyCell().x << "," << PartyCell().y;
            ASSERT_NO_FATAL_FAILURE(Press(presses[k]));
        }
        ASSERT_EQ(PartyCell(), to);
    }
    // Walks to a person and opens the talk offered on button 4.
    void TalkTo(const rt::Cell& at, const std::string& label, const std::string& view) {
        ASSERT_NO_FATAL_FAILURE(WalkTo(at));
        ASSERT_EQ(View(), "ExplorationView");
        // The label is checked before the press, so a missing offer is reported as such and not as
        // a wrong view afterwards.
        ASSERT_EQ(Labels()[4], label);
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_EQ(View(), view);
    }
    // Looks for one telling word, so the rest of the text can be reworded freely; on failure the
    // whole text is printed.
    void Expect(const std::string& word) const {
        EXPECT_NE(MainText().find(word), std::string::npos) << MainText();
    }

    // A fixed fight walked into and won: Fight, the battle, the victory's OK, every spoil to the first
    // member, and back on the map with the monster gone.
    void FightAt(const rt::Cell& at, const std::string& view, const std::string& word) {
        ASSERT_NO_FATAL_FAILURE(WalkTo(at));
        // Unlike a talk, a fight opens by itself when the party steps on the cell.
        ASSERT_EQ(View(), view);
        Expect(word);
        Shot(prefix + "1_encounter");
        ASSERT_EQ(Labels()[4], T::ButtonFight);
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_EQ(View(), "CombatView");
        ASSERT_NO_FATAL_FAILURE(Battle());
        ASSERT_TRUE(VictoryView::instance->won);
        Shot(prefix + "4_victory");
        ASSERT_NO_FATAL_FAILURE(Press(4));
        // The loot screen is optional here: after a victory without spoils the map comes straight
        // back.
        if (View() == "InventoryView") {
            Shot(prefix + "5_loot");
            // emptyCharacterForDrop holds the spoils like a member's pack. Each round of 2 and 0
            // moves one item to the first member, so the loop ends when that pack is empty.
            while (!InventoryView::instance->emptyCharacterForDrop->inventory.empty())
                ASSERT_NO_FATAL_FAILURE(Presses("2 0"));
            ASSERT_NO_FATAL_FAILURE(Press(6));
        }
        ASSERT_EQ(View(), "ExplorationView");
    }

    // On the give screen opened from a person: down to the first item of that name in the first
    // member's pack, Give to the person, and Back.
    void Give(const std::string& itemName) {
        ASSERT_EQ(View(), "InventoryView");
        // The search below looks only in the first member's pack, so that member has to be the one
        // on show.
        ASSERT_EQ(InventoryView::instance->selectedCharacter, 0);
        const auto& pack = Party::instance->characters[0]->inventory;
        const auto held =
            std::find_if(pack.begin(), pack.end(), [&](const Item* i) { return i->itemName == itemName; });
        ASSERT_NE(held, pack.end()) << itemName;
        // One press of 7 goes down one row, so an item at index 2 takes two presses and the first
        // item takes none.
        for (auto k = held - pack.begin(); k > 0; --k) ASSERT_NO_FATAL_FAILURE(Press(7));
        ASSERT_NO_FATAL_FAILURE(Press(2));
        ASSERT_EQ(View(), "SelectTargetView");
        Shot(prefix + "give");
        ASSERT_EQ(Labels()[0], T::ButtonGive);
        ASSERT_NO_FATAL_FAILURE(Press(0));
        ASSERT_EQ(View(), "InventoryView");
        ASSERT_NO_FATAL_FAILURE(Press(8));
    }
    // Counts over the packs of all members, so 0 means that nobody holds the item, not just the
    // first member.
    static int Carried(const std::string& itemName) {
        int count = 0;
        for (const Character* member : Party::instance->Members())
            for (const Item* item : member->inventory) count += item->itemName == itemName;
        return count;
    }

    std::filesystem::path data;
};

TEST_F(CountryQuests, MilosGetsHisQuernBackFromWalekAcrossASavedAndLoadedGame) {
    ASSERT_NO_FATAL_FAILURE(Begin("milos"));
    auto* walek = Encounter<EncounterFixedCombatExtended>("Walek");
    ASSERT_NE(walek, nullptr);
    // Walek is on the map only once the quest is accepted; the same check after Yes expects the
    // opposite.
    EXPECT_FALSE(walek->Object().ActiveSelf());

    ASSERT_NO_FATAL_FAILURE(TalkTo(kMilos, T::ButtonTalk, "EncounterMilos"));
    Expect("quern");
    EXPECT_EQ(Labels()[0], T::ButtonYes);
    Shot(prefix + "0_asks");
    ASSERT_NO_FATAL_FAILURE(Press(0));
    EXPECT_EQ(EncounterMilos::questState, State::accepted);
    EXPECT_TRUE(walek->Object().ActiveSelf());

    ASSERT_NO_FATAL_FAILURE(FightAt(kWalek, "EncounterFixedCombatExtended", "Milos"));
    EXPECT_EQ(walek->state(), State::done);
    EXPECT_EQ(Carried("Quern"), 1);

    // Saved on the map with the quern in the pack, the program closed, the game loaded from the title.
    ASSERT_NO_FATAL_FAILURE(Presses("2 0"));
    // Everything of the first game goes here, the `walek` pointer included, which is why the
    // encounter is looked up by name again after loading.
    ClearGame();
    ASSERT_NO_FATAL_FAILURE(Load(data.string()));
    ASSERT_EQ(GameManager::view, TitleView::instance);
    ASSERT_NO_FATAL_FAILURE(Press(2));
    ASSERT_EQ(GameManager::view, LoadGameView::instance);
    ASSERT_NO_FATAL_FAILURE(Press(2));
    ASSERT_EQ(View(), "ExplorationView");
    // Strengthens the loaded members too, so the rest of the story doesn't hang on which
    // attributes a save carries.
    Season();
    EXPECT_EQ(PartyCell(), kWalek);
    EXPECT_EQ(EncounterMilos::questState, State::accepted);
    EXPECT_EQ(Encounter<EncounterFixedCombatExtended>("Walek")->state(), State::done);
    EXPECT_EQ(Carried("Quern"), 1);

    ASSERT_NO_FATAL_FAILURE(TalkTo(kMilos, T::ButtonTalk, "EncounterMilos"));
    Expect("met Walek");
    Shot(prefix + "6_back");
    // Read before the quern is handed over, so that the 150 covers whatever the delivery and the
    // closing of the talk pay together.
    const int gold = Party::instance->gold;
    ASSERT_EQ(Labels()[2], T::ButtonItems);
    ASSERT_NO_FATAL_FAILURE(Press(2));
    ASSERT_NO_FATAL_FAILURE(Give("Quern"));
    ASSERT_EQ(View(), "EncounterMilos");
    EXPECT_EQ(EncounterMilos::questState, State::itemDelivered);
    EXPECT_EQ(Carried("Quern"), 0);
    Expect("Flour");
    Shot(prefix + "7_delivered");
    // Handing over the quern only reaches itemDelivered; leaving the talk is what completes the
    // quest.
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(EncounterMilos::questState, State::done);
    EXPECT_EQ(Party::instance->gold, gold + 150);
}

TEST_F(CountryQuests, LeszekIsAvengedOnZivanAndGetsHisAxeBack) {
    ASSERT_NO_FATAL_FAILURE(Begin("leszek"));
    auto* zivan = Encounter<EncounterZivan>("Zivan");
    ASSERT_NE(zivan, nullptr);
    EXPECT_EQ(zivan->state(), State::inactive);

    ASSERT_NO_FATAL_FAILURE(TalkTo(kLeszek, T::ButtonTalk, "EncounterLeszek"));
    Expect("Zivan");
    Shot(prefix + "0_meets");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(EncounterLeszek::questState, State::talked);
    // Zivan can be fought only after this talk is closed, so the order of the visits matters:
    // Leszek first, then Zivan.
    EXPECT_EQ(zivan->state(), State::active);

    ASSERT_NO_FATAL_FAILURE(TalkTo(kAxeStump, T::ButtonExplore, "EncounterTreasure"));
    Expect("axe");
    // After the stump is opened with 4, the 2 and 0 hand the axe to the first member and 6 leaves,
    // as with the spoils in FightAt. Give later looks for the axe in that member's pack.
    ASSERT_NO_FATAL_FAILURE(Presses("4 2 0 6"));
    ASSERT_EQ(View(), "ExplorationView");
    EXPECT_EQ(Carried("Woodcutter's Axe"), 1);

    ASSERT_NO_FATAL_FAILURE(FightAt(kZivan, "EncounterZivan", "Zivan"));
    EXPECT_EQ(zivan->state(), State::inactive);
    EXPECT_EQ(EncounterLeszek::questState, State::found);

    Character& first = *Party::instance->characters[0];
    // Taken after the fight, so that its own experience and gold don't mix with the 40 and 60 that
    // Leszek gives.
    const int xp = first.xp, gold = Party::instance->gold;
    ASSERT_NO_FATAL_FAILURE(TalkTo(kLeszek, T::ButtonTalk, "EncounterLeszek"));
    EXPECT_EQ(EncounterLeszek::questState, State::defeated);
    EXPECT_EQ(first.xp, xp + 40);
    Expect("beaten");
    Shot(prefix + "6_defeated");
    ASSERT_NO_FATAL_FAILURE(Press(2));
    ASSERT_NO_FATAL_FAILURE(Give("Woodcutter's Axe"));
    ASSERT_EQ(View(), "EncounterLeszek");
    EXPECT_EQ(EncounterLeszek::questState, State::itemDelivered);
    // The gold is there as soon as the axe is given, before the talk is closed.
    EXPECT_EQ(Party::instance->gold, gold + 60);
    Shot(prefix + "7_axe");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(EncounterLeszek::questState, State::done);
    ASSERT_NO_FATAL_FAILURE(TalkTo(kLeszek, T::ButtonTalk, "EncounterLeszek"));
    Expect("singing");
}

TEST_F(CountryQuests, TheMushroomKingsAskLeszekThenTheHareAndTheAmanitaKingPassedOverFights) {
    ASSERT_NO_FATAL_FAILURE(Begin("mushrooms"));
    auto* amanita = Encounter<EncounterFixedCombat>("Amanita king");
    ASSERT_NE(amanita, nullptr);
    EXPECT_FALSE(amanita->Object().ActiveSelf());

    ASSERT_NO_FATAL_FAILURE(TalkTo(kFairyRing, T::ButtonExplore, "EncounterMushrooms"));
    Expect("Leszek");
    Shot(prefix + "0_kings");
    ASSERT_NO_FATAL_FAILURE(Press(0));
    // In this quest the state names mark steps of the story, not outcomes: it runs through
    // accepted, failed, active and inactive before it ends at done.
    EXPECT_EQ(EncounterMushrooms::questState, State::accepted);

    ASSERT_NO_FATAL_FAILURE(TalkTo(kLeszek, T::ButtonTalk, "EncounterLeszek"));
    Expect("Mushrooms can walk");
    // No Items key while he is asked on behalf of the mushrooms, and his own quest must still be
    // at none after the talk.
    EXPECT_EQ(Labels()[2], "");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(EncounterMushrooms::questState, State::failed);
    EXPECT_EQ(EncounterLeszek::questState, State::none);

    ASSERT_NO_FATAL_FAILURE(TalkTo(kFairyRing, T::ButtonExplore, "EncounterMushrooms"));
    Expect("hare");
    ASSERT_NO_FATAL_FAILURE(Press(0));
    EXPECT_EQ(EncounterMushrooms::questState, State::active);

    ASSERT_NO_FATAL_FAILURE(TalkTo(kOldHare, T::ButtonTalk, "EncounterRabbit"));
    Expect("one king");
    Shot(prefix + "1_hare");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    EXPECT_EQ(EncounterMushrooms::questState, State::inactive);
    EXPECT_EQ(EncounterRabbit::questState, State::done);

    // Read before the choice, as the reward may come with the choice itself or on leaving.
    const int gold = Party::instance->gold;
    ASSERT_NO_FATAL_FAILURE(TalkTo(kFairyRing, T::ButtonExplore, "EncounterMushrooms"));
    EXPECT_EQ(Labels()[0], T::ButtonAmanita);
    EXPECT_EQ(Labels()[2], T::ButtonBolete);
    Shot(prefix + "2_choose");
    // Button 2 picks the bolete; that choice passes over the Amanita king and brings out the fight
    // checked below.
    ASSERT_NO_FATAL_FAILURE(Press(2));
    EXPECT_EQ(EncounterMushrooms::questState, State::done);
    Expect("not forgive");
    ASSERT_NO_FATAL_FAILURE(Press(4));
    ASSERT_EQ(View(), "ExplorationView");
    EXPECT_EQ(Party::instance->gold, gold + 75);
    EXPECT_EQ(Carried("Lucky Charm"), 1);
    // The ring and the Amanita king change places on the map: one is hidden as the other appears.
    EXPECT_FALSE(Encounter<EncounterMushrooms>("Fairy ring")->Object().ActiveSelf());
    EXPECT_TRUE(amanita->Object().ActiveSelf());
    Shot(prefix + "3_ring_gone");

    ASSERT_NO_FATAL_FAILURE(FightAt(kAmanitaKing, "EncounterFixedCombat", "Amanita"));
    EXPECT_FALSE(amanita->Object().ActiveSelf());
}

// Every state of these stories, and the fights they put on the map or take off it, come back from a
// saved game over a new one.
class CountryQuestsSaved : public SavedGame {};

TEST_F(CountryQuestsSaved, EveryStoryStateAndTheFightsItShowsComeBackFromASavedGame) {
    // Each state is chosen to differ from what a new game starts with, which the check after
    // StartNewGame confirms.
    const std::pair<const char*, State> saved[] = {
        {"Milos", State::itemDelivered}, {"Walek", State::talked},    {"Leszek", State::found},
        {"Zivan", State::active},        {"Fairy ring", State::done}, {"Amanita king", State::active},
        {"Old hare", State::done},
    };
    // Searches the current list on each call, so no pointer is held across the new game and the
    // load. It returns null for an unknown name.
    const auto find = [](const std::string& name) -> IEncounterSerializable* {
        for (IEncounterSerializable* encounter : SaveManager::encounters)
            if (encounter->encounterIdentifier() == name) return encounter;
        return nullptr;
    };
    const auto shown = [&](const std::string& name) {
        // Dereferences without a check, so it may be used only for names already found, as the
        // first loop ensures. The cast to a reference throws if the encounter isn't a component.
        return dynamic_cast<rt::Component&>(*find(name)).Object().ActiveSelf();
    };
    for (const auto& [name, state] : saved) {
        ASSERT_NE(find(name), nullptr) << name;
        find(name)->state(state);
    }
    ASSERT_TRUE(SaveManager::Save()) << SaveManager::lastSaveError;
    StartNewGame();
    // Without this the last comparison would prove little: if a state were still as saved, it
    // would match even if the load did nothing.
    for (const auto& [name, state] : saved) EXPECT_NE(find(name)->state(), state) << name;

    ASSERT_TRUE(SaveManager::Load(SaveManager::saveSlot));
    for (const auto& [name, state] : saved) EXPECT_EQ(find(name)->state(), state) << name;
    // The states alone aren't enough; what stands on the map must follow them. Walek and Zivan are
    // there to be fought, the finished ring is gone and the Amanita king is out.
    EXPECT_TRUE(shown("Walek"));
    EXPECT_TRUE(shown("Zivan"));
    EXPECT_FALSE(shown("Fairy ring"));
    EXPECT_TRUE(shown("Amanita king"));
}

}  // namespace
