// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/screen_dump.h"
#include "e2e/game_run.h"
#include "e2e/keypad_game.h"
#include "game/combat/combat_view.h"
#include "game/encounters/encounter_serializable.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/views/inventory_view.h"
#include "game/world/map.h"
#include "game/world/map_manager.h"
#include "game/world/quick_start.h"
#include "platform/headless/headless_platform.h"
#include "runtime/core/random.h"
#include "runtime/scene/scene_object.h"
#include "runtime/triggers/trigger_area.h"

// The town's quests played on the keypad from the quick start, in content whose regions never roll
// a fight, so that only the fights of the quests stop a walk. With QUORVIK_SHOTS naming a folder,
// the key screens are kept as pictures.
class TownQuestRun : public KeypadGame {
protected:
    void Start() {
        rt::Random::SetSource(std::make_shared<rt::SeededRandom>(3));
        if (data.empty()) data = copies.CopyDataWithFightChance(0);
        ASSERT_NO_FATAL_FAILURE(Load(data.string()));
        ASSERT_EQ(QuickStart(), std::nullopt);
        Frames(2);
    }

    // The main text contains `words`, on the screen of `view`.
    void Sees(const std::string& view, const std::string& words) const {
        EXPECT_EQ(View(), view);
        EXPECT_NE(MainText().find(words), std::string::npos) << MainText();
    }

    static IEncounterSerializable* Quest(const std::string& name) {
        for (IEncounterSerializable* encounter : SaveManager::encounters)
            if (encounter->encounterIdentifier() == name) return encounter;
        return nullptr;
    }
    static EncounterState StateOf(const std::string& name) {
        IEncounterSerializable* quest = Quest(name);
        return quest ? quest->state() : EncounterState::failed;
    }
    static rt::Cell PartyCell() { return Party::instance->GetGridPosition(); }
    static rt::Cell CellOf(const rt::Vec3& position) { return MapManager::GetGridPosition(position); }
    rt::Cell CellOf(const std::string& path) const {
        const rt::SceneObject* object = app->GetScene().Root().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? CellOf(object->WorldPosition()) : rt::Cell{};
    }

    // An encounter that would open on the way, or an area that would hurt; a map's own area, which
    // only notices the party arriving, is none.
    static bool InTheWay(const rt::SceneObject& object) {
        if (object.GetComponent<Party>() || object.GetComponent<Map>()) return false;
        IEncounter* encounter = object.GetComponent<IEncounter>();
        return !encounter || encounter->IsImmediate();
    }
    // Cells the party would stumble into something on: every shown trigger in the way.
    std::set<std::pair<int, int>> Occupied() const {
        std::set<std::pair<int, int>> cells;
        for (rt::TriggerArea* trigger :
             app->GetScene().Root().GetComponentsInChildren<rt::TriggerArea>(false)) {
            if (!InTheWay(trigger->Object())) continue;
            const rt::TriggerBox box = trigger->WorldBox();
            for (int x = static_cast<int>(std::floor(box.minX)); x < box.maxX; ++x)
                for (int y = static_cast<int>(std::floor(box.minY)); y < box.maxY; ++y) cells.insert({x, y});
        }
        return cells;
    }
    // Walks by the arrows along a shortest way over land to `goal`, round every other encounter.
    void WalkTo(rt::Cell goal) {
        const std::set<std::pair<int, int>> occupied = Occupied();
        const rt::Cell from = PartyCell();
        const std::pair<int, rt::Vec2> arrows[] = {{1, {0, 1}}, {7, {0, -1}}, {3, {-1, 0}}, {5, {1, 0}}};
        std::map<std::pair<int, int>, std::pair<std::pair<int, int>, int>> cameFrom;
        std::deque<std::pair<int, int>> queue{{from.x, from.y}};
        cameFrom[{from.x, from.y}] = {{from.x, from.y}, -1};
        while (!queue.empty() && !cameFrom.count({goal.x, goal.y})) {
            const auto at = queue.front();
            queue.pop_front();
            for (const auto& [button, step] : arrows) {
                const std::pair<int, int> next{at.first + static_cast<int>(step.x),
                                               at.second + static_cast<int>(step.y)};
                const bool isGoal = next == std::make_pair(goal.x, goal.y);
                if (cameFrom.count(next) || (!isGoal && occupied.count(next))) continue;
                if (!MapManager::IsLand({next.first, next.second, from.z})) continue;
                cameFrom[next] = {at, button};
                queue.push_back(next);
            }
        }
        ASSERT_TRUE(cameFrom.count({goal.x, goal.y})) << "no way to " << goal.x << "," << goal.y;
        std::vector<int> presses;
        for (auto at = std::make_pair(goal.x, goal.y); cameFrom[at].second >= 0; at = cameFrom[at].first)
            presses.insert(presses.begin(), cameFrom[at].second);
        for (int button : presses) ASSERT_NO_FATAL_FAILURE(Press(button));
        ASSERT_EQ(PartyCell(), goal);
    }
    // Walks onto an encounter that is offered on button 4 and opens it.
    void OpenAt(const std::string& path, const std::string& label) {
        ASSERT_NO_FATAL_FAILURE(WalkTo(CellOf(path)));
        ASSERT_EQ(View(), "ExplorationView");
        ASSERT_EQ(Labels()[4], label);
        ASSERT_NO_FATAL_FAILURE(Press(4));
    }
    // Fells every monster on a member's turn and passes, as the battle's end is what is played here;
    // then OK on the victory screen, taking any loot to the first member.
    void WinBattle() {
        ASSERT_EQ(View(), "CombatView");
        for (int frame = 0; frame < 2000 && !MembersTurn(); ++frame) Frames(1);
        ASSERT_TRUE(MembersTurn());
        for (Combatant* c : CombatView::combatants)
            if (!c->isPlayer()) c->hpActual = 0;
        ASSERT_NO_FATAL_FAILURE(Press(6));
        for (int frame = 0; frame < 400 && View() != "VictoryView"; ++frame) {
            if (View() == "LevelUpView")
                ASSERT_NO_FATAL_FAILURE(Press(4));  // the new level taken as rolled
            else
                Frames(1);
        }
        ASSERT_EQ(View(), "VictoryView");
        Shot(prefix + "victory");
        ASSERT_NO_FATAL_FAILURE(Press(4));
    }
    // In the inventory, moves the selection onto the member who carries the item of that name, the
    // first member first, and onto the item.
    void SelectCarried(const std::string& itemName) {
        ASSERT_EQ(View(), "InventoryView");
        InventoryView& view = *InventoryView::instance;
        const auto holder = [&] { return view.characters.at(static_cast<size_t>(view.selectedCharacter)); };
        const auto carries = [&] {
            const auto& pack = holder()->inventory;
            return std::any_of(pack.begin(), pack.end(),
                               [&](const Item* i) { return i->itemName == itemName; });
        };
        for (int member = 0; member < 3 && !carries(); ++member) ASSERT_NO_FATAL_FAILURE(Press(3));
        const Character& carrier = *holder();
        for (size_t k = 0; k < carrier.inventory.size(); ++k) {
            if (carrier.inventory[static_cast<size_t>(view.selectedItemId)]->itemName == itemName) return;
            ASSERT_NO_FATAL_FAILURE(Press(7));
        }
        FAIL() << itemName << " is not carried";
    }
    int Carries(const std::string& itemName) const {
        int count = 0;
        for (const Character* member : Party::instance->Members())
            for (const Item* item : member->inventory) count += item->itemName == itemName;
        return count;
    }

    GameRun copies;
    std::filesystem::path data;
    std::string prefix;
};
