// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "runtime/tiled/tiled_property.h"

namespace rt {

// What a tileset says about one of its tiles beyond its place in the image.
struct TiledTileInfo {
    struct Frame {
        int tileId = 0;
        int milliseconds = 0;
    };
    int id = 0;
    std::string type;   // Tiled's class (called type before Tiled 1.9)
    std::string image;  // a collection tileset's own picture per tile, relative to the data folder
    int imageWidth = 0, imageHeight = 0;
    std::vector<Frame> animation;
    TiledProperties properties;
};

// A Tiled tileset: either one picture cut into a grid of tiles, or a collection of pictures.
struct TiledTileset {
    std::string file;  // where it was read from, relative to the data folder (a map's file when embedded)
    std::string name, type;
    int tileWidth = 0, tileHeight = 0;
    int tileCount = 0, columns = 0, margin = 0, spacing = 0;
    std::string image;  // relative to the data folder; empty for a collection
    int imageWidth = 0, imageHeight = 0;
    std::vector<TiledTileInfo> tiles;  // only the tiles with something to say, by increasing id
    TiledProperties properties;

    bool IsCollection() const { return image.empty(); }
    // Whether a tile of that number exists (grid tilesets: below tileCount; collections: listed).
    bool HasTile(int id) const;
    const TiledTileInfo* Info(int id) const;
};

}  // namespace rt
