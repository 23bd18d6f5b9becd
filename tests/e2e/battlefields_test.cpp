// SPDX-License-Identifier: MIT
// The game's battlefields as it loads them: every kind of ground a party can stand or sail on has one,
// and each leaves the party room to start, the monsters room to appear and no cell cut off.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "e2e/loaded_game.h"
#include "game/combat/combat_map.h"
#include "game/world/tile_data.h"
#include "runtime/render/sprite.h"

namespace {

// Loads the game's data and compares the battlefields in its scene with a table of expected ones.
// Find fetches a battlefield's CombatMap by name, and Reachable flood-fills its cells from a start
// cell. One test goes from the tile records to their battlefields; the other goes through the
// table and then compares its names with the scene's children, so neither side may hold a
// battlefield that the other lacks.
struct Battlefield {
    std::string name;
    std::vector<std::string> grounds;  // the TileData records whose fights take place on it
    int enemyCells;                    // cells of the monsters' rectangle
};

// A battlefield added to the scene needs a row here. An empty list of grounds only skips the check
// of the tile records.
const Battlefield kBattlefields[] = {
    {"Grass", {"Grass", "Road", "Bridge"}, 21},
    {"Forest", {"Forest"}, 15},
    {"Hills", {"Hills"}, 21},
    {"Marsh", {"Swamp"}, 21},
    {"Sand", {"Beach", "Pier"}, 18},
    {"Town", {"Street", "House door"}, 15},
    {"Dungeon", {"Dungeon floor"}, 21},
    {"Vault", {}, 21},  // only the keeper below the crypt fights here
    {"Cave", {"Cave mouth"}, 15},
    {"Deck", {"Shallow sea", "Deep sea", "River"}, 15},
};

class BattlefieldsContent : public LoadedGame {
protected:
    void SetUp() override {
        LoadedGame::SetUp();
        ASSERT_NO_FATAL_FAILURE(Load());
    }
    // Null means either that no object has this name or that it carries no CombatMap.
    CombatMap* Find(const std::string& name) {
        rt::SceneObject* object = app->GetScene().Find("/Combat/Battlefields/" + name);
        return object ? object->GetComponent<CombatMap>() : nullptr;
    }
};

// The cells reachable from `from` by steps up, down, left and right over walkable cells.
std::set<std::pair<int, int>> Reachable(const CombatMap& map, GridPos from) {
    // The start cell goes in untested, so it should be a walkable one for the count to mean
    // anything.
    std::set<std::pair<int, int>> seen{{from.x, from.y}};
    std::vector<GridPos> todo{from};
    while (!todo.empty()) {
        const GridPos cell = todo.back();
        todo.pop_back();
        // A cell is queued only when insert accepts it as new, which is what ends the walk.
        // isWalkable has to refuse cells off the map, or the fill would run past the edge.
        for (GridPos next : {GridPos{cell.x + 1, cell.y}, GridPos{cell.x - 1, cell.y},
                             GridPos{cell.x, cell.y + 1}, GridPos{cell.x, cell.y - 1}})
            if (map.isWalkable(next) && seen.insert({next.x, next.y}).second) todo.push_back(next);
    }
    return seen;
}

TEST_F(BattlefieldsContent, EveryGroundOfLandOrWaterNamesABattlefieldAndWaterTheDeck) {
    int grounds = 0;
    for (const TileData* record : MapManager::tileData) {
        // A record that is neither land nor water may go without a battlefield.
        if (!record->isLand && !record->isWater) continue;
        ++grounds;
        SCOPED_TRACE(record->Object().Name());
        ASSERT_NE(record->combatMap, nullptr);
        if (record->isWater) {
            // The record's map is known not to be null here, so a missing Deck fails as well.
            EXPECT_EQ(record->combatMap, Find("Deck"));
        }
    }
    // Without this, an empty list of records would pass the loop unnoticed.
    EXPECT_GT(grounds, 10);
}

TEST_F(BattlefieldsContent, EachBattlefieldLeavesRoomToStartAndNoCellCutOff) {
    std::set<std::string> listed;
    for (const Battlefield& b : kBattlefields) {
        SCOPED_TRACE(b.name);
        listed.insert(b.name);
        const CombatMap* map = Find(b.name);
        ASSERT_NE(map, nullptr);
        for (const std::string& ground : b.grounds) {
            const rt::SceneObject* object = app->GetScene().Find("/World/TileData/" + ground);
            ASSERT_NE(object, nullptr) << ground;
            EXPECT_EQ(object->GetComponent<TileData>()->combatMap, map) << ground;
        }
        ASSERT_NE(map->mapSprite, nullptr);
        // Seven units each way match the cells 0 to 6 that the loops below visit.
        EXPECT_EQ(map->mapSprite->WidthUnits(), 7.0f);
        EXPECT_EQ(map->mapSprite->HeightUnits(), 7.0f);

        ASSERT_EQ(map->playerPositions.size(), 6u);
        std::set<std::pair<int, int>> starts;
        for (GridPos cell : map->playerPositions) {
            EXPECT_TRUE(map->isWalkable(cell)) << cell.x << ", " << cell.y;
            starts.insert({cell.x, cell.y});
        }
        // The set drops duplicates, so six entries mean six different start cells.
        EXPECT_EQ(starts.size(), 6u);
        int enemyCells = 0;
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x)
                if (map->enemyPositions.Contains({x, y})) {
                    ++enemyCells;
                    EXPECT_TRUE(map->isWalkable({x, y})) << x << ", " << y;
                }
        // Only cells on the map are counted: a 7 by 3 rectangle gives 21, but with one of its rows
        // off the map it would give 14.
        EXPECT_EQ(enemyCells, b.enemyCells);

        int walkable = 0;
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x) walkable += map->isWalkable({x, y});
        // The fill starts from one party cell, so equal counts mean that every walkable cell is
        // connected to it.
        EXPECT_EQ(Reachable(*map, map->playerPositions[0]).size(), static_cast<size_t>(walkable));
        EXPECT_FALSE(map->blockers.empty());
    }
    std::set<std::string> found;
    for (const auto& child : app->GetScene().Find("/Combat/Battlefields")->Children())
        found.insert(child->Name());
    EXPECT_EQ(found, listed);
    EXPECT_EQ(MapManager::defaultCombatMap, Find("Grass"));
}

}  // namespace
