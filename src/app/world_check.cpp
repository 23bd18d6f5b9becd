// SPDX-License-Identifier: MIT
#include "app/world_check.h"

#include "app/content_files.h"
#include "app/world_check_parts.h"
#include "game/world/map.h"
#include "game/world/map_manager.h"

namespace world_check {

// Finds the map that holds a cell, and runs the four parts of the world check in turn. They share
// one ContentFiles and add to one list, so problems come out in the order of the calls, and
// problems found by one part do not keep the next from running.
Map* MapOf(const rt::Cell& cell) {
    for (Map* map : MapManager::maps) {
        const rt::Cell origin = map->Origin();
        // A map 20 cells wide with its origin at x 10 holds x 10 to 29; 30 is already outside.
        if (cell.x >= origin.x && cell.x < origin.x + map->x && cell.y >= origin.y &&
            cell.y < origin.y + map->y)
            return map;
    }
    return nullptr;
}

}  // namespace world_check

std::vector<std::string> CheckWorld(rt::Scene& scene, const std::string& dataDir,
                                    const std::string& manifest) {
    const ContentFiles files(scene, dataDir, manifest);
    std::vector<std::string> problems;
    world_check::CheckReachability(scene, files, problems);
    world_check::CheckRegions(files, problems);
    world_check::CheckTables(files, problems);
    world_check::CheckShops(scene, files, problems);
    return problems;
}
