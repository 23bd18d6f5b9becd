// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "app/game_app.h"
#include "game/world/map.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "game/world/quick_start.h"
#include "game_options.h"
#include "platform/headless/headless_platform.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_object.h"
#include "runtime/triggers/trigger_world.h"

inline constexpr int kRight = 5, kLeft = 3;  // the exploration view's keypad buttons

inline Map* LargestMap() {
    Map* largest = nullptr;
    for (Map* map : MapManager::maps)
        if (map && (!largest || map->x * map->y > largest->x * largest->y)) largest = map;
    return largest;
}

// A cell of the map where the party can pace to the right and back without meeting anything: the
// party can make both moves, and no trigger area (an encounter, a portal) touches it on either cell.
inline std::optional<rt::Cell> PacingCell(GameApp& app, const Map& map) {
    Party& party = *Party::instance;
    const rt::Cell origin = map.Origin();
    auto open = [&](const rt::Cell& cell, rt::Vec2 onwards) {
        party.Object().SetWorldPosition(MapManager::GetWorldPositionCenter(cell));
        app.GetScene().Triggers().Step();
        return app.GetScene().Triggers().ContactCount() == 0 && party.CanMove(onwards);
    };
    // From the middle outwards, row by row, so a big map's choice lies in open country.
    for (int dy = 0; dy < map.y / 2; ++dy)
        for (int sign : {1, -1})
            for (int i = 1; i + 1 < map.x; ++i) {
                const rt::Cell cell{origin.x + i, origin.y + map.y / 2 + sign * dy, 0};
                if (open({cell.x + 1, cell.y, 0}, {-1, 0}) && open(cell, {1, 0})) return cell;
            }
    return std::nullopt;
}

// The real game on its largest map, started the quick way, with no random fight breaking out and its
// tunes rendered.
inline std::string StartOnLargestMap(GameApp& app, HeadlessPlatform& platform, rt::Cell* start) {
    if (!app.Load().empty()) return "content did not load";
    if (QuickStart()) return "quick start failed";
    app.Frame(platform);
    Map* map = LargestMap();
    if (!map) return "no map";
    SetFightChanceEverywhere(0);
    const std::optional<rt::Cell> cell = PacingCell(app, *map);
    if (!cell) return "no open ground on " + map->Object().Name();
    Party::instance->Portal(MapManager::GetWorldPositionCenter(*cell));
    MapManager::SetMap(map);
    MapManager::UpdateMap(true);
    app.GetScene().Triggers().Step();
    *start = *cell;
    WaitForTunes(app);
    return {};
}

// The game on its largest map for one benchmark, or the error that stopped it.
struct GameOnLargestMap {
    GameApp app{BenchOptions()};
    HeadlessPlatform platform{576, 1024};
    rt::Cell start;
    std::string error = StartOnLargestMap(app, platform, &start);
};
