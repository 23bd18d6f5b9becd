// SPDX-License-Identifier: MIT
// What the random rolls draw from: the region tiles on the maps and their regions, the regions'
// tables and the creatures of their rows, and the shops' wares.
#include <map>
#include <set>

#include "app/content_files.h"
#include "app/world_check_parts.h"
#include "game/combat/creature_manager.h"
#include "game/encounters/encounter_shop.h"
#include "game/managers/item_manager.h"
#include "game/world/map.h"
#include "game/world/map_manager.h"
#include "game/world/region.h"
#include "game/world/region_state_based.h"
#include "game/world/tile_data.h"
#include "runtime/scene/enum_field.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_object.h"
#include "runtime/tilemap/tilemap.h"

namespace world_check {
namespace {

// Finds random rolls that would come up empty and reports each as a line of text. CheckRegions
// goes from a mark on a map through its tile record to a region and that region's table.
// CheckTables and CheckShops ask the creature and item managers for the level and groups in
// question and report an empty answer. Maps, regions and the region layer come from MapManager's
// shared state, so the world has to be loaded first.
std::string GroupsText(const std::vector<Group>& groups) {
    std::string text;
    for (Group group : groups) {
        // Looks the name up by value; a group missing from the names adds nothing. The separator
        // goes before each name but the first, and an empty list gives "[]".
        for (const auto& [value, name] : rt::EnumNames<Group>::values)
            if (value == group) text += (text.empty() ? "" : ", ") + std::string(name);
    }
    return "[" + text + "]";
}

std::string CellText(const rt::Cell& cell) {
    return "[" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + "]";
}

const Region* RegionOf(const TileData* record) {
    // Compares addresses, so the record must be the very object the region points to; the first
    // match wins.
    for (const Region* region : MapManager::regions)
        if (region->regionTile == record) return region;
    return nullptr;
}

// Each region tile on a map, with the first cell it marks.
std::map<const rt::Tile*, rt::Cell> RegionTilesOn(const Map& map) {
    std::map<const rt::Tile*, rt::Cell> found;
    const rt::Tilemap* layer = MapManager::regionTilemapStatic;
    // Without a region layer no marks are found, and CheckRegions then has nothing to report.
    if (!layer) return found;
    const rt::Cell origin = map.Origin();
    for (int j = 0; j < map.y; ++j)
        for (int i = 0; i < map.x; ++i) {
            const rt::Cell cell{origin.x + i, origin.y + j, 0};
            // emplace ignores a tile already found, so its first cell in scan order stays: lowest
            // y, then lowest x. A tile marking a hundred cells of a map thus gives at most one
            // problem there.
            if (const rt::Tile* tile = layer->GetTile(cell)) found.emplace(tile, cell);
        }
    return found;
}

void CheckTable(const Region& region, const std::vector<RandomEncounter>& table, const std::string& name,
                const ContentFiles& files, std::vector<std::string>& problems) {
    for (size_t row = 0; row < table.size(); ++row) {
        const RandomEncounter& entry = table[row];
        if (entry.chance <= 0) continue;  // a row that never rolls a fight needs no creatures
        if (!CreatureManager::GetCreatures(entry.level, entry.groups).empty()) continue;
        // Rows are counted from 0, and a row without a tile is worded as any other ground.
        problems.push_back(files.Where(region.Object()) + ": " + name + " row " + std::to_string(row) + " (" +
                           (entry.tile ? entry.tile->Object().Name() : std::string("any other ground")) +
                           ") finds no creature of level " + std::to_string(entry.level) + " in " +
                           GroupsText(entry.groups));
    }
}

}  // namespace

void CheckRegions(const ContentFiles& files, std::vector<std::string>& problems) {
    for (const Map* map : MapManager::maps) {
        for (const auto& [tile, cell] : RegionTilesOn(*map)) {
            const TileData* record = MapManager::GetTileData(tile);
            const std::string where = files.Where(map->Object()) + ": the region mark at " + CellText(cell);
            // The order of the tests matters: the record is known to exist before its name is
            // read, and the region before its table.
            if (!record)
                problems.push_back(where + " is no region tile");
            else if (!RegionOf(record))
                problems.push_back(where + " (" + record->Object().Name() + ") belongs to no region");
            else if (RegionOf(record)->randomEncounters.empty())
                problems.push_back(where + " (" + record->Object().Name() +
                                   ") has no random-encounter table");
        }
    }
}

void CheckTables(const ContentFiles& files, std::vector<std::string>& problems) {
    for (const Region* region : MapManager::regions) {
        CheckTable(*region, region->randomEncounters, "randomEncounters", files, problems);
        // A state-based region has a second table; the name passed along tells the two apart in a
        // message.
        if (const auto* stateBased = dynamic_cast<const RegionStateBased*>(region))
            CheckTable(*region, stateBased->extraRandomEncounters, "extraRandomEncounters", files, problems);
    }
}

void CheckShops(rt::Scene& scene, const ContentFiles& files, std::vector<std::string>& problems) {
    // A single matching item is enough for a shop to pass.
    for (const EncounterShop* shop : scene.Root().GetComponentsInChildren<EncounterShop>(true))
        if (ItemManager::GetItems(shop->level, &shop->groups).empty())
            problems.push_back(files.Where(shop->Object()) + ": the shop finds no wares of level " +
                               std::to_string(shop->level) + " in " + GroupsText(shop->groups));
}

}  // namespace world_check
