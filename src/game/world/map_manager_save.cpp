// SPDX-License-Identifier: MIT
// The maps' and ships' part of a saved game.
#include "game/persistence/save_records.h"
#include "game/world/map.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "game/world/ship.h"
#include "runtime/scene/scene_object.h"

namespace {
// Turns the state of the maps and ships into a save record and puts it back. Save stores each
// under its object name, and Load looks those names up in the live lists, so renaming an object
// cuts it off from older saves. Where names repeat, the first object found takes every record.
std::vector<bool> FlatVisited(const Grid<bool>& visited) {
    std::vector<bool> flat;
    flat.reserve(static_cast<size_t>(visited.Width()) * visited.Height());
    // Row by row: with a width of 10, cell (3, 2) lands at index 23.
    for (int j = 0; j < visited.Height(); ++j)
        for (int i = 0; i < visited.Width(); ++i) flat.push_back(visited.Get(i, j));
    return flat;
}

Map* MapNamed(const std::string& name) {
    for (Map* map : MapManager::maps)
        if (map->Object().Name() == name) return map;
    return nullptr;
}

void LoadShips(const std::vector<SaveShip>& saved) {
    for (const SaveShip& record : saved) {
        Ship* ship = MapManager::GetShip(record.name);
        if (!ship) continue;
        ship->chartered(record.chartered);
        // A position without exactly three numbers is ignored; the ship stays put but keeps its
        // restored charter.
        if (record.position.size() == 3)
            ship->SetPosition(rt::Cell{record.position[0], record.position[1], record.position[2]});
    }
}
}  // namespace

SaveMap MapManager::Save() {
    SaveMap save;
    save.ships.emplace();
    for (const Ship* ship : ships) {
        const rt::Cell cell = ship->GetPosition();
        save.ships->push_back({ship->Object().Name(), {cell.x, cell.y, cell.z}, ship->chartered()});
    }
    save.currentMap = currentMap ? currentMap->Object().Name() : "";
    save.mapDatas.emplace();
    for (const Map* map : maps)
        save.mapDatas->push_back({map->Object().Name(), FlatVisited(map->GetVisited())});
    return save;
}

void MapManager::Load(const SaveMap& save) {
    if (save.ships) LoadShips(*save.ships);
    if (Map* map = MapNamed(save.currentMap)) SetMap(map);
    if (save.mapDatas)
        for (const SaveMapData& record : *save.mapDatas)
            if (Map* map = MapNamed(record.name)) map->SetVisited(record.visited);
    // Last, so that the ships already stand at their saved cells.
    if (Party::instance) Party::instance->Board();
}
