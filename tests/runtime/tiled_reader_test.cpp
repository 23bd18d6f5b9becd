// SPDX-License-Identifier: MIT
#include "runtime/tiled/tiled_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// Feeds Tiled maps and tilesets to the reader and checks both what comes out and what is refused.
// The first tests read fixture files and compare the resulting fields. Most later cases start from
// BaseMap, a map held as JSON, change it and hand it straight to ParseTiledMap, with the fixture
// folder supplying the tileset it names. Failures arrive as TiledError, which ErrorOf turns into a
// string for comparison. The wording of those messages is therefore fixed here, so rewording one
// in the reader means changing its expected text too.
const std::string kFixtures = QUORVIK_SOURCE_DIR "/tests/runtime/fixtures/tiled";

// Only TiledError is caught; another exception type passes through and fails the test by itself. A
// read that succeeds gives "(no error)", which matches no expected message and so shows up plainly
// in the failure output.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const rt::TiledError& error) {
        return error.what();
    }
    return "(no error)";
}

// Keeps the cells in stored order and leaves out their flip flags, so a whole chunk can be
// compared with a plain list of ids.
std::vector<uint32_t> Gids(const rt::TiledChunk& chunk) {
    std::vector<uint32_t> gids;
    for (const rt::TiledCell& cell : chunk.cells) gids.push_back(cell.gid);
    return gids;
}

TEST(TiledReaderTest, EveryEncodingGivesTheSameCellsWithFlipsTakenOff) {
    for (const char* file : {"csv.tmj", "base64.tmj", "zlib.tmj", "gzip.tmj"}) {
        // Names the fixture in each failure, since the same checks run for four files.
        SCOPED_TRACE(file);
        const rt::TiledMap map = rt::ReadTiledMap(kFixtures, file);
        EXPECT_EQ(map.file, file);
        EXPECT_EQ(map.width, 3);
        EXPECT_FALSE(map.infinite);
        const rt::TiledLayer* ground = map.FindLayer("ground");
        ASSERT_TRUE(ground);
        ASSERT_EQ(ground->chunks.size(), 1u);
        const rt::TiledChunk& chunk = ground->chunks[0];
        EXPECT_EQ(chunk.width, 3);
        // Rows follow one another from the top: with a width of 3, At(2, 1) is entry 1 * 3 + 2 =
        // 5, the id 4. Zero is an empty cell.
        EXPECT_EQ(Gids(chunk), (std::vector<uint32_t>{1, 2, 3, 0, 5, 4}));
        EXPECT_EQ(chunk.At(2, 0), (rt::TiledCell{3, true, false, false}));
        EXPECT_EQ(chunk.At(2, 1), (rt::TiledCell{4, false, true, true}));
        ASSERT_EQ(map.tilesets.size(), 2u);
        EXPECT_EQ(map.tilesets[0].source, "tiles.tsj");
        EXPECT_EQ(map.tilesets[1].source, "");  // embedded
        // Ids 4 and 5 sit on either side of the border between the two tilesets, and 9 lies past
        // the end of the second. Comparing addresses shows that the result points into
        // map.tilesets and is not a copy.
        EXPECT_EQ(map.TilesetOf(5), &map.tilesets[1]);
        EXPECT_EQ(map.TilesetOf(4), &map.tilesets[0]);
        EXPECT_EQ(map.TilesetOf(9), nullptr);
    }
}

TEST(TiledReaderTest, ReadsAnExternalTilesetWithTilesPropertiesAndAnimation) {
    const rt::TiledTileset set = rt::ReadTiledTileset(kFixtures, "tiles.tsj");
    EXPECT_EQ(set.name, "terrain");
    EXPECT_EQ(set.image, "tiles.png");
    EXPECT_EQ(set.tileCount, 4);
    EXPECT_EQ(set.columns, 2);
    EXPECT_EQ(rt::PropertyText(set.properties, "author"), "fixtures");
    ASSERT_EQ(set.tiles.size(), 4u);  // listed out of order, kept by id
    EXPECT_EQ(set.tiles[0].id, 0);
    const rt::TiledTileInfo* water = set.Info(1);
    ASSERT_TRUE(water);
    EXPECT_EQ(water->type, "Water");
    EXPECT_EQ(rt::PropertyText(water->properties, "name"), "water");
    EXPECT_TRUE(rt::FindProperty(water->properties, "deep")->boolean);
    ASSERT_EQ(set.Info(3)->animation.size(), 2u);
    EXPECT_EQ(set.Info(3)->animation[1].tileId, 1);
    EXPECT_EQ(set.Info(3)->animation[1].milliseconds, 750);
    // Ids count from 0, so a tileset of four tiles ends at 3 and 4 is the first id outside it.
    EXPECT_TRUE(set.HasTile(3));
    EXPECT_FALSE(set.HasTile(4));
}

TEST(TiledReaderTest, ReadsInfiniteChunksAndLayersInsideGroups) {
    const rt::TiledMap map = rt::ReadTiledMap(kFixtures, "infinite.tmj");
    EXPECT_TRUE(map.infinite);
    const rt::TiledLayer* ground = map.FindLayer("ground");
    ASSERT_TRUE(ground);
    ASSERT_EQ(ground->chunks.size(), 2u);
    // Chunks of an infinite map carry their own origin in cells, which may be negative; a finite
    // layer comes out as one chunk instead.
    EXPECT_EQ(ground->chunks[0].x, -2);
    EXPECT_EQ(ground->chunks[0].y, -2);
    EXPECT_EQ(Gids(ground->chunks[0]), (std::vector<uint32_t>{1, 0, 0, 2}));
    EXPECT_EQ(Gids(ground->chunks[1]), (std::vector<uint32_t>{3, 3, 0, 4}));
    const rt::TiledLayer* regions = map.FindLayer("regions");
    ASSERT_TRUE(regions);
    EXPECT_EQ(map.FindLayer("details")->kind, rt::TiledLayerKind::Group);
    // at(0) throws if the layer has no chunks, which ends the test before the unchecked index on
    // the next line.
    EXPECT_EQ(regions->chunks.at(0).x, 16);
    EXPECT_EQ(Gids(regions->chunks[0]), (std::vector<uint32_t>{2}));
}

TEST(TiledReaderTest, ReadsObjectsAndPropertiesOfEveryKind) {
    const rt::TiledMap map = rt::ReadTiledMap(kFixtures, "objects.tmj");
    EXPECT_EQ(map.type, "Town");
    EXPECT_EQ(rt::PropertyText(map.properties, "music"), "town");
    EXPECT_EQ(rt::FindProperty(map.properties, "dark")->type, rt::TiledPropertyType::Bool);
    const rt::TiledLayer* things = map.FindLayer("things");
    ASSERT_TRUE(things);
    EXPECT_EQ(things->kind, rt::TiledLayerKind::Objects);
    EXPECT_EQ(things->type, "Encounters");
    EXPECT_EQ(rt::FindProperty(things->properties, "spawn")->integer, 3);
    // The objects are picked by position below, so their order in the fixture matters. The size is
    // asserted first because indexing past the end would be undefined behaviour.
    ASSERT_EQ(things->objects.size(), 5u);
    const rt::TiledObject& chest = things->objects[0];
    EXPECT_EQ(chest.name, "Chest");
    EXPECT_EQ(chest.type, "Probe");
    EXPECT_EQ(chest.x, 16);
    EXPECT_EQ(chest.width, 16);
    const auto& p = chest.properties;
    EXPECT_EQ(rt::FindProperty(p, "count")->integer, 7);
    // 1.5 has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(rt::FindProperty(p, "scale")->number, 1.5);
    EXPECT_TRUE(rt::FindProperty(p, "open")->boolean);
    EXPECT_EQ(rt::FindProperty(p, "words")->text, "gold");
    // The file format writes alpha first, as in "#aarrggbb", while Rgba keeps it last:
    // half-transparent red would be "#80ff0000" in the file and {255, 0, 0, 128} here.
    EXPECT_EQ(rt::FindProperty(p, "tint")->color, (rt::Rgba{255, 0, 0, 128}));
    EXPECT_EQ(rt::FindProperty(p, "picture")->type, rt::TiledPropertyType::File);
    EXPECT_EQ(rt::FindProperty(p, "picture")->text, "tiles.png");
    EXPECT_EQ(rt::FindProperty(p, "partner")->integer, 2);
    EXPECT_FALSE(things->objects[1].visible);
    EXPECT_TRUE(things->objects[2].point);
    // An object that shows a tile has flip bits in its id just as a layer cell does, and they are
    // split off in the same way.
    EXPECT_EQ(things->objects[3].tile, (rt::TiledCell{2, true, false, false}));
    EXPECT_EQ(things->objects[4].points.size(), 2u);
}

TEST(TiledReaderTest, BrokenFilesNameTheFileAndTheTrouble) {
    // Messages begin with the file name as it was passed in, without the folder.
    EXPECT_EQ(ErrorOf([] { rt::ReadTiledMap(kFixtures, "nowhere.tmj"); }),
              "nowhere.tmj: cannot open the file");
    EXPECT_EQ(ErrorOf([] {
                  // The text after the prefix comes from the JSON library, so only the start is
                  // compared. rfind with position 0 can match nowhere but at the beginning, and
                  // returns npos otherwise.
                  rt::ReadTiledMap(kFixtures, "broken.tmj");
              }).rfind("broken.tmj:2:1: not valid JSON: ", 0),
              0u);
    EXPECT_EQ(ErrorOf([] { rt::ReadTiledTileset(kFixtures, "missing_image.tsj"); }),
              "missing_image.tsj: tileset 'lost': image 'nowhere.png' not found (looked for nowhere.png in "
              "the data "
              "folder)");
    EXPECT_EQ(ErrorOf([] { rt::ReadTiledTileset(kFixtures, "csv.tmj"); }),
              "csv.tmj: this is not a tileset file");

    // The process id keeps test processes running side by side out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("quorvik_tiled_" + std::to_string(::getpid()));
    // Makes a directory whose name looks like a map file. It also creates the parent folder, which
    // the stream below needs because opening a file does not create directories.
    std::filesystem::create_directories(dir / "folder.tmj");
    // 1e400 is beyond the largest double, about 1.8e308. The number starts at column 15 of the
    // second line, counting from 1, which is the 2:15 expected below. The temporary stream closes
    // at the end of this statement, so the text is on disk before the reader opens it.
    std::ofstream(dir / "huge.tsj") << "{\"name\": \"t\",\n \"tilewidth\": 1e400}";
    EXPECT_EQ(ErrorOf([&] { rt::ReadTiledMap(dir.string(), "folder.tmj"); }),
              "folder.tmj: is a folder where a file belongs");
    EXPECT_EQ(ErrorOf([&] { rt::ReadTiledTileset(dir.string(), "huge.tsj"); }),
              "huge.tsj:2:15: not valid JSON: number overflow parsing '1e400'");
    // The checks above are EXPECTs, which do not leave the test when they fail, so the folder is
    // still removed.
    std::filesystem::remove_all(dir);
}

// A small valid map that each case below breaks in one way.
nlohmann::json BaseMap() {
    // Each call parses a new document, so one case's edit cannot leak into the next. The cases
    // reach the layers by index, the ground first and the objects second, so their order must
    // stay. The ids in use go up to 4, the last one tiles.tsj covers from a firstgid of 1.
    return nlohmann::json::parse(R"({"type": "map", "orientation": "orthogonal", "width": 3, "height": 2,
        "tilewidth": 16, "tileheight": 16, "tilesets": [{"firstgid": 1, "source": "tiles.tsj"}],
        "layers": [{"type": "tilelayer", "name": "ground", "width": 3, "height": 2,
                    "data": [1, 2, 3, 0, 1, 4]},
                   {"type": "objectgroup", "name": "things", "objects": [{"id": 1, "x": 0, "y": 0}]}]})");
}

// Swaps the ground layer's tile list for base64 text, compressed as named.
void Base64Ground(nlohmann::json& map, const std::string& data, const char* compression = "") {
    // This must be a reference: a copy would take the edits and leave the map unchanged. The width
    // and height stay 3 x 2, so the decoded data is still expected to be 6 * 4 = 24 bytes.
    nlohmann::json& layer = map["layers"][0];
    layer["encoding"] = "base64";
    layer["compression"] = compression;
    layer["data"] = data;
}

TEST(TiledReaderTest, EveryMalformedPartIsReportedClearly) {
    using Edit = std::function<void(nlohmann::json&)>;
    // Six ids of four bytes, lowest byte first, make 24 bytes, which is 32 characters without
    // padding. The zlib and gzip cases label this same text as compressed, so the base64 step
    // succeeds and the failure comes from inflating.
    const std::string plain = "AQAAAAIAAAADAAAAAAAAAAEAAAAEAAAA";  // 1 2 3 0 1 4, uncompressed
    // One row is one way to break the map: edit changes a fresh BaseMap, message is the full text
    // expected, and name labels a failure. Positions are counted in two ways: data[2] is reported
    // as cell (2, 0), from 0, while data[1] is reported as "entry 2", from 1. The lambdas that
    // capture by reference use plain, which outlives this array.
    struct Case {
        const char* name;
        Edit edit;
        std::string message;
    } cases[] = {
        {"orientation", [](auto& m) { m["orientation"] = "isometric"; },
         "m.tmj: only orthogonal maps are supported, not isometric ones"},
        {"wrong type", [](auto& m) { m["width"] = "3"; },
         "m.tmj: \"width\" must be an integer, found a string"},
        {"no layers", [](auto& m) { m.erase("layers"); }, "m.tmj: \"layers\" is missing"},
        {"layer kind", [](auto& m) { m["layers"][0]["type"] = "hexlayer"; },
         "m.tmj: layer 'ground': unknown layer type 'hexlayer'"},
        {"gid of no tileset", [](auto& m) { m["layers"][0]["data"][2] = 99; },
         "m.tmj: layer 'ground': cell (2, 0): tile id 99 belongs to no tileset of the map"},
        {"object gid", [](auto& m) { m["layers"][1]["objects"][0]["gid"] = 7; },
         "m.tmj: layer 'things': object 1: tile id 7 belongs to no tileset of the map"},
        {"short data", [](auto& m) { m["layers"][0]["data"].erase(0); },
         "m.tmj: layer 'ground': \"data\" holds 5 tiles instead of 6"},
        {"not an id", [](auto& m) { m["layers"][0]["data"][1] = -2; },
         "m.tmj: layer 'ground': \"data\" entry 2 is not a tile id"},
        {"encoding", [](auto& m) { m["layers"][0]["encoding"] = "xml"; },
         "m.tmj: layer 'ground': unknown tile encoding 'xml' (expected csv or base64)"},
        {"bad base64", [](auto& m) { Base64Ground(m, "AQ*A"); },
         "m.tmj: layer 'ground': base64 data holds the character '*'"},
        {"base64 length", [](auto& m) { Base64Ground(m, "AQAAAA"); },
         "m.tmj: layer 'ground': base64 data has a bad length"},
        {"base64 size", [](auto& m) { Base64Ground(m, "AQAAAA=="); },
         "m.tmj: layer 'ground': the tile data holds 4 bytes instead of 24"},
        {"zlib corrupt", [&](auto& m) { Base64Ground(m, plain, "zlib"); },
         "m.tmj: layer 'ground': zlib data is corrupt or truncated"},
        {"gzip corrupt", [&](auto& m) { Base64Ground(m, plain, "gzip"); },
         "m.tmj: layer 'ground': gzip data is corrupt or truncated"},
        {"zstd", [](auto& m) { Base64Ground(m, "", "zstd"); },
         "m.tmj: layer 'ground': zstd compression is not supported; save the map with zlib, gzip or no "
         "compression"},
        {"xml tileset", [](auto& m) { m["tilesets"][0]["source"] = "tiles.tsx"; },
         "m.tmj: tileset 'tiles.tsx' is in XML; export it as JSON (.tsj)"},
        {"missing tileset", [](auto& m) { m["tilesets"][0]["source"] = "sub/gone.tsj"; },
         "m.tmj: tileset 'sub/gone.tsj': sub/gone.tsj: cannot open the file"},
        {"embedded image missing",
         [](auto& m) {
             // A braced list made up of pairs that each start with a string becomes a JSON object,
             // so this replaces the external tileset with an embedded one.
             m["tilesets"][0] = {{"firstgid", 1},  {"name", "x"},  {"tilewidth", 16},    {"tileheight", 16},
                                 {"tilecount", 4}, {"columns", 2}, {"image", "gone.png"}};
         },
         "m.tmj: tileset 'x': image 'gone.png' not found (looked for gone.png in the data folder)"},
        {"overlapping tilesets",
         [](auto& m) {
             // The first tileset covers ids 1 to 4. The same four tiles from 3 onwards would cover
             // 3 to 6, so 3 and 4 are claimed twice.
             m["tilesets"].push_back({{"firstgid", 3}, {"source", "tiles.tsj"}});
         },
         "m.tmj: tilesets 'terrain' and 'terrain' claim the same tile ids"},
        {"property value",
         [](auto& m) {
             // The extra pair of braces makes an array holding one object, the form in which Tiled
             // stores properties. With one pair fewer this would be a bare object.
             m["properties"] = {{{"name", "n"}, {"type", "int"}, {"value", "3"}}};
         },
         "m.tmj: property 'n': \"value\" must be an integer, found a string"},
        {"property type",
         [](auto& m) {
             m["properties"] = {{{"name", "n"}, {"type", "vector"}, {"value", 1}}};
         },
         "m.tmj: property 'n': unknown property type 'vector'"},
        {"property colour",
         [](auto& m) {
             m["layers"][0]["properties"] = {{{"name", "c"}, {"type", "color"}, {"value", "#12"}}};
         },
         "m.tmj: layer 'ground': property 'c': '#12' is not a colour \"#aarrggbb\" or \"#rrggbb\""},
        {"template", [](auto& m) { m["layers"][1]["objects"][0]["template"] = "chest.tx"; },
         "m.tmj: layer 'things': object 1: object templates are not supported; detach the object from its "
         "template"},
        {"object position", [](auto& m) { m["layers"][1]["objects"][0].erase("y"); },
         "m.tmj: layer 'things': object 1: \"y\" is missing"},
        // Numbers out of range: unsigned ones no longer wrap to negative ints.
        {"unsigned width", [](auto& m) { m["width"] = 18446744073709551615ull; },
         "m.tmj: \"width\" must be 0 to 4096, found 18446744073709551615"},
        {"huge tiles", [](auto& m) { m["tilewidth"] = 1 << 20; },
         "m.tmj: \"tilewidth\" must be 1 to 1024, found 1048576"},
        {"object far away", [](auto& m) { m["layers"][1]["objects"][0]["x"] = -1e308; },
         "m.tmj: layer 'things': object 1: \"x\" must be -1000000 to 1000000, found -1e+308"},
        {"int property too large",
         [](auto& m) {
             m["properties"] = {{{"name", "n"}, {"type", "int"}, {"value", 18446744073709551615ull}}};
         },
         "m.tmj: property 'n': 18446744073709551615 is too large for any field"},
        {"tileset columns",
         [](auto& m) {
             // The image is missing as well, yet the message is about the columns: the range check
             // has to come before the image lookup. 1 << 21 is 2097152.
             m["tilesets"][0] = {{"firstgid", 1},      {"name", "x"},    {"tilewidth", 16},
                                 {"tileheight", 16},   {"tilecount", 4}, {"columns", 1 << 21},
                                 {"image", "gone.png"}};
         },
         "m.tmj: tileset 'x': \"columns\" must be 0 to 1024, found 2097152"},
        {"groups nested too deep",
         [](auto& m) {
             // The innermost group. json::array() is spelled out because bare braces would not
             // give an empty array.
             nlohmann::json group = {{"type", "group"}, {"name", "g"}, {"layers", nlohmann::json::array()}};
             for (int i = 0; i < 40; ++i) {
                 // Each turn wraps the nest in one more group, so 40 turns make 41 levels, well
                 // past the limit of 32. Moving in both directions avoids copying the whole nest
                 // each time.
                 nlohmann::json outer = {
                     {"type", "group"}, {"name", "g"}, {"layers", nlohmann::json::array()}};
                 outer["layers"].push_back(std::move(group));
                 group = std::move(outer);
             }
             m["layers"].push_back(std::move(group));
         },
         [] {
             std::string message = "m.tmj: ";
             // Each level on the way down adds its own "layer 'g': " to the message. Groups 1 to
             // 32 are accepted and the 33rd is refused, which gives 33 prefixes although the nest
             // goes deeper.
             for (int i = 0; i < 33; ++i) message += "layer 'g': ";
             return message + "groups nest more than 32 levels deep";
         }()},
    };
    for (const Case& c : cases) {
        nlohmann::json map = BaseMap();
        c.edit(map);
        // "m.tmj" is just the name put in front of messages; the map itself comes from memory,
        // while tiles.tsj is looked up in kFixtures.
        EXPECT_EQ(ErrorOf([&] { rt::ParseTiledMap(map, kFixtures, "m.tmj"); }), c.message) << c.name;
    }
    // The unedited map must parse, which shows that the errors above come from the edits and not
    // from the base.
    EXPECT_NO_THROW(rt::ParseTiledMap(BaseMap(), kFixtures, "m.tmj"));
}

// A finite layer narrower or wider than its map would shift every row after the first; Tiled
// never writes one, so it can only come from a hand edit or a broken export.
TEST(TiledReaderTest, AFiniteLayerOfAnotherSizeThanItsMapIsRefused) {
    // Both sizes hold six cells, as 2 * 3 and 6 * 1, so a check on the number of tiles alone would
    // let them through. Read two wide, the list 1 2 3 0 1 4 would put tile 3 at the start of the
    // second row instead of the end of the first.
    struct Case {
        int width, height;
        std::string message;
    } const cases[] = {
        {2, 3, "m.tmj: layer 'ground': a size of 2 x 3 does not match the map's 3 x 2"},
        {6, 1, "m.tmj: layer 'ground': a size of 6 x 1 does not match the map's 3 x 2"},
    };
    for (const Case& c : cases) {
        nlohmann::json map = BaseMap();
        map["layers"][0]["width"] = c.width;  // the six tiles still fill the layer
        map["layers"][0]["height"] = c.height;
        EXPECT_EQ(ErrorOf([&] { rt::ParseTiledMap(map, kFixtures, "m.tmj"); }), c.message);
    }
}

}  // namespace
