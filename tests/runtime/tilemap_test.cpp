// SPDX-License-Identifier: MIT
#include "runtime/tilemap/tilemap.h"

#include <gtest/gtest.h>

#include "runtime/scene/component_registry.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_loader.h"
#include "runtime/tilemap/tile_fields.h"
#include "runtime/tilemap/tile_library.h"

namespace {

// Checks the tile map, the library that finds tiles by name, and the loading of tile references
// from scene data. MakeSet numbers tiles by their position in the list, so "world/#2" means the
// third name given, and an empty name makes a tile that is reached by number. Sets are moved into
// a TileLibrary, which hands out pointers to its tiles; the map tests skip the library and place
// two local tiles directly. Tiles are compared by address throughout, so a copy of a tile would
// not count as the same one.
rt::TileSet MakeSet(const std::string& name, std::vector<std::string> tileNames) {
    rt::TileSet set{name, name + ".tsj", {}};
    for (size_t i = 0; i < tileNames.size(); ++i) {
        auto tile = std::make_unique<rt::Tile>();
        tile->name = tileNames[i];
        tile->tileset = name;
        tile->id = static_cast<int>(i);
        set.tiles.push_back(std::move(tile));
    }
    return set;
}

// Each test gets a new fixture and so starts with an empty map. scene must stay declared before
// map, since members are initialised in that order and map refers to a component living inside the
// scene.
class TilemapTest : public ::testing::Test {
protected:
    rt::Scene scene;
    rt::Tilemap& map = scene.Root().AddChild("Grid").AddComponent<rt::Tilemap>();
    rt::Tile a{"a"}, b{"b"};
};

TEST_F(TilemapTest, ConvertsBetweenPointsAndCellsWithNegativeCellsAndEdges) {
    // x and y are rounded down, not towards zero: -0.5 gives cell -1 and -200.5 gives -201. A
    // point on an edge belongs to the cell that starts there, so y = 1 is cell 1. The layer goes
    // to the nearest number instead, as -0.4 gives 0 where rounding down would give -1.
    struct Case {
        rt::Vec3 point;
        rt::Cell cell;
    } cases[] = {
        {{0.5f, 0.5f, 0}, {0, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}},
        {{0.999f, 1, 0}, {0, 1, 0}},
        {{-0.5f, -0.5f, 0}, {-1, -1, 0}},
        {{-1, -1, 0}, {-1, -1, 0}},
        {{-1.001f, 2.5f, 0}, {-2, 2, 0}},
        {{300.5f, -200.5f, 0}, {300, -201, 0}},
        {{0.5f, 0.5f, 2.2f}, {0, 0, 2}},
        {{0.5f, 0.5f, -0.4f}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(map.WorldToCell(c.point), c.cell) << c.point.x << ", " << c.point.y;
        // CellToWorld returns the middle of the cell, half a unit from its edges, so converting
        // back lands in the same cell. The layer gets no such half: {-3, 4, 1} becomes (-2.5, 4.5,
        // 1).
        EXPECT_EQ(map.WorldToCell(map.CellToWorld(c.cell)), c.cell);
    }
    EXPECT_EQ(map.CellToWorld({-3, 4, 1}), (rt::Vec3{-2.5f, 4.5f, 1}));
}

TEST_F(TilemapTest, ConversionsFollowTheMapsObject) {
    map.Object().localPosition = {10, -5, 0};
    map.Object().localScale = {2, 2, 1};
    // Position comes off first, then scale: (10.5 - 10) / 2 = 0.25 is cell 0, and (-5.5 + 5) / 2 =
    // -0.25 is cell -1. Going back, the middle of cell 1 is 1.5 * 2 + 10 = 13.
    EXPECT_EQ(map.WorldToCell({10.5f, -5.5f, 0}), (rt::Cell{0, -1, 0}));
    EXPECT_EQ(map.WorldToCell({13.9f, -1.1f, 0}), (rt::Cell{1, 1, 0}));
    EXPECT_EQ(map.CellToWorld({1, 1, 0}), (rt::Vec3{13, -2, 0}));
}

TEST_F(TilemapTest, SetsGetsAndClearsAcrossChunkBordersAndLayers) {
    // The cells lie on both sides of multiples of 16 and of zero, where an error in splitting
    // negative coordinates would show. The last one repeats the first on another layer.
    const rt::Cell cells[] = {{15, 15, 0}, {16, 15, 0}, {-1, 0, 0}, {0, -1, 0}, {-16, -17, 0}, {15, 15, 1}};
    for (const rt::Cell& c : cells) map.SetTile(c, &a);
    map.SetTile({16, 15, 0}, &b);  // replacing keeps the count
    EXPECT_EQ(map.TileCount(), 6u);
    EXPECT_EQ(map.GetTile({16, 15, 0}), &b);
    EXPECT_EQ(map.GetTile({-1, 0, 0}), &a);
    EXPECT_FALSE(map.HasTile({-1, -1, 0}));
    EXPECT_FALSE(map.HasTile({15, 15, 2}));
    EXPECT_EQ(map.Layers(), (std::vector<int>{0, 1}));
    for (const rt::Cell& c : cells) map.SetTile(c, nullptr);
    map.SetTile({99, 99, 0}, nullptr);  // clearing nothing is harmless
    EXPECT_EQ(map.TileCount(), 0u);
    EXPECT_TRUE(map.Layers().empty());
    EXPECT_TRUE(map.Bounds().empty);
}

TEST_F(TilemapTest, BoundsGrowWithTilesAndShrinkWhenTheEdgeIsCleared) {
    EXPECT_TRUE(map.Bounds().empty);
    map.SetTile({2, 3, 0}, &a);
    map.SetTile({-40, 7, 1}, &a);
    map.SetTile({5, -2, 0}, &b);
    // The box takes each axis separately, so no tile need stand in its corners: min has x from one
    // tile and y from another. Both ends are included, hence a width of 5 - (-40) + 1 = 46. This
    // is a copy, so it is fetched again after the clearing below.
    rt::CellBounds bounds = map.Bounds();
    EXPECT_EQ(bounds.min, (rt::Cell{-40, -2, 0}));
    EXPECT_EQ(bounds.max, (rt::Cell{5, 7, 1}));
    EXPECT_EQ(bounds.Width(), 46);
    map.SetTile({-40, 7, 1}, nullptr);
    bounds = map.Bounds();
    EXPECT_EQ(bounds.min, (rt::Cell{2, -2, 0}));
    EXPECT_EQ(bounds.max, (rt::Cell{5, 3, 0}));
    EXPECT_TRUE(bounds.Contains({3, 0, 0}));
    EXPECT_FALSE(bounds.Contains({3, 0, 1}));
}

TEST_F(TilemapTest, ForEachTileVisitsOnlyTheRangeAndLayerAsked) {
    for (int x = -20; x <= 20; ++x) map.SetTile({x, x, 0}, &a);
    map.SetTile({0, 0, 1}, &b);
    std::vector<int> seen;
    // The arguments are the layer, the lowest x and y, then the highest x and y, ends included. On
    // the diagonal that leaves -17 to 16, which is 34 cells, and the tile on layer 1 is skipped.
    map.ForEachTile(0, -17, -18, 16, 16, [&](const rt::Cell& c, const rt::Tile* t) {
        EXPECT_EQ(t, &a);
        seen.push_back(c.x);
    });
    ASSERT_EQ(seen.size(), 34u);
    EXPECT_EQ(seen.front(), -17);
    EXPECT_EQ(seen.back(), 16);
}

TEST(TileLibraryTest, FindsTilesByNameQualifiedNameAndNumber) {
    rt::TileLibrary library;
    std::string error;
    ASSERT_TRUE(library.Add(MakeSet("world", {"grass", "sea", ""}), &error)) << error;
    ASSERT_TRUE(library.Add(MakeSet("dungeon", {"floor", "sea"}), &error)) << error;
    EXPECT_EQ(library.Find("grass")->id, 0);
    EXPECT_EQ(library.Find("dungeon/sea")->tileset, "dungeon");
    EXPECT_EQ(library.Find("world/#2")->QualifiedName(), "world/#2");
    struct Bad {
        const char* name;
        const char* message;
    } bad[] = {{"sea", "the tile name 'sea' is used by several tilesets; write \"world/sea\""},
               {"lava", "no tile named 'lava'"},
               {"cave/floor", "no tileset named 'cave'"},
               {"world/#9", "tileset 'world' has no tile '#9'"},
               {"world/#x", "tileset 'world' has no tile '#x'"}};
    for (const Bad& b : bad) {
        EXPECT_EQ(library.Find(b.name, &error), nullptr);
        EXPECT_EQ(error, b.message);
    }
}

TEST(TileLibraryTest, RefusesTakenNamesAndTwinTiles) {
    rt::TileLibrary library;
    std::string error;
    ASSERT_TRUE(library.Add(MakeSet("world", {"grass"}), &error));
    // Its tile has a name not used before, so the refusal can only be about the name of the set.
    EXPECT_FALSE(library.Add(MakeSet("world", {"x"}), &error));
    EXPECT_EQ(error, "world.tsj: a tileset named 'world' is already loaded from world.tsj");
    EXPECT_FALSE(library.Add(MakeSet("twins", {"x", "x"}), &error));
    EXPECT_EQ(error, "twins.tsj: two tiles are named 'x'");
    // A refused set leaves nothing behind in the library.
    EXPECT_EQ(library.Tilesets().size(), 1u);
}

class TileUser : public rt::Component {
public:
    const rt::Tile* tile = nullptr;
    std::vector<const rt::Tile*> tiles;
    // The strings are the keys used in the scene data below, and they also appear in the error
    // messages.
    static void Describe(rt::FieldSet<TileUser>& f) {
        f.Add("tile", &TileUser::tile).Add("tiles", &TileUser::tiles);
    }
};

TEST(TileFieldTest, SceneDataNamesTilesAndMistakesAreReported) {
    rt::TileLibrary library;
    std::string error;
    ASSERT_TRUE(library.Add(MakeSet("world", {"grass", "sea"}), &error));
    rt::ComponentRegistry registry;
    registry.Register<TileUser>("TileUser");
    rt::Scene scene;
    rt::SceneLoader loader(registry, nullptr, nullptr, &library);
    loader.LoadJson(scene.Root(), nlohmann::json::parse(R"({"objects": [
        {"name": "Good",
         "components": [{"type": "TileUser", "tile": "sea", "tiles": ["grass", "world/sea"]}]},
        {"name": "Bad", "components": [{"type": "TileUser", "tile": 3, "tiles": ["lava", null]}]}]})"),
                    "t.json");
    // Mistakes are collected rather than thrown, so the object Good still gets its tiles although
    // Bad has three errors. List entries are counted from 0 in the messages, which makes the null
    // entry 1.
    const auto errors = loader.Finish();
    auto* good = scene.Find("/Good")->GetComponent<TileUser>();
    EXPECT_EQ(good->tile, library.Find("sea"));
    EXPECT_EQ(good->tiles, (std::vector<const rt::Tile*>{library.Find("grass"), library.Find("sea")}));
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "t.json: /Bad: TileUser.tile: expected the name of a tile, found an integer",
                  "t.json: /Bad: TileUser.tiles: no tile named 'lava'",
                  "t.json: /Bad: TileUser.tiles: entry 1 is null: a list of references has no gaps"}));
}

}  // namespace
