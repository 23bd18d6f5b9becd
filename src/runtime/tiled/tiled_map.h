// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/tiled/tiled_property.h"
#include "runtime/tiled/tiled_tileset.h"

namespace rt {

// A global tile id with the flip flags Tiled keeps in its top bits taken off; 0 is no tile.
struct TiledCell {
    uint32_t gid = 0;
    bool flipX = false, flipY = false, flipDiagonal = false;
    friend bool operator==(const TiledCell&, const TiledCell&) = default;
};

// A rectangle of a tile layer in Tiled's cells (x right, y down), top row first. A finite layer is
// one chunk at (0, 0) of the map's size; an infinite map's layer is the chunks Tiled saved.
struct TiledChunk {
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<TiledCell> cells;
    const TiledCell& At(int column, int row) const {
        return cells[static_cast<size_t>(row) * width + column];
    }
};

struct TiledObject {
    int id = 0;
    std::string name,
        type;  // type: Tiled's class (called type before Tiled 1.9, and again in JSON since 1.10)
    double x = 0, y = 0, width = 0, height = 0, rotation = 0;  // pixels, y down
    TiledCell tile;                                            // a tile object's tile; gid 0 for shapes
    bool visible = true, point = false, ellipse = false;
    std::vector<Vec2> points;  // a polygon's or polyline's corners, relative to x, y
    TiledProperties properties;
};

enum class TiledLayerKind { Tiles, Objects, Image, Group };

struct TiledLayer {
    TiledLayerKind kind = TiledLayerKind::Tiles;
    int id = 0;
    std::string name, type;
    bool visible = true;
    double opacity = 1, offsetX = 0, offsetY = 0;
    TiledProperties properties;
    std::vector<TiledChunk> chunks;    // Tiles
    std::vector<TiledObject> objects;  // Objects
    std::string image;                 // Image, relative to the data folder
    std::vector<TiledLayer> layers;    // Group
};

struct TiledTilesetRef {
    uint32_t firstGid = 0;
    std::string source;  // the external tileset file, relative to the data folder; empty when embedded
    TiledTileset tileset;
};

// An orthogonal Tiled map (.tmj), read into plain data; nothing here touches the scene.
struct TiledMap {
    std::string file;  // relative to the data folder
    std::string type;
    int width = 0, height = 0, tileWidth = 0, tileHeight = 0;
    bool infinite = false;
    TiledProperties properties;
    std::vector<TiledTilesetRef> tilesets;  // by increasing firstGid
    std::vector<TiledLayer> layers;

    // The first layer of that name, looking into groups depth first; null when there is none.
    const TiledLayer* FindLayer(std::string_view name) const;
    // The tileset a global id belongs to, or null when none holds such a tile.
    const TiledTilesetRef* TilesetOf(uint32_t gid) const;
};

}  // namespace rt
