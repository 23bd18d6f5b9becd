// SPDX-License-Identifier: MIT
#include "game/world/map.h"

#include <algorithm>

#include "game/encounters/encounter_shop.h"
#include "game/managers/game_manager.h"
#include "game/rules/rounding.h"
#include "game/views/exploration_view.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "runtime/scene/scene_object.h"

// Ties a map's local grids to the world cells between its two corner markers. ComputeSize measures
// the rectangle for Reset and CreateMap, which size the visited and colour grids, and Origin gives
// the bottom left corner from which local cells are counted. Visited flags can be restored from a
// flat list, and activating the map stocks its registered shops.
void Map::Describe(rt::FieldSet<Map>& fields) {
    fields.Add("topLeft", &Map::topLeft)
        .Add("bottomRight", &Map::bottomRight)
        .Add("mapManager", &Map::mapManager)
        .Add("dark", &Map::dark)
        .Add("occlusion", &Map::occlusion)
        .Add("music", &Map::music)
        .Add("allowMapping", &Map::allowMapping);
}

// World y grows upwards, so the height is top minus bottom: corners at (10, 40) and (42, 20) give
// 32 by 20. With a marker missing the old size stays.
void Map::ComputeSize() {
    if (!topLeft || !bottomRight) return;
    const rt::Vec3 tl = topLeft->WorldPosition(), br = bottomRight->WorldPosition();
    x = RoundHalfEven(br.x - tl.x);
    y = RoundHalfEven(tl.y - br.y);
}

rt::Cell Map::Origin() const {
    if (!topLeft || !bottomRight) return {};
    return {RoundHalfEven(topLeft->WorldPosition().x), RoundHalfEven(bottomRight->WorldPosition().y), 0};
}

// A party at (15, 27) on a map with origin (10, 20) is in local cell (5, 7). The result is not
// limited to the grid, so a party outside the rectangle gives a cell outside it.
rt::Cell Map::PartyCell() const {
    if (!Party::instance) return {};
    const rt::Cell party = Party::instance->GetGridPosition(), origin = Origin();
    return {party.x - origin.x, party.y - origin.y, 0};
}

// Forgets all that was seen, as the grid is made anew with every flag false.
void Map::Reset() {
    ComputeSize();
    visited = Grid<bool>(x, y, false);
}

void Map::SetVisited(const std::vector<bool>& vis) {
    if (visited.Empty()) Reset();
    // Without a positive size there are no cells to fill, and a width of 0 would divide by zero
    // below.
    if (x <= 0 || y <= 0) return;
    const size_t cells = static_cast<size_t>(x) * y;
    for (size_t k = 0; k < vis.size() && k < cells; ++k) {
        // With a width of 32, entry 70 is column 6 of row 2. Surplus entries are ignored, and a
        // short list leaves the remaining cells as they were.
        const int i = static_cast<int>(k % x), j = static_cast<int>(k / x);
        // The grid can differ in size from x and y, since the other SetVisited replaces it without
        // touching them.
        if (visited.Contains(i, j)) visited.Set(i, j, vis[k]);
    }
}

// Colours are sampled once: tiles changed later by puzzles keep their first colour on the overview.
void Map::CreateMap() {
    if (!topLeft || !bottomRight) return;
    ComputeSize();
    map = Grid<C64Color>(x, y, C64Color::black);
    cellColours_.clear();  // the overview colours follow the newly sampled grid
    // An existing visited grid is kept, so sampling the colours again does not lose what the party
    // has seen.
    if (visited.Empty()) Reset();
    const rt::Vec3 tl = topLeft->WorldPosition(), br = bottomRight->WorldPosition();
    for (int i = 0; i < x; ++i)
        for (int j = 0; j < y; ++j)
            if (mapManager)
                map.Set(i, j,
                        mapManager->GetTileMapColor(MapManager::GetGridPosition({tl.x + i, br.y + j, 0})));
}

void Map::Activate() {
    if (GameManager::autoCloseMapEnabled) ExplorationView::mapEnabled = false;
    for (EncounterShop* shop : shops) shop->Populate();
}

// Null and repeated shops are dropped here, so Activate can call each entry unchecked and stocks
// no shop twice in one go.
void Map::AddShop(EncounterShop* shop) {
    if (shop && std::find(shops.begin(), shops.end(), shop) == shops.end()) shops.push_back(shop);
}
