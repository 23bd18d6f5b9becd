// SPDX-License-Identifier: MIT
// The places behind the doors of the wide land, each entered from its door on the keypad and left
// again: the party is set down on the door, goes in, walks on the keypad to the stairs and ways out the
// route names (around everything else it could step on, over a copy of the content whose regions never
// fight) and comes out beside the door it went in by. Bramblegate's inn is walked into as well. With
// QUORVIK_SHOTS naming a folder, the first screen inside each place is kept as a picture.
#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "e2e/keypad_game.h"
#include "game/encounters/encounter_inn.h"
#include "game/encounters/encounter_portal.h"
#include "game/managers/character_manager.h"
#include "game/rules/character.h"
#include "game/world/map.h"
#include "game/world/map_manager.h"
#include "runtime/triggers/trigger_area.h"

namespace {

struct Visit {
    const char* place;               // the map's scene name
    const char* shot;                // the picture of the first screen inside
    std::vector<const char*> route;  // the portals taken inside, by name, the way out last
};

const Visit kVisits[] = {
    {"Bramblegate", "bramblegate", {"Bramblegate way out"}},
    {"Frog lair", "frog_lair", {"Frog lair way out"}},
    {"Pirate cove", "pirate_cove", {"Pirate cove way out"}},
    {"Monastery", "monastery", {"Cellar door", "Cellar stair up", "Monastery way out"}},
    {"Warren", "warren", {"Warren stair down", "Warren stair up", "Warren way out"}},
    {"Barrow", "barrow", {"Barrow way out"}},
    {"Giants' hall", "giants_hall", {"Giants' hall way out"}},
    {"Dragon cave", "dragon_cave", {"Dragon cave way out"}},
};

using CellKey = std::pair<int, int>;

class PlaceWalk : public KeypadGame {
protected:
    rt::SceneObject* Object(const std::string& path) const { return app->GetScene().Root().Find(path); }
    static rt::Cell CellOf(const rt::SceneObject& object) {
        return MapManager::GetGridPosition(object.WorldPosition());
    }

    // The portal of that name, in whichever place it stands.
    rt::SceneObject* FindPortal(const std::string& name) const {
        for (const auto& place : Object("/Places")->Children())
            for (const auto& child : place->Children())
                if (child->Name() == name) return child.get();
        return nullptr;
    }

    // Every cell of the current place that something could be stepped on, but the goal.
    std::set<CellKey> Occupied(const rt::SceneObject& goal) const {
        std::set<CellKey> taken;
        for (rt::TriggerArea* area :
             Object("/Places/" + MapManager::GetMapID())->GetComponentsInChildren<rt::TriggerArea>()) {
            const rt::Cell cell = CellOf(area->Object());
            if (&area->Object() != &goal) taken.insert({cell.x, cell.y});
        }
        return taken;
    }

    // The keypad presses of a shortest walk over land from the party's cell to the goal.
    std::string WalkTo(const rt::SceneObject& goal) const {
        const rt::Cell from = PartyCell(), to = CellOf(goal);
        const std::set<CellKey> taken = Occupied(goal);
        const struct {
            int dx, dy;
            char key;
        } steps[] = {{0, 1, '1'}, {0, -1, '7'}, {-1, 0, '3'}, {1, 0, '5'}};
        std::map<CellKey, std::pair<CellKey, char>> came;
        std::queue<CellKey> frontier;
        frontier.push({from.x, from.y});
        came[{from.x, from.y}] = {{from.x, from.y}, 0};
        while (!frontier.empty() && !came.count({to.x, to.y})) {
            const CellKey at = frontier.front();
            frontier.pop();
            for (const auto& s : steps) {
                const CellKey next{at.first + s.dx, at.second + s.dy};
                if (came.count(next) || taken.count(next) ||
                    !MapManager::IsLand({next.first, next.second, 0}))
                    continue;
                came[next] = {at, s.key};
                frontier.push(next);
            }
        }
        std::string keys;
        for (CellKey at{to.x, to.y}; came.count(at) && came[at].second; at = came[at].first)
            keys = std::string(1, came[at].second) + " " + keys;
        return keys;
    }

    // Walks to the portal, takes it and checks where it led.
    void Take(const std::string& name) {
        rt::SceneObject* door = FindPortal(name);
        ASSERT_NE(door, nullptr) << name;
        auto* portal = door->GetComponent<EncounterPortal>();
        ASSERT_NE(portal, nullptr) << name;
        if (!(PartyCell() == CellOf(*door))) {
            const std::string keys = WalkTo(*door);
            ASSERT_FALSE(keys.empty()) << "no walk to " << name;
            ASSERT_NO_FATAL_FAILURE(Presses(keys));
        }
        ASSERT_EQ(PartyCell(), CellOf(*door)) << name;
        ASSERT_EQ(Labels()[4], T::ButtonGo) << name;
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_EQ(View(), "ExplorationView") << name;
        EXPECT_EQ(MapManager::GetMapID(), portal->newMap->Object().Name()) << name;
        EXPECT_EQ(PartyCell(), CellOf(*portal->target)) << name;
    }

    // From the place's door on the wide land, in through it on the keypad.
    void Enter(const std::string& place) {
        rt::SceneObject* door = Object("/Places/Entrances/" + place + " entrance");
        ASSERT_NE(door, nullptr);
        MapManager::SetMap("Country");
        Party::instance->Portal(door->WorldPosition());
        Frames(2);
        ASSERT_EQ(Labels()[4], T::ButtonGo);
        ASSERT_NO_FATAL_FAILURE(Press(4));
        EXPECT_NE(MainText().find("?"), std::string::npos) << MainText();
        ASSERT_NO_FATAL_FAILURE(Press(4));
        ASSERT_EQ(MapManager::GetMapID(), place);
        ASSERT_EQ(PartyCell(), CellOf(*Object("/Places/Markers/" + place + " arrival")));
    }
};

class Places : public PlaceWalk, public ::testing::WithParamInterface<Visit> {};

TEST_P(Places, AreEnteredFromTheirDoorAndLeftBesideIt) {
    const Visit& visit = GetParam();
    const std::filesystem::path data = QuietData();
    ASSERT_NO_FATAL_FAILURE(Start(data, 5));

    ASSERT_NO_FATAL_FAILURE(Enter(visit.place));
    const rt::SceneObject* door = Object(std::string("/Places/Entrances/") + visit.place + " entrance");
    const rt::Cell outside = CellOf(*Object(std::string("/Places/Markers/Outside ") + visit.place));
    Shot(visit.shot);

    for (const char* portal : visit.route) ASSERT_NO_FATAL_FAILURE(Take(portal));
    EXPECT_EQ(MapManager::GetMapID(), "Country");
    EXPECT_EQ(PartyCell(), outside);
    EXPECT_EQ(std::abs(outside.x - CellOf(*door).x) + std::abs(outside.y - CellOf(*door).y), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, Places, ::testing::ValuesIn(kVisits),
                         [](const ::testing::TestParamInfo<Visit>& info) {
                             return std::string(info.param.shot);
                         });

using Bramblegate = PlaceWalk;

// The Sleeping Ox has its own companions, and takes in one who was met on the road and sent home.
TEST_F(Bramblegate, TheSleepingOxHostsItsCompanionsAndTakesInThoseSentHome) {
    ASSERT_NO_FATAL_FAILURE(Start(QuietData(), 5));
    ASSERT_NO_FATAL_FAILURE(Enter("Bramblegate"));
    rt::SceneObject* ox = Object("/Places/Bramblegate/Sleeping Ox");
    ASSERT_NE(ox, nullptr);
    Character* corvin = CharacterManager::GetCharacter("Corvin");
    ASSERT_NE(corvin, nullptr);
    EXPECT_EQ(corvin->home, ox->GetComponent<EncounterInn>());
    corvin->ReturnHome();

    ASSERT_NO_FATAL_FAILURE(Presses(WalkTo(*ox)));
    ASSERT_EQ(PartyCell(), CellOf(*ox));
    ASSERT_EQ(Labels()[4], T::ButtonGo);
    ASSERT_NO_FATAL_FAILURE(Press(4));
    ASSERT_EQ(View(), "EncounterInn");
    // Each guest's words open the window; Right goes on to the next, and from the last back to the first.
    const auto shows = [&](const char* guest) {
        return MainText().find(CharacterManager::GetCharacter(guest)->innText.substr(0, 12)) !=
               std::string::npos;
    };
    const char* const guests[] = {"Ilse", "Nadezhda", "Corvin"};
    for (const char* guest : guests) {
        EXPECT_TRUE(shows(guest)) << guest << ": " << MainText();
        ASSERT_NO_FATAL_FAILURE(Press(5));
    }
    EXPECT_TRUE(shows(guests[0])) << MainText();
    Shot("sleeping_ox");
    ASSERT_NO_FATAL_FAILURE(Press(6));
    EXPECT_EQ(View(), "ExplorationView");
}

}  // namespace
