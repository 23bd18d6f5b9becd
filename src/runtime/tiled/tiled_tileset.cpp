// SPDX-License-Identifier: MIT
#include "runtime/tiled/tiled_tileset.h"

#include <algorithm>
#include <filesystem>

#include "runtime/tiled/tiled_parse.h"

namespace rt {

// Builds a TiledTileset from JSON and answers which tile ids it has. ParseTileset reads the size,
// count and image first, because the presence of an image decides between grid and collection, and
// ParseTiles needs that and the count to judge ids. ParseTiles then sorts the tiles by id; Info's
// binary search relies on that order, and so does HasTile for collections. Problems are reported
// through a TiledContext that is narrowed to the tileset and then to the tile being read.
bool TiledTileset::HasTile(int id) const {
    if (id < 0) return false;
    return IsCollection() ? Info(id) != nullptr : id < tileCount;
}

const TiledTileInfo* TiledTileset::Info(int id) const {
    // The search stops at the first id not below the wanted one, which is either the match or
    // proof that there is none: with ids 2, 5 and 9, asking for 6 lands on 9 and gives null.
    auto it = std::lower_bound(tiles.begin(), tiles.end(), id, [](auto& t, int v) { return t.id < v; });
    return it != tiles.end() && it->id == id ? &*it : nullptr;
}

namespace {
// Far beyond any real tileset (a picture of the largest size cut into 4 x 4 pixel tiles); a corrupt
// count must not ask for gigabytes of tiles, nor a tile's place in its picture overflow an int.
constexpr int kMaxTiles = 1 << 16;
constexpr FieldRange kTileCountRange{0, kMaxTiles};
constexpr FieldRange kLayoutRange{0, 1024};  // columns, margin and spacing
constexpr FieldRange kImageSideRange{0, 1 << 16};

// A picture path as written beside the file, checked to exist; returned relative to the data folder.
std::string ExistingImage(const std::string& written, const TiledContext& c) {
    const std::string resolved = c.Resolve(written);
    if (!std::filesystem::is_regular_file(std::filesystem::path(c.DataDir()) / resolved))
        c.Fail("image '" + written + "' not found (looked for " + resolved + " in the data folder)");
    return resolved;
}

std::vector<TiledTileInfo::Frame> ParseAnimation(const nlohmann::json& tile, const TiledContext& c) {
    std::vector<TiledTileInfo::Frame> frames;
    const nlohmann::json* list = c.OptionalArray(tile, "animation");
    if (!list) return frames;
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& frame = c.ObjectAt(*list, i, "animation frame");
        frames.push_back({c.Int(frame, "tileid"), c.Int(frame, "duration")});
        // Tile::SpriteAt steps through frames by their length, so each must last a positive time.
        // The message counts frames from 1.
        if (frames.back().milliseconds <= 0)
            c.Fail("animation frame " + std::to_string(i + 1) + " lasts no time");
    }
    return frames;
}

TiledTileInfo ParseTileInfo(const nlohmann::json& json, const TiledContext& context) {
    TiledTileInfo info;
    info.id = context.Int(json, "id");
    // The id has to be read with the outer context, since the inner one needs it to name the tile
    // in later messages.
    const TiledContext c = context.Within("tile " + std::to_string(info.id));
    // Tiled 1.9 called a tile's class "class"; before and after, JSON says "type".
    info.type = c.String(json, "type", c.String(json, "class", ""));
    if (json.contains("image")) {
        info.image = ExistingImage(c.String(json, "image"), c);
        info.imageWidth = c.Int(json, "imagewidth", 0, kImageSideRange);
        info.imageHeight = c.Int(json, "imageheight", 0, kImageSideRange);
    }
    info.animation = ParseAnimation(json, c);
    info.properties = ParseProperties(json, c);
    return info;
}

void ParseTiles(const nlohmann::json& json, TiledTileset& set, const TiledContext& c) {
    const nlohmann::json* list = c.OptionalArray(json, "tiles");
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i)
        set.tiles.push_back(ParseTileInfo(c.ObjectAt(*list, i, "tile"), c));
    // Besides serving Info, sorting puts equal ids side by side, so comparing with the previous
    // entry is enough to find duplicates.
    std::sort(set.tiles.begin(), set.tiles.end(), [](auto& l, auto& r) { return l.id < r.id; });
    for (size_t i = 0; i < set.tiles.size(); ++i) {
        const TiledTileInfo& t = set.tiles[i];
        if (i > 0 && set.tiles[i - 1].id == t.id) c.Fail("tile " + std::to_string(t.id) + " is listed twice");
        // A grid of 64 tiles takes ids 0 to 63. A collection's ids may have gaps and run past its
        // count, so they are held only to kMaxTiles, which also bounds the vector AddTiledTileset
        // sizes from the last id.
        if (t.id < 0 || t.id >= kMaxTiles || (!set.IsCollection() && t.id >= set.tileCount))
            c.Fail("tile " + std::to_string(t.id) + " is outside the tileset's " +
                   std::to_string(set.tileCount) + " tiles");
        if (set.IsCollection() && t.image.empty()) c.Fail("tile " + std::to_string(t.id) + " has no image");
    }
    // Frames wait for a second pass because one may show a tile listed after its own, and HasTile
    // needs the sorted list in a collection. AddTiledTileset indexes its tiles by these frame ids
    // without checking them again.
    for (const TiledTileInfo& t : set.tiles)
        for (const auto& frame : t.animation)
            if (!set.HasTile(frame.tileId))
                c.Fail("tile " + std::to_string(t.id) + ": its animation shows tile " +
                       std::to_string(frame.tileId) + ", which the tileset does not have");
}
}  // namespace

TiledTileset ParseTileset(const nlohmann::json& json, const TiledContext& context) {
    TiledTileset set;
    set.file = context.File();
    set.name = context.String(json, "name");
    // The name comes from the caller's context; everything read after this point is reported under
    // that name.
    const TiledContext c = context.Within("tileset '" + set.name + "'");
    set.type = c.String(json, "class", "");
    set.tileWidth = c.Int(json, "tilewidth", kTileSideRange);
    set.tileHeight = c.Int(json, "tileheight", kTileSideRange);
    set.tileCount = c.Int(json, "tilecount", kTileCountRange);
    set.columns = c.Int(json, "columns", 0, kLayoutRange);
    set.margin = c.Int(json, "margin", 0, kLayoutRange);
    set.spacing = c.Int(json, "spacing", 0, kLayoutRange);
    if (json.contains("image")) {
        set.image = ExistingImage(c.String(json, "image"), c);
        set.imageWidth = c.Int(json, "imagewidth", 0, kImageSideRange);
        set.imageHeight = c.Int(json, "imageheight", 0, kImageSideRange);
        // PictureOf divides by the column count, so zero can pass only for a grid that has no
        // tiles to place.
        if (set.columns == 0 && set.tileCount > 0) c.Fail("a tileset with an image needs \"columns\"");
    }
    ParseTiles(json, set, c);
    set.properties = ParseProperties(json, c);
    return set;
}

}  // namespace rt
