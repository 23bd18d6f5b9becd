// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "e2e/town_quests_run.h"
#include "game/encounters/encounter_portal.h"
#include "game/views/level_up_view.h"
#include "game/views/victory_view.h"
#include "game/world/map.h"
#include "game/world/ship.h"

// The whole game as a player plays it: every press goes through the keypad, the world's own dice
// decide the random fights on the way, and every fight is fought turn by turn. Walks are planned over
// the current map (and through its doors to the others), and whatever a step opens on the way (a
// random fight, a level gained, the spoils) is played before the walk goes on.
class PlaythroughRun : public TownQuestRun {
protected:
    // Steps a walk may take before it counts as lost; a fight on the way costs a new plan, no more.
    static constexpr int kMostSteps = 4000;
    static constexpr int kMostActsPerBattle = 600;

    struct Tally {
        int fights = 0, won = 0, lost = 0, steps = 0, levels = 0;
    } tally;

    // A new game from the title, with fast combat stored beforehand as a player would set it.
    void StartFromTheTitle(unsigned seed) {
        std::ofstream(user / "preferences.json") << R"({"FastCombat": 1})";
        rt::Random::SetSource(std::make_shared<rt::SeededRandom>(seed));
        ASSERT_NO_FATAL_FAILURE(Load());
        Frames(2);
        ASSERT_EQ(View(), "TitleView");
    }
    // Typed on the keyboard, a key a frame, then Enter. A script's keys follow its last press, so
    // this comes straight after one.
    void Type(const std::string& text) {
        const std::filesystem::path script = user / "typing.txt";
        std::ofstream(script) << "type " << text << "\nkey enter\n";
        ASSERT_EQ(app->AddScript("", script.string()), std::nullopt);
        Frames(static_cast<int>(text.size()) + 3);
    }

    // The game back on the map: whatever a step or a word opened that is not part of the story is
    // played out (a fight, the levels gained after it, its spoils).
    void Settle() {
        for (int guard = 0; guard < 64 && View() != "ExplorationView"; ++guard) {
            const std::string view = View();
            if (view == "EncounterRandomCombat") {
                ASSERT_NO_FATAL_FAILURE(Press(4));
            } else if (BattleOn()) {
                ASSERT_NO_FATAL_FAILURE(Fight());
            } else if (!AfterTheFight()) {
                return;  // something of the story: the caller plays it
            }
        }
    }
    // The screens that follow a battle: levels gained, the result, the spoils. False on anything else.
    bool AfterTheFight() {
        const std::string view = View();
        if (view == "LevelUpView") {
            ++tally.levels;
            Press(4);  // the new level taken as rolled
        } else if (view == "VictoryView") {
            Press(4);
        } else if (view == "InventoryView" && keepSpoils && InventoryView::instance->emptyCharacterForDrop &&
                   !InventoryView::instance->emptyCharacterForDrop->inventory.empty()) {
            TakeTheSpoils();
        } else if (view == "InventoryView" && InventoryView::instance->emptyCharacterForDrop) {
            Press(6);
        } else {
            return false;
        }
        return true;
    }
    // Each spoil to the first member. The spoils of the fights on the way are left where they lie, as
    // packs that fill with every wolf's leavings would leave no room for what the stories hand over.
    void TakeTheSpoils() {
        const std::vector<Item*>& pile = InventoryView::instance->emptyCharacterForDrop->inventory;
        for (int tries = 0; tries < 24 && !pile.empty(); ++tries) {
            const size_t before = pile.size();
            Press(2);
            if (Labels()[0].empty()) break;
            Press(0);
            if (pile.size() == before) break;
        }
        if (View() == "SelectTargetView") Press(8);
        Press(6);
    }
    // A battle fought on the keypad to its end, won or lost.
    void Fight() {
        ++tally.fights;
        ASSERT_NO_FATAL_FAILURE(PlayOut());
        for (int act = 0; act < kMostActsPerBattle && BattleOn(); ++act) {
            ASSERT_NO_FATAL_FAILURE(TakeTurn());
            ASSERT_NO_FATAL_FAILURE(PlayOut());
        }
        ASSERT_FALSE(BattleOn()) << "a battle did not end in " << kMostActsPerBattle << " acts";
        for (int frame = 0; frame < 400 && View() != "VictoryView"; ++frame) {
            if (View() == "LevelUpView")
                ++tally.levels, Press(4);
            else
                Frames(1);
        }
        ASSERT_EQ(View(), "VictoryView");
        VictoryView::instance->won ? ++tally.won : ++tally.lost;
        lastFightWon = VictoryView::instance->won;
    }

    // Cells a walk keeps off: every shown encounter that would open on stepping there, and every
    // hurting area; the maps' own areas, which only notice the party arriving, are no obstacle.
    std::set<std::pair<int, int>> Blocked() const {
        std::set<std::pair<int, int>> cells;
        for (rt::TriggerArea* trigger :
             app->GetScene().Root().GetComponentsInChildren<rt::TriggerArea>(false)) {
            if (!InTheWay(trigger->Object()) || trigger->Object().GetComponent<Map>()) continue;
            const rt::TriggerBox box = trigger->WorldBox();
            for (int x = static_cast<int>(std::floor(box.minX)); x < box.maxX; ++x)
                for (int y = static_cast<int>(std::floor(box.minY)); y < box.maxY; ++y) cells.insert({x, y});
        }
        return cells;
    }
    // The presses of a shortest walk over land on this map to `goal`, round every encounter but the
    // goal's where there is a way round (a bark on a bridge is crossed, at a price); none when there
    // is no way at all.
    std::vector<int> Plan(const rt::Cell& goal) const {
        constexpr int kDetour = 1000;
        using Cell = std::pair<int, int>;
        const std::set<Cell> blocked = Blocked();
        const rt::Cell from = PartyCell();
        const Cell start{from.x, from.y}, target{goal.x, goal.y};
        const std::pair<int, Cell> arrows[] = {{1, {0, 1}}, {7, {0, -1}}, {3, {-1, 0}}, {5, {1, 0}}};
        std::map<Cell, std::pair<Cell, int>> cameFrom{{start, {start, -1}}};
        std::map<Cell, int> cost{{start, 0}};
        std::priority_queue<std::pair<int, Cell>, std::vector<std::pair<int, Cell>>, std::greater<>> open;
        open.push({0, start});
        while (!open.empty()) {
            const auto [spent, at] = open.top();
            open.pop();
            if (at == target) break;
            if (spent > cost[at]) continue;
            for (const auto& [button, step] : arrows) {
                const Cell next{at.first + step.first, at.second + step.second};
                if (!MapManager::IsLand({next.first, next.second, from.z})) continue;
                const int price = spent + (next != target && blocked.count(next) ? kDetour : 1);
                if (cost.count(next) && cost[next] <= price) continue;
                cost[next] = price;
                cameFrom[next] = {at, button};
                open.push({price, next});
            }
        }
        std::vector<int> presses;
        if (!cameFrom.count(target)) return presses;
        for (Cell at = target; cameFrom.at(at).second >= 0; at = cameFrom.at(at).first)
            presses.insert(presses.begin(), cameFrom.at(at).second);
        return presses;
    }
    // Walks to `goal` on this map, fighting whatever waylays the party and planning again after it.
    void Travel(const rt::Cell& goal) {
        const std::string map = MapManager::GetMapID();
        for (int step = 0; step < kMostSteps && PartyCell() != goal; ++step) {
            if (MapManager::GetMapID() != map) return;  // beaten, and woken elsewhere
            ASSERT_EQ(View(), "ExplorationView") << "stopped at " << PartyCell().x << "," << PartyCell().y;
            const std::vector<int> way = Plan(goal);
            ASSERT_FALSE(way.empty()) << "no way from " << PartyCell().x << "," << PartyCell().y << " to "
                                      << goal.x << "," << goal.y << " on " << MapManager::GetMapID();
            ++tally.steps;
            ASSERT_NO_FATAL_FAILURE(Press(way.front()));
            ASSERT_NO_FATAL_FAILURE(Settle());
        }
        ASSERT_EQ(PartyCell(), goal);
    }
    void TravelTo(const std::string& path) { ASSERT_NO_FATAL_FAILURE(Travel(CellOf(path))); }
    // Walks onto what is offered on button 4 and opens it.
    void Visit(const std::string& path, const std::string& label) {
        ASSERT_NO_FATAL_FAILURE(TravelTo(path));
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_EQ(View(), "ExplorationView");
        ASSERT_EQ(Labels()[4], label) << path;
        ASSERT_NO_FATAL_FAILURE(Press(4));
    }
    // Through a door, a road or stairs: opened, and taken.
    void Through(const std::string& path) {
        ASSERT_NO_FATAL_FAILURE(Visit(path, T::ButtonGo));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_EQ(View(), "ExplorationView") << path;
    }
    // A fixed fight walked into and fought; a lost one is fought again once the party is back on its feet.
    void FightAt(const std::string& path) {
        keepSpoils = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{keepSpoils};
        for (int attempt = 0; attempt < 3; ++attempt) {
            ASSERT_NO_FATAL_FAILURE(TravelTo(path));
            ASSERT_EQ(Labels()[4], T::ButtonFight) << View();
            ASSERT_NO_FATAL_FAILURE(Press(4));
            ASSERT_NO_FATAL_FAILURE(Fight());
            const bool won = lastFightWon;
            ASSERT_NO_FATAL_FAILURE(Settle());
            if (won) return;
        }
        FAIL() << "the fight at " << path << " was lost three times";
    }
    // Random fights sought on open ground of `map` between two cells until every member has reached
    // `level`; a party beaten and woken elsewhere finds its way back with `back`.
    void GrowTo(int level, const std::string& map, const rt::Cell& a, const rt::Cell& b,
                const std::function<void()>& back) {
        for (int leg = 0; leg < 400 && LowestLevel() < level; ++leg) {
            if (MapManager::GetMapID() != map) {
                ASSERT_NO_FATAL_FAILURE(back());
            }
            ASSERT_NO_FATAL_FAILURE(Travel(leg % 2 ? a : b));
        }
        ASSERT_GE(LowestLevel(), level) << "the party did not grow";
    }
    static int LowestLevel() {
        int lowest = 1000;
        for (const Character* member : Party::instance->Members()) lowest = std::min(lowest, member->level());
        return lowest;
    }

    bool lastFightWon = false;
    bool keepSpoils = false;  // only a story's fights hand over what matters
};
