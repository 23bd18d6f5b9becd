// SPDX-License-Identifier: MIT
#include "runtime/tiled/tiled_tiles.h"

#include "runtime/assets/assets.h"
#include "runtime/tiled/tiled_reader.h"

namespace rt {

namespace {
// Turns a parsed Tiled tileset into a library TileSet whose tiles are indexed by id. The ids are
// gathered first, from the listed tiles of a collection or from 0 up to a grid's tile count. Each
// then gets a sprite from its own picture or cut from the shared one, and animations are linked in
// a second pass. The finished set is moved into the library, which may still refuse it over its
// names. Loading by file adds only the reading, and turns a TiledError into the same null result
// with a message.
PictureRequest PictureOf(const TiledTileset& set, int id, float pixelsPerUnit) {
    PictureRequest request;
    request.pixelsPerUnit = pixelsPerUnit;
    if (set.IsCollection()) {
        request.file = set.Info(id)->image;
        return request;
    }
    request.file = set.image;
    // With 8 columns, id 19 lies at column 3, row 2; for 16-pixel tiles with margin 1 and spacing
    // 2 its rect starts at x = 1 + 3 * 18 = 55, y = 1 + 2 * 18 = 37.
    const int col = id % set.columns, row = id / set.columns;
    request.rect = IntRect{set.margin + col * (set.tileWidth + set.spacing),
                        set.margin + row * (set.tileHeight + set.spacing), set.tileWidth, set.tileHeight};
    return request;
}

std::vector<int> TileIds(const TiledTileset& set) {
    std::vector<int> ids;
    if (set.IsCollection())
        for (const TiledTileInfo& info : set.tiles) ids.push_back(info.id);
    else
        for (int id = 0; id < set.tileCount; ++id) ids.push_back(id);
    return ids;
}
}  // namespace

const TileSet* AddTiledTileset(TileLibrary& library, Assets& assets, const TiledTileset& tileset,
                               const std::string& key, std::string* error, float pixelsPerUnit) {
    TileSet set;
    set.name = tileset.name;
    set.file = key;
    const std::vector<int> ids = TileIds(tileset);
    // The ids are in increasing order, so the last one sizes the vector: ids 2 and 5 give six
    // slots, and 0, 1, 3 and 4 stay null.
    set.tiles.resize(ids.empty() ? 0 : static_cast<size_t>(ids.back()) + 1);
    for (int id : ids) {
        auto tile = std::make_unique<Tile>();
        tile->id = id;
        tile->tileset = tileset.name;
        if (const TiledTileInfo* info = tileset.Info(id)) tile->name = PropertyText(info->properties, "name");
        std::string problem;
        tile->sprite = assets.LoadSprite(PictureOf(tileset, id, pixelsPerUnit), &problem);
        if (!tile->sprite) {
            *error = tileset.file + ": tileset '" + tileset.name + "': tile " + std::to_string(id) + ": " +
                     problem;
            return nullptr;
        }
        set.tiles[static_cast<size_t>(id)] = std::move(tile);
    }
    // Frames point at pictures of the same set, so they are filled in once every tile has its own.
    for (const TiledTileInfo& info : tileset.tiles)
        for (const auto& frame : info.animation)
            set.tiles[static_cast<size_t>(info.id)]->animation.push_back(
                {set.tiles[static_cast<size_t>(frame.tileId)]->sprite, frame.milliseconds / 1000.0f});
    return library.Add(std::move(set), error);
}

const TileSet* LoadTiledTileset(TileLibrary& library, Assets& assets, const std::string& file,
                                std::string* error, float pixelsPerUnit) {
    try {
        return AddTiledTileset(library, assets, ReadTiledTileset(assets.DataDir(), file), file, error,
                               pixelsPerUnit);
    } catch (const TiledError& e) {
        *error = e.what();
        return nullptr;
    }
}

}  // namespace rt
