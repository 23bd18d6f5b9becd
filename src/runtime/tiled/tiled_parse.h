// SPDX-License-Identifier: MIT
#pragma once

// The pieces the Tiled readers share; each fails with a TiledError naming the file and the place.

#include <nlohmann/json.hpp>

#include "runtime/tiled/tiled_context.h"
#include "runtime/tiled/tiled_map.h"

namespace rt {

// The "properties" list of a map, layer, tileset, tile or object (absent: none).
TiledProperties ParseProperties(const nlohmann::json& owner, const TiledContext& context);

// A tileset's JSON, from its own file or embedded in a map; images must exist in the data folder.
TiledTileset ParseTileset(const nlohmann::json& json, const TiledContext& context);

// The map facts a layer needs to read its cells.
struct TiledLayerShape {
    bool infinite = false;
    int width = 0, height = 0;  // a finite map's size, which each of its tile layers must have
    int groups = 0;             // how many groups the layer sits in
};
TiledLayer ParseLayer(const nlohmann::json& json, const TiledContext& context, const TiledLayerShape& shape);
TiledObject ParseObject(const nlohmann::json& json, const TiledContext& context);

}  // namespace rt
