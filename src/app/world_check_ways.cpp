// SPDX-License-Identifier: MIT
// The maps as a graph: ways (portals, stairs, wells, cave mouths, teleporters, the boatman) link the
// map they stand on to the map of their target, touching maps link where land meets land, and a ship
// links its map to every map its water reaches. Every map must be reached from the start map.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "app/content_files.h"
#include "app/world_check_parts.h"
#include "game/encounters/encounter_portal.h"
#include "game/encounters/puzzle/encounter_teleport.h"
#include "game/encounters/quest/far/encounter_martklif_cave_entrance.h"
#include "game/encounters/quest/far/encounter_well.h"
#include "game/encounters/quest/town/encounter_vosk_karl.h"
#include "game/views/exploration_view.h"
#include "game/world/map.h"
#include "game/world/map_manager.h"
#include "game/world/ship.h"
#include "game/world/tile_data.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_object.h"

namespace world_check {
namespace {

struct Way {
    const rt::SceneObject* owner;
    const rt::SceneObject* target;
    const Map* newMap;  // the map the way switches to; none: it does not switch
};

template <class W>
void Collect(rt::Scene& scene, std::vector<Way>& ways) {
    for (W* way : scene.Root().GetComponentsInChildren<W>(true)) {
        const Map* newMap = nullptr;
        if constexpr (requires { way->newMap; }) newMap = way->newMap;
        ways.push_back({&way->Object(), way->target, newMap});
    }
}

std::vector<Way> Ways(rt::Scene& scene) {
    std::vector<Way> ways;
    Collect<EncounterPortal>(scene, ways);
    Collect<EncounterTeleport>(scene, ways);
    Collect<EncounterWell>(scene, ways);
    Collect<EncounterMartklifCaveEntrance>(scene, ways);
    Collect<EncounterVoskKarl>(scene, ways);
    return ways;
}

rt::Cell CellOf(const rt::SceneObject& object) { return MapManager::GetGridPosition(object.WorldPosition()); }

std::string Name(const Map* map) { return map ? map->Object().Name() : "no map"; }

using Links = std::map<const Map*, std::set<const Map*>>;

void Link(Links& links, const Map* a, const Map* b) {
    if (!a || !b || a == b) return;
    links[a].insert(b);
    links[b].insert(a);
}

// A way that leads somewhere the party cannot stand, or onto another map than the one it switches to.
void CheckWay(const Way& way, const ContentFiles& files, Links& links, std::vector<std::string>& problems) {
    const std::string where = files.Where(*way.owner) + ": ";
    const Map* from = MapOf(CellOf(*way.owner));
    if (!from) problems.push_back(where + "the way stands on no map");
    if (!way.target) return;  // loading names a way without a target already
    const rt::Cell cell = CellOf(*way.target);
    const Map* to = MapOf(cell);
    const std::string at =
        way.target->Path() + " [" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + "]";
    if (!to) {
        problems.push_back(where + "leads to " + at + ", which lies on no map");
        return;
    }
    if (!MapManager::IsLand(cell)) {
        const TileData* ground = MapManager::GetTileData(
            MapManager::groundTilemapStatic ? MapManager::groundTilemapStatic->GetTile(cell) : nullptr);
        problems.push_back(where + "leads to " + at + " on " +
                           (ground ? ground->Object().Name() : std::string("no ground")) +
                           ", where nobody can stand");
    }
    const Map* arrival = way.newMap ? way.newMap : from;
    if (arrival != to)
        problems.push_back(where + "leads onto the map " + Name(to) + " but the party would be on " +
                           Name(arrival));
    if (from) links[from].insert(to);
}

// Touching maps: a step from land on one onto land on the other.
void LinkOnFoot(Links& links) {
    for (const Map* map : MapManager::maps) {
        const rt::Cell origin = map->Origin();
        for (int i = 0; i < map->x; ++i)
            for (int j = 0; j < map->y; ++j) {
                const rt::Cell cell{origin.x + i, origin.y + j, 0};
                if (!MapManager::IsLand(cell)) continue;
                for (const rt::Cell next :
                     {rt::Cell{cell.x + 1, cell.y, 0}, rt::Cell{cell.x, cell.y + 1, 0}}) {
                    const Map* other = MapOf(next);
                    if (other && other != map && MapManager::IsLand(next)) Link(links, map, other);
                }
            }
    }
}

// Every map the water under a ship reaches.
void LinkByShip(const Ship& ship, Links& links) {
    const Map* home = MapOf(ship.GetPosition());
    std::set<std::pair<int, int>> seen;
    std::vector<rt::Cell> open{ship.GetPosition()};
    while (!open.empty()) {
        const rt::Cell cell = open.back();
        open.pop_back();
        const Map* map = MapOf(cell);
        if (!map || !MapManager::IsWater(cell) || !seen.insert({cell.x, cell.y}).second) continue;
        Link(links, home, map);
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            open.push_back({cell.x + dx, cell.y + dy, 0});
    }
}

std::set<const Map*> Reached(const Map* start, const Links& links) {
    std::set<const Map*> reached{start};
    std::vector<const Map*> open{start};
    while (!open.empty()) {
        const Map* map = open.back();
        open.pop_back();
        const auto found = links.find(map);
        if (found == links.end()) continue;
        for (const Map* next : found->second)
            if (reached.insert(next).second) open.push_back(next);
    }
    return reached;
}

}  // namespace

void CheckReachability(rt::Scene& scene, const ContentFiles& files, std::vector<std::string>& problems) {
    Links links;
    for (const Way& way : Ways(scene)) CheckWay(way, files, links, problems);
    LinkOnFoot(links);
    for (const Ship* ship : MapManager::ships) LinkByShip(*ship, links);
    const ExplorationView* exploration = ExplorationView::instance;
    const Map* start = exploration ? exploration->StartingMap : nullptr;
    if (!start) {
        if (exploration) problems.push_back(files.Where(exploration->Object()) + ": no starting map");
        return;
    }
    const std::set<const Map*> reached = Reached(start, links);
    for (const Map* map : MapManager::maps)
        if (!reached.count(map))
            problems.push_back(files.Where(map->Object()) + ": no way leads here from the start map " +
                               Name(start) + " (on foot, by ship, through a portal or down stairs)");
}

}  // namespace world_check
