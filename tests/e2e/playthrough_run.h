// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "e2e/town_quests_run.h"
#include "game/encounters/encounter_portal.h"
#include "game/encounters/encounter_shrine.h"
#include "game/encounters/quest/far/encounter_martklif_cave_entrance.h"
#include "game/encounters/quest/far/encounter_well.h"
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
    // A green party may be beaten and woken at the inn a few times before it reaches its goal.
    static constexpr int kMostSetOuts = 12;

    struct Tally {
        int fights = 0, won = 0, lost = 0, steps = 0, levels = 0, blessings = 0;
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
        } else if (view == "InventoryView" && InventoryView::instance->emptyCharacterForDrop &&
                   !InventoryView::instance->emptyCharacterForDrop->inventory.empty()) {
            TakeTheSpoils();
        } else if (view == "InventoryView" && InventoryView::instance->emptyCharacterForDrop) {
            Press(6);
        } else {
            return false;
        }
        return true;
    }
    // Each spoil of the way to the first member while the pack has room to spare for what the stories
    // hand over; the spoils pay for the journey once sold.
    void TakeTheSpoils() {
        const std::vector<Item*>& pile = InventoryView::instance->emptyCharacterForDrop->inventory;
        for (int tries = 0; tries < 24 && !pile.empty() && (keepSpoils || RoomToSpare()); ++tries) {
            const size_t before = pile.size();
            Press(2);
            // A story's spoil goes to whoever has room, the first member first.
            for (int member = 0; member < 2 && keepSpoils && Labels()[0].empty(); ++member) Press(3);
            if (Labels()[0].empty()) break;
            Press(0);
            if (pile.size() == before) break;
        }
        if (View() == "SelectTargetView") Press(8);
        Press(6);
    }
    // OK on what a story hands over, and all of it into the packs.
    void TakeWhatIsGiven() {
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_EQ(View(), "InventoryView");
        keepSpoils = true;
        TakeTheSpoils();
        keepSpoils = false;
    }
    static constexpr size_t kRoomForTheStories = 6;
    static bool RoomToSpare() {
        Character& first = *Party::instance->characters[0];
        return first.inventory.size() + kRoomForTheStories < static_cast<size_t>(first.GetInventorySize());
    }
    // At a shop: everything of the first member's pack that is neither worn nor a story's sold.
    void SellTheSpoils(const std::string& shop) {
        ASSERT_NO_FATAL_FAILURE(Visit(shop, T::ButtonShop));
        ASSERT_EQ(View(), "InventoryView");
        InventoryView& view = *InventoryView::instance;
        Character& first = *Party::instance->characters[0];
        for (int k = 0; k < 4 && view.selectedCharacter != 0; ++k) ASSERT_NO_FATAL_FAILURE(Press(5));
        ASSERT_EQ(view.selectedCharacter, 0);
        for (int guard = 0; guard < 200 && view.selectedItemId < static_cast<int>(first.inventory.size());
             ++guard) {
            Item* item = first.inventory[static_cast<size_t>(view.selectedItemId)];
            const size_t before = first.inventory.size();
            if (!item->quest && !first.IsEquipped(item)) {
                ASSERT_NO_FATAL_FAILURE(Press(2));
                ASSERT_EQ(Labels()[0], T::ButtonSell);
                ASSERT_NO_FATAL_FAILURE(Press(0));
                ASSERT_EQ(View(), "InventoryView");
            }
            if (first.inventory.size() == before) {
                if (view.selectedItemId + 1 >= static_cast<int>(first.inventory.size())) break;
                ASSERT_NO_FATAL_FAILURE(Press(7));
            }
        }
        ASSERT_NO_FATAL_FAILURE(Press(6));
        ASSERT_NO_FATAL_FAILURE(Settle());
    }
    // One act of a member's turn: a blow or a shot at the monster the cursor starts on, else a step
    // along a shortest way round the rocks to a monster, else Pass.
    void Act() {
        const std::vector<std::string> labels = Labels();
        if (labels[0] == T::ButtonAttack || labels[0] == T::ButtonFire) {
            ASSERT_NO_FATAL_FAILURE(Press(0));
            if (Labels()[0] == T::ButtonTarget) return Press(0);
            ASSERT_NO_FATAL_FAILURE(Press(6));  // Cancel: nothing to hit from here
        }
        const int arrow = StepTowardsTheMonsters(*CombatView::selectedCombatant());
        if (arrow >= 0 && !Labels()[static_cast<size_t>(arrow)].empty()) return Press(arrow);
        ASSERT_EQ(Labels()[6], T::ButtonPass);
        Press(6);
    }
    static int StepTowardsTheMonsters(Combatant& member) {
        std::set<std::pair<int, int>> besideAMonster;
        for (Combatant* c : CombatView::combatants) {
            if (c->isPlayer() || c->hpActual <= 0) continue;
            const GridPos at = CombatView::GetMapPosition(c);
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) besideAMonster.insert({at.x + dx, at.y + dy});
        }
        const GridPos from = CombatView::GetMapPosition(&member);
        const std::pair<int, GridPos> arrows[] = {{1, {0, 1}}, {3, {-1, 0}}, {5, {1, 0}}, {7, {0, -1}}};
        std::map<std::pair<int, int>, int> firstArrow{{{from.x, from.y}, -1}};
        std::deque<GridPos> queue{from};
        while (!queue.empty()) {
            const GridPos at = queue.front();
            queue.pop_front();
            if (besideAMonster.count({at.x, at.y})) return firstArrow.at({at.x, at.y});
            for (const auto& [button, step] : arrows) {
                const GridPos next{at.x + step.x, at.y + step.y};
                if (firstArrow.count({next.x, next.y}) || !CombatView::IsEmpty(next)) continue;
                const int first = firstArrow.at({at.x, at.y});
                firstArrow[{next.x, next.y}] = first < 0 ? button : first;
                queue.push_back(next);
            }
        }
        return -1;
    }
    // A battle fought on the keypad to its end, won or lost.
    void Fight() {
        ++tally.fights;
        ASSERT_NO_FATAL_FAILURE(PlayOut());
        for (int act = 0; act < kMostActsPerBattle && BattleOn(); ++act) {
            ASSERT_NO_FATAL_FAILURE(Act());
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

    // The presses of a shortest way on this map to `goal`: over land round every encounter but the
    // goal's where there is a way round (a bark on a bridge is crossed, at a price), and over water
    // aboard a chartered ship, boarded where it lies and left at any shore; none when there is no way.
    std::vector<int> Plan(const rt::Cell& goal) const {
        constexpr int kDetour = 1000;
        struct Place {
            int x, y;
            bool aboard;
            auto operator<=>(const Place&) const = default;
        };
        const std::set<std::pair<int, int>> blocked = Occupied();
        const rt::Cell from = PartyCell();
        const Place start{from.x, from.y, Party::instance->ship != nullptr};
        const std::pair<int, std::pair<int, int>> arrows[] = {
            {1, {0, 1}}, {7, {0, -1}}, {3, {-1, 0}}, {5, {1, 0}}};
        std::map<Place, std::pair<Place, int>> cameFrom{{start, {start, -1}}};
        std::map<Place, int> cost{{start, 0}};
        std::priority_queue<std::pair<int, Place>, std::vector<std::pair<int, Place>>, std::greater<>> open;
        open.push({0, start});
        std::optional<Place> reached;
        while (!open.empty()) {
            const auto [spent, at] = open.top();
            open.pop();
            if (at.x == goal.x && at.y == goal.y) {
                reached = at;
                break;
            }
            if (spent > cost[at]) continue;
            for (const auto& [button, step] : arrows) {
                const rt::Cell cell{at.x + step.first, at.y + step.second, from.z};
                const bool isGoal = cell.x == goal.x && cell.y == goal.y;
                const Ship* ship = MapManager::GetShip(cell);
                Place next{cell.x, cell.y, false};
                if (MapManager::IsLand(cell)) {
                    next.aboard = false;
                } else if (ship && ship->chartered() && !at.aboard) {
                    next.aboard = true;
                } else if (at.aboard && MapManager::IsWater(cell)) {
                    next.aboard = true;
                } else {
                    continue;
                }
                const int price = spent + (!isGoal && blocked.count({cell.x, cell.y}) ? kDetour : 1);
                if (cost.count(next) && cost[next] <= price) continue;
                cost[next] = price;
                cameFrom[next] = {at, button};
                open.push({price, next});
            }
        }
        std::vector<int> presses;
        if (!reached) return presses;
        for (Place at = *reached; cameFrom.at(at).second >= 0; at = cameFrom.at(at).first)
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
    // The map a cell of the shared grid lies in.
    static Map* MapAt(const rt::Cell& cell) {
        for (Map* map : MapManager::maps) {
            const rt::Cell origin = map->Origin();
            if (cell.x >= origin.x && cell.y >= origin.y && cell.x < origin.x + map->x &&
                cell.y < origin.y + map->y)
                return map;
        }
        return nullptr;
    }
    // A way from one map to another: a portal, the old well's shaft or the cave under the mountain.
    struct Door {
        rt::Cell at;
        const Map* to = nullptr;
    };
    template <class Kind>
    void CollectDoors(std::map<const Map*, std::vector<Door>>& doors) const {
        for (Kind* door : app->GetScene().Root().GetComponentsInChildren<Kind>(false)) {
            const rt::Cell at = MapManager::GetGridPosition(door->Object().WorldPosition());
            if (door->newMap) doors[MapAt(at)].push_back({at, door->newMap});
        }
    }
    // The doors of a shortest chain from the current map to `to`.
    std::vector<Door> Route(const Map* to) const {
        std::map<const Map*, std::vector<Door>> doors;
        CollectDoors<EncounterPortal>(doors);
        CollectDoors<EncounterWell>(doors);
        CollectDoors<EncounterMartklifCaveEntrance>(doors);
        std::map<const Map*, std::optional<Door>> cameBy{{MapManager::currentMap, std::nullopt}};
        std::deque<const Map*> queue{MapManager::currentMap};
        while (!queue.empty() && !cameBy.count(to)) {
            const Map* at = queue.front();
            queue.pop_front();
            for (const Door& door : doors[at])
                if (!cameBy.count(door.to)) cameBy[door.to] = door, queue.push_back(door.to);
        }
        std::vector<Door> chain;
        if (!cameBy.count(to)) return chain;
        for (const Map* at = to; cameBy.at(at); at = MapAt(cameBy.at(at)->at))
            chain.insert(chain.begin(), *cameBy.at(at));
        return chain;
    }
    // Through the door the party stands on: opened, and taken, however many words it has.
    void TakeDoor(const Door& door) {
        if (View() != "ExplorationView" || Labels()[4].empty()) return;
        for (int press = 0; press < 4 && MapManager::currentMap != door.to && View() != "CombatView"; ++press)
            ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_NO_FATAL_FAILURE(Settle());
    }
    // Walks to the object at `path`, through whatever doors lead to its map; a party beaten on the way
    // and woken elsewhere sets out again.
    void TravelTo(const std::string& path) { ASSERT_NO_FATAL_FAILURE(Reach(CellOf(path))); }
    void Reach(const rt::Cell& goal) {
        Map* const map = MapAt(goal);
        ASSERT_NE(map, nullptr) << goal.x << "," << goal.y << " is on no map";
        for (int setOut = 0; setOut < kMostSetOuts && PartyCell() != goal; ++setOut) {
            for (const Door& door : Route(map)) {
                if (MapAt(door.at) != MapManager::currentMap) break;  // beaten on the way
                ASSERT_NO_FATAL_FAILURE(Travel(door.at));
                ASSERT_NO_FATAL_FAILURE(TakeDoor(door));
            }
            if (MapManager::currentMap == map) {
                ASSERT_NO_FATAL_FAILURE(Travel(goal));
            }
        }
        ASSERT_EQ(PartyCell(), goal) << "no way to " << goal.x << "," << goal.y;
    }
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
            ASSERT_NO_FATAL_FAILURE(Recover());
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
    // Random fights sought on open ground between two cells until every member has reached `level`,
    // with a visit to the shrine whenever the party is worn down: a beaten party wakes with nothing.
    void GrowTo(int level, const rt::Cell& a, const rt::Cell& b) {
        ASSERT_NO_FATAL_FAILURE(Hunt([level] { return LowestLevel() >= level; }, a, b));
        ASSERT_GE(LowestLevel(), level) << "the party did not grow";
    }
    // The same until the purse holds `gold`.
    void EarnTo(int gold, const rt::Cell& a, const rt::Cell& b) {
        ASSERT_NO_FATAL_FAILURE(Hunt([gold] { return Party::instance->gold >= gold; }, a, b));
        ASSERT_GE(Party::instance->gold, gold) << "the party did not earn";
    }
    void Hunt(const std::function<bool()>& enough, const rt::Cell& a, const rt::Cell& b) {
        for (int leg = 0; leg < 400 && !enough(); ++leg) {
            ASSERT_NO_FATAL_FAILURE(Recover());
            ASSERT_NO_FATAL_FAILURE(Reach(leg % 2 ? a : b));
        }
    }
    static bool WornDown() {
        for (const Character* member : Party::instance->Members())
            if (member->hpActual * 5 < member->hpFull * 3) return true;
        return false;
    }
    // The shrine's blessing bought when the party is worn down and can pay for it.
    void Recover() {
        if (!WornDown() || !shrine || Party::instance->gold < shrine->tribute) return;
        ASSERT_NO_FATAL_FAILURE(TravelTo(shrinePath));
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_FALSE(Labels()[4].empty());
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_EQ(View(), "EncounterShrine");
        // Beaten on the way there, the party has nothing left to give.
        const bool canPay = Labels()[0] == T::ButtonYes;
        ASSERT_NO_FATAL_FAILURE(Press(canPay ? 0 : 4));
        ASSERT_NO_FATAL_FAILURE(Settle());
        tally.blessings += canPay;
    }
    void UseShrine(const std::string& path) {
        shrinePath = path;
        rt::SceneObject* object = app->GetScene().Root().Find(path);
        ASSERT_NE(object, nullptr) << path;
        shrine = object->GetComponent<EncounterShrine>();
        ASSERT_NE(shrine, nullptr) << path;
    }
    static int LowestLevel() {
        int lowest = 1000;
        for (const Character* member : Party::instance->Members()) lowest = std::min(lowest, member->level());
        return lowest;
    }

    EncounterShrine* shrine = nullptr;
    std::string shrinePath;
    bool lastFightWon = false;
    bool keepSpoils = false;  // only a story's fights hand over what matters
};
