// SPDX-License-Identifier: MIT
#include "game/world/tile_data.h"

#include <algorithm>

// Matches tiles by address; null matches nothing, even if listed.
bool TileData::Describes(const rt::Tile* tile) const {
    return tile && std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
}
