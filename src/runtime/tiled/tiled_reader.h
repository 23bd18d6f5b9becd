// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "runtime/tiled/tiled_context.h"
#include "runtime/tiled/tiled_map.h"

namespace rt {

// Reading Tiled's JSON files (.tmj maps, .tsj tilesets) from the data folder into plain data.
// `file` is relative to `dataDir`, and so is every path in the result. Any problem throws a
// TiledError whose message starts with the file at fault and says what is wrong.

// Orthogonal maps only; external and embedded tilesets; CSV or base64 tile data, uncompressed,
// zlib or gzip; finite or infinite maps. Every tile id must belong to one of the map's tilesets.
TiledMap ReadTiledMap(const std::string& dataDir, const std::string& file);
TiledMap ParseTiledMap(const nlohmann::json& document, const std::string& dataDir, const std::string& file);

TiledTileset ReadTiledTileset(const std::string& dataDir, const std::string& file);

// The external JSON tilesets (.tsj) a map names, relative to the data folder; neither they nor the
// rest of the map are read.
std::vector<std::string> ReadTiledTilesetSources(const std::string& dataDir, const std::string& file);

}  // namespace rt
