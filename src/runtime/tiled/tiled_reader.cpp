// SPDX-License-Identifier: MIT
#include "runtime/tiled/tiled_reader.h"

#include <algorithm>

#include "runtime/tiled/tiled_parse.h"

namespace rt {

// Reads Tiled maps and tilesets into plain data and answers lookups on the result. ReadTiledMap
// loads the JSON and passes it to ParseTiledMap, which reads the map's sizes, then its tilesets,
// then its layers, and last checks that the tile ids in cells and objects belong to a tileset.
// That check goes through TilesetOf, which relies on ParseTilesets having sorted the tilesets by
// firstGid. FindLayer tests a layer's own name before its children, and those before the next
// sibling, so a name inside an earlier group wins over a later top-level layer.
const TiledLayer* TiledMap::FindLayer(std::string_view name) const {
    struct Search {
        static const TiledLayer* In(const std::vector<TiledLayer>& layers, std::string_view name) {
            for (const TiledLayer& layer : layers) {
                if (layer.name == name) return &layer;
                if (const TiledLayer* inner = In(layer.layers, name)) return inner;
            }
            return nullptr;
        }
    };
    return Search::In(layers, name);
}

// Finds the last tileset that starts at or below the id. With tilesets starting at 1 and 101, gid
// 100 gives the first with local id 99, and gid 101 gives the second with local id 0. The list
// must be sorted by firstGid for the binary search to work.
const TiledTilesetRef* TiledMap::TilesetOf(uint32_t gid) const {
    if (gid == 0) return nullptr;
    auto it = std::upper_bound(tilesets.begin(), tilesets.end(), gid,
                               [](uint32_t v, const TiledTilesetRef& ref) { return v < ref.firstGid; });
    // No tileset starts at or below this id, or the map has no tilesets; stepping back from begin
    // would be undefined.
    if (it == tilesets.begin()) return nullptr;
    --it;
    // Having the nearest start is not enough: the id may lie past the tileset's end or in a gap of
    // a collection.
    return it->tileset.HasTile(static_cast<int>(gid - it->firstGid)) ? &*it : nullptr;
}

TiledTileset ReadTiledTileset(const std::string& dataDir, const std::string& file) {
    const TiledContext context(dataDir, file);
    const nlohmann::json document = ReadTiledJson(context);
    if (!document.is_object()) context.Fail("a tileset file must hold a JSON object");
    // A file without "type" is taken for a tileset; one that states another type, such as a map,
    // is refused.
    if (context.String(document, "type", "tileset") != "tileset") context.Fail("this is not a tileset file");
    return ParseTileset(document, context);
}

namespace {
// The "source" key decides the form: without it the tileset is embedded and parsed in place,
// leaving ref.source empty; with it the named file is read. "firstgid" comes from the map in both
// cases.
TiledTilesetRef ParseTilesetRef(const nlohmann::json& json, const TiledContext& context) {
    TiledTilesetRef ref;
    const int firstGid = context.Int(json, "firstgid");
    if (firstGid < 1) context.Fail("a tileset's \"firstgid\" must be at least 1");
    ref.firstGid = static_cast<uint32_t>(firstGid);
    if (!json.contains("source")) {
        ref.tileset = ParseTileset(json, context);
        return ref;
    }
    const std::string source = context.String(json, "source");
    if (source.size() > 4 && source.substr(source.size() - 4) == ".tsx")
        context.Fail("tileset '" + source + "' is in XML; export it as JSON (.tsj)");
    // The resolved path is relative to the data folder, as ReadTiledTileset expects; the error
    // messages quote the path as the map wrote it.
    ref.source = context.Resolve(source);
    try {
        ref.tileset = ReadTiledTileset(context.DataDir(), ref.source);
    } catch (const TiledError& error) {
        // The tileset's own message names its file; say which map wanted it too.
        context.Fail(std::string("tileset '") + source + "': " + error.what());
    }
    return ref;
}

// How many global ids a tileset takes up.
uint32_t IdSpan(const TiledTileset& set) {
    if (!set.IsCollection()) return static_cast<uint32_t>(set.tileCount);
    // A collection may have gaps in its ids, so the highest id counts, not the number of tiles:
    // ids 0, 1 and 7 span 8. This takes the last tile's id as the highest, so tiles must be in id
    // order.
    return set.tiles.empty() ? 0 : static_cast<uint32_t>(set.tiles.back().id) + 1;
}

void ParseTilesets(const nlohmann::json& document, TiledMap& map, const TiledContext& c) {
    const nlohmann::json* list = c.OptionalArray(document, "tilesets");
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i)
        map.tilesets.push_back(ParseTilesetRef(c.ObjectAt(*list, i, "tileset"), c));
    // Sorting serves both the neighbour check below and the binary search in TilesetOf.
    std::sort(map.tilesets.begin(), map.tilesets.end(),
              [](auto& l, auto& r) { return l.firstGid < r.firstGid; });
    for (size_t i = 1; i < map.tilesets.size(); ++i) {
        const TiledTilesetRef& before = map.tilesets[i - 1];
        // Touching ranges are fine: a tileset at 1 with 100 tiles ends before 101, so the next may
        // start at 101 but not at 100.
        if (before.firstGid + IdSpan(before.tileset) > map.tilesets[i].firstGid)
            c.Fail("tilesets '" + before.tileset.name + "' and '" + map.tilesets[i].tileset.name +
                   "' claim the same tile ids");
    }
}

void CheckTile(const TiledMap& map, const TiledCell& cell, const TiledContext& c, const std::string& where) {
    if (cell.gid != 0 && !map.TilesetOf(cell.gid))
        c.Fail(where + ": tile id " + std::to_string(cell.gid) + " belongs to no tileset of the map");
}

// Nested layers are checked with the enclosing layer's context, so an error inside a group carries
// the group's name as well. Cell positions are reported in map coordinates: column 3, row 2 of a
// chunk at (16, -16) is cell (19, -14).
void CheckTiles(const TiledMap& map, const std::vector<TiledLayer>& layers, const TiledContext& context) {
    for (const TiledLayer& layer : layers) {
        const TiledContext c = context.Within("layer '" + layer.name + "'");
        for (const TiledChunk& chunk : layer.chunks)
            for (int row = 0; row < chunk.height; ++row)
                for (int col = 0; col < chunk.width; ++col)
                    CheckTile(map, chunk.At(col, row), c,
                              "cell (" + std::to_string(chunk.x + col) + ", " +
                                  std::to_string(chunk.y + row) + ")");
        for (const TiledObject& object : layer.objects)
            CheckTile(map, object.tile, c, "object " + std::to_string(object.id));
        CheckTiles(map, layer.layers, c);
    }
}
}  // namespace

TiledMap ParseTiledMap(const nlohmann::json& document, const std::string& dataDir, const std::string& file) {
    const TiledContext c(dataDir, file);
    if (!document.is_object()) c.Fail("a map file must hold a JSON object");
    if (c.String(document, "type", "map") != "map") c.Fail("this is not a map file");
    // Unlike "type", the orientation has no default here.
    const std::string orientation = c.String(document, "orientation");
    if (orientation != "orthogonal")
        c.Fail("only orthogonal maps are supported, not " + orientation + " ones");
    TiledMap map;
    map.file = file;
    map.type = c.String(document, "class", "");
    map.width = c.Int(document, "width", kMapSideRange);
    map.height = c.Int(document, "height", kMapSideRange);
    map.tileWidth = c.Int(document, "tilewidth", kTileSideRange);
    map.tileHeight = c.Int(document, "tileheight", kTileSideRange);
    map.infinite = c.Bool(document, "infinite", false);
    map.properties = ParseProperties(document, c);
    ParseTilesets(document, map, c);
    // Layers are parsed after the sizes and the infinite flag because those form the shape handed
    // to ParseLayer; the final 0 says that these layers sit in no group.
    const nlohmann::json& layers = c.Array(document, "layers");
    for (size_t i = 0; i < layers.size(); ++i)
        map.layers.push_back(
            ParseLayer(c.ObjectAt(layers, i, "layer"), c, {map.infinite, map.width, map.height, 0}));
    // Needs both the sorted tilesets and the finished layers, so it has to come last.
    CheckTiles(map, map.layers, c);
    return map;
}

// More lenient than reading the map: a document that is not an object gives an empty list, and
// embedded or ".tsx" tilesets are passed over instead of failing. A tileset named twice is listed
// twice, in the map's order.
std::vector<std::string> ReadTiledTilesetSources(const std::string& dataDir, const std::string& file) {
    const TiledContext c(dataDir, file);
    const nlohmann::json document = ReadTiledJson(c);
    std::vector<std::string> sources;
    const nlohmann::json* list = document.is_object() ? c.OptionalArray(document, "tilesets") : nullptr;
    for (size_t i = 0; list && i < list->size(); ++i) {
        const nlohmann::json& ref = c.ObjectAt(*list, i, "tileset");
        const std::string source = c.String(ref, "source", "");
        if (source.size() > 4 && source.substr(source.size() - 4) == ".tsj")
            sources.push_back(c.Resolve(source));
    }
    return sources;
}

TiledMap ReadTiledMap(const std::string& dataDir, const std::string& file) {
    const TiledContext context(dataDir, file);
    return ParseTiledMap(ReadTiledJson(context), dataDir, file);
}

}  // namespace rt
