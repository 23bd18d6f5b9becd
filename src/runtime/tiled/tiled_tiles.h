// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "runtime/tiled/tiled_tileset.h"
#include "runtime/tilemap/tile_library.h"

namespace rt {

class Assets;

// Turns a Tiled tileset into library tiles: each picture is cut through Assets (so it is checked
// against the palette) and each tile is named by its "name" property. `key` is how the library
// knows the tileset's origin (its file, or "map.tmj#name" for one embedded in a map). Null, with a
// message naming the file, when a picture cannot be used or the library refuses the tileset.
const TileSet* AddTiledTileset(TileLibrary& library, Assets& assets, const TiledTileset& tileset,
                               const std::string& key, std::string* error, float pixelsPerUnit = 16);

// Reads a .tsj file of the data folder and adds it under its file name.
const TileSet* LoadTiledTileset(TileLibrary& library, Assets& assets, const std::string& file,
                                std::string* error, float pixelsPerUnit = 16);

}  // namespace rt
