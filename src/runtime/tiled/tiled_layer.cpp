// SPDX-License-Identifier: MIT
#include <algorithm>
#include <optional>

#include "runtime/core/json_file.h"
#include "runtime/scene/field_traits.h"
#include "runtime/tiled/tiled_decode.h"
#include "runtime/tiled/tiled_parse.h"

namespace rt {

namespace {
// Turns the JSON of one layer into a TiledLayer and throws through the context at the first
// mistake. ParseLayer reads the fields that all kinds share, then branches on the type: tile
// layers go through encoding, chunks and cells, object layers through ParseObject, and groups call
// ParseLayer again for their children. The encoding is read once from the layer and used for all
// of its chunks. Deeper steps get a context that names their place, so a message can point to a
// single chunk or object.
struct Encoding {
    bool base64 = false;
    TiledCompression compression = TiledCompression::None;
};

// With neither key present the data is an uncompressed list of ids.
Encoding ParseEncoding(const nlohmann::json& json, const TiledContext& c) {
    Encoding e;
    const std::string encoding = c.String(json, "encoding", "csv");
    const std::string compression = c.String(json, "compression", "");
    if (encoding == "base64")
        e.base64 = true;
    else if (encoding != "csv")
        c.Fail("unknown tile encoding '" + encoding + "' (expected csv or base64)");
    if (compression == "zlib")
        e.compression = TiledCompression::Zlib;
    else if (compression == "gzip")
        e.compression = TiledCompression::Gzip;
    else if (compression == "zstd")
        c.Fail("zstd compression is not supported; save the map with zlib, gzip or no compression");
    else if (!compression.empty())
        c.Fail("unknown compression '" + compression + "'");
    // Csv ids arrive as JSON numbers, so there is no byte stream to inflate.
    if (!e.base64 && e.compression != TiledCompression::None)
        c.Fail("only base64 tile data can be compressed");
    return e;
}

// A tile id as Tiled writes it, an unsigned 32-bit number with the flip flags on top.
std::optional<TiledCell> CellOf(const nlohmann::json& value) {
    const auto gid = JsonInteger(value);
    // Flip flags push an id past int: tile 5 flipped in x is 2147483653. That is why the id is
    // checked in a wider type and not read with TiledContext::Int.
    if (!gid || *gid < 0 || *gid > 0xFFFFFFFFll) return std::nullopt;
    return DecodeGid(static_cast<uint32_t>(*gid));
}

// The ids come as a JSON list, not as comma-separated text. Its length must match before any entry
// is read, so data[i] stays within the list.
std::vector<TiledCell> ParseCsvCells(const nlohmann::json& data, size_t count, const TiledContext& c) {
    if (!data.is_array()) c.Fail("\"data\" must be a list of tile ids, found " + JsonTypeName(data));
    if (data.size() != count)
        c.Fail("\"data\" holds " + std::to_string(data.size()) + " tiles instead of " +
               std::to_string(count));
    std::vector<TiledCell> cells(count);
    for (size_t i = 0; i < count; ++i) {
        const auto cell = CellOf(data[i]);
        if (!cell) c.Fail("\"data\" entry " + std::to_string(i + 1) + " is not a tile id");
        cells[i] = *cell;
    }
    return cells;
}

// Each cell takes 4 bytes, so a 2 x 3 chunk must come to exactly 24 once decoded and inflated.
std::vector<TiledCell> ParseBase64Cells(const nlohmann::json& data, Encoding e, size_t count,
                                        const TiledContext& c) {
    if (!data.is_string()) c.Fail("base64 \"data\" must be a string, found " + JsonTypeName(data));
    std::string error;
    auto bytes = DecodeBase64(data.get<std::string>(), &error);
    if (bytes) bytes = Inflate(*bytes, e.compression, count * 4, &error);
    // Catches a failure of either step, since both leave bytes empty and write to the same error.
    if (!bytes) c.Fail(error);
    // Inflate returns uncompressed data as it is, without looking at its size, so this check keeps
    // the loop below from reading past the end.
    if (bytes->size() != count * 4)
        c.Fail("the tile data holds " + std::to_string(bytes->size()) + " bytes instead of " +
               std::to_string(count * 4));
    std::vector<TiledCell> cells(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* b = bytes->data() + i * 4;  // little-endian, as Tiled writes them
        // Bytes 05 00 00 80 give 0x80000005, tile 5 flipped in x. Each byte is widened to uint32_t
        // first, because shifting a promoted int by 24 could reach its sign bit.
        cells[i] =
            DecodeGid(uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24);
    }
    return cells;
}

// Also reads the cells of a finite map, where the layer's own JSON plays the part of a single
// chunk and a missing x or y means 0.
TiledChunk ParseChunk(const nlohmann::json& json, Encoding e, const TiledContext& c) {
    TiledChunk chunk;
    // Chunks of an infinite map lie anywhere, but a world cell must still be an int.
    constexpr FieldRange kChunkPlaceRange{-(1 << 20), 1 << 20};
    chunk.x = c.Int(json, "x", 0, kChunkPlaceRange);
    chunk.y = c.Int(json, "y", 0, kChunkPlaceRange);
    chunk.width = c.Int(json, "width");
    chunk.height = c.Int(json, "height");
    // A bound well above any real map keeps a corrupt size from asking for gigabytes.
    constexpr long long kMaxCells = 1 << 24;
    // Multiplied as long long, since 65536 x 65536 would overflow an int. A chunk of 4096 x 4096
    // is exactly the limit and still passes.
    if (chunk.width < 0 || chunk.height < 0 || static_cast<long long>(chunk.width) * chunk.height > kMaxCells)
        c.Fail("a size of " + std::to_string(chunk.width) + " x " + std::to_string(chunk.height) +
               " is not valid");

    // Must come before json["data"] below: on a const object, operator[] needs the key to exist.
    if (!json.contains("data")) c.Fail("\"data\" is missing");
    // Relies on the size check above; a negative side would turn into a huge count here.
    const size_t count = static_cast<size_t>(chunk.width) * chunk.height;
    chunk.cells =
        e.base64 ? ParseBase64Cells(json["data"], e, count, c) : ParseCsvCells(json["data"], count, c);
    return chunk;
}

// A finite map has one chunk, which must have the map's exact size. An infinite map lists its
// chunks, which carry their own sizes and are not compared with the map's.
void ParseTileData(const nlohmann::json& json, TiledLayer& layer, const TiledContext& c,
                   TiledLayerShape shape) {
    const Encoding e = ParseEncoding(json, c);
    if (!shape.infinite) {
        layer.chunks.push_back(ParseChunk(json, e, c));
        const TiledChunk& cells = layer.chunks.back();
        if (cells.width != shape.width || cells.height != shape.height)
            c.Fail("a size of " + std::to_string(cells.width) + " x " + std::to_string(cells.height) +
                   " does not match the map's " + std::to_string(shape.width) + " x " +
                   std::to_string(shape.height));
        return;
    }
    const nlohmann::json& chunks = c.Array(json, "chunks");
    for (size_t i = 0; i < chunks.size(); ++i) {
        const nlohmann::json& chunk = c.ObjectAt(chunks, i, "chunk");
        // The encoding keys sit on the layer, so e is passed on and not looked up in the chunk.
        layer.chunks.push_back(ParseChunk(chunk, e, c.Within("chunk " + std::to_string(i + 1))));
    }
}

// Clamped first: a double beyond float's range has no float to become.
float ToFloat(double v) { return static_cast<float>(std::clamp(v, -1e30, 1e30)); }

// An absent key gives no points, but a point that is listed must have both x and y. Coordinates
// stay as written and are not shifted by the object's position.
std::vector<Vec2> ParsePoints(const nlohmann::json& json, const char* key, const TiledContext& c) {
    std::vector<Vec2> points;
    const nlohmann::json* list = c.OptionalArray(json, key);
    if (!list) return points;
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& p = c.ObjectAt(*list, i, "point");
        points.push_back({ToFloat(c.Number(p, "x")), ToFloat(c.Number(p, "y"))});
    }
    return points;
}

void ParseObjects(const nlohmann::json& json, TiledLayer& layer, const TiledContext& c) {
    const nlohmann::json& objects = c.Array(json, "objects");
    for (size_t i = 0; i < objects.size(); ++i)
        layer.objects.push_back(ParseObject(c.ObjectAt(objects, i, "object"), c));
}
}  // namespace

TiledObject ParseObject(const nlohmann::json& json, const TiledContext& context) {
    TiledObject o;
    // The id and name are read with the outer context because they make up the inner one. Object
    // 12 named door is reported as "object 12 'door'", while a mistake in the id or name itself is
    // reported at the layer.
    o.id = context.Int(json, "id", 0);
    o.name = context.String(json, "name", "");
    const TiledContext c =
        context.Within("object " + std::to_string(o.id) + (o.name.empty() ? "" : " '" + o.name + "'"));
    // Tested before x and y are required, so an object made from a template gets this message and
    // not one about a missing key.
    if (json.contains("template"))
        c.Fail("object templates are not supported; detach the object from its template");
    // "type" wins over "class" whenever it is present, even if it is empty. "class" is read first
    // as the fallback, so a value of the wrong type there fails in either case.
    o.type = c.String(json, "type", c.String(json, "class", ""));
    o.x = c.Number(json, "x");
    o.y = c.Number(json, "y");
    o.width = c.Number(json, "width", 0);
    o.height = c.Number(json, "height", 0);
    o.rotation = c.Number(json, "rotation", 0, {-360, 360});
    // Goes through CellOf because the id may carry flip flags; without the key, o.tile keeps its
    // default.
    if (const auto gid = json.find("gid"); gid != json.end()) {
        const auto cell = CellOf(*gid);
        if (!cell) c.Fail("\"gid\" is not a tile id");
        o.tile = *cell;
    }
    o.visible = c.Bool(json, "visible", true);
    o.point = c.Bool(json, "point", false);
    o.ellipse = c.Bool(json, "ellipse", false);
    // A polygon wins if both keys exist. With neither, the lookup of "polyline" finds nothing and
    // the points stay empty.
    o.points = ParsePoints(json, json.contains("polygon") ? "polygon" : "polyline", c);
    o.properties = ParseProperties(json, c);
    return o;
}

TiledLayer ParseLayer(const nlohmann::json& json, const TiledContext& context, const TiledLayerShape& shape) {
    TiledLayer layer;
    // The name is required and read first, since every later message about this layer quotes it.
    layer.name = context.String(json, "name");
    const TiledContext c = context.Within("layer '" + layer.name + "'");
    layer.id = c.Int(json, "id", 0);
    layer.type = c.String(json, "class", "");
    layer.visible = c.Bool(json, "visible", true);
    layer.opacity = c.Number(json, "opacity", 1, {0, 1});
    layer.offsetX = c.Number(json, "offsetx", 0);
    layer.offsetY = c.Number(json, "offsety", 0);
    layer.properties = ParseProperties(json, c);
    const std::string kind = c.String(json, "type");
    if (kind == "tilelayer") {
        // The kind is left at its default here, while the other branches set theirs.
        ParseTileData(json, layer, c, shape);
    } else if (kind == "objectgroup") {
        layer.kind = TiledLayerKind::Objects;
        ParseObjects(json, layer, c);
    } else if (kind == "imagelayer") {
        layer.kind = TiledLayerKind::Image;
        const std::string image = c.String(json, "image", "");
        // An empty path is kept empty, because resolving it would give the map's own folder.
        layer.image = image.empty() ? "" : c.Resolve(image);
    } else if (kind == "group") {
        layer.kind = TiledLayerKind::Group;
        // Every walk of the layers recurses into groups; a deep nest would exhaust the stack.
        constexpr int kMaxGroups = 32;
        // Counting from 0 at the top level, 32 nested groups are accepted and the 33rd is refused.
        if (shape.groups >= kMaxGroups)
            c.Fail("groups nest more than " + std::to_string(kMaxGroups) + " levels deep");
        // A copy, so that only the nesting depth counts and not the number of sibling groups. The
        // map's size and infinite flag pass on unchanged to the layers inside.
        TiledLayerShape inner = shape;
        ++inner.groups;
        const nlohmann::json& layers = c.Array(json, "layers");
        for (size_t i = 0; i < layers.size(); ++i)
            layer.layers.push_back(ParseLayer(c.ObjectAt(layers, i, "layer"), c, inner));
    } else {
        c.Fail("unknown layer type '" + kind + "'");
    }
    return layer;
}

}  // namespace rt
