// SPDX-License-Identifier: MIT
#include "game/world/world_loading.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/areas/area_damage.h"
#include "game/game_components.h"
#include "game/world/map.h"
#include "game/world/tiled_map_source.h"
#include "runtime/assets/assets.h"
#include "runtime/graphics/png_io.h"
#include "runtime/scene/component_registry.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_loader.h"
#include "runtime/tilemap/tile.h"
#include "runtime/tilemap/tile_library.h"
#include "runtime/triggers/trigger_area.h"

namespace {

// The process id keeps test processes that run at the same time out of each other's files. The
// name is the same on every call within one process, so the asset root and the folder filled by
// SetUp agree.
std::filesystem::path Folder() {
    return std::filesystem::temp_directory_path() / ("quorvik_world_" + std::to_string(::getpid()));
}

// A data folder of its own: a two-tile tileset and a 3 x 2 map with one damaging area at its top middle.
class WorldLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = Folder();
        std::filesystem::create_directories(dir / "maps");
        std::filesystem::create_directories(dir / "art");
        std::string error;
        // 32 x 16 pixels make exactly two tiles of 16 x 16. If the image can't be written, the
        // assertion ends the set-up here and prints the reason.
        ASSERT_TRUE(rt::SavePng(rt::Image(32, 16, {0, 0, 0, 255}), (dir / "art/tiny.png").string(), &error))
            << error;
        // The image path is relative to the tileset's own folder, so it climbs out of maps first.
        // Tile ids count from 0, and the name property is what the library is later asked for.
        Write("maps/tiny.tsj", R"({"type": "tileset", "name": "tiny", "tilewidth": 16, "tileheight": 16,
            "tilecount": 2, "columns": 2, "image": "../art/tiny.png", "imagewidth": 32, "imageheight": 16,
            "tiles": [{"id": 0, "properties": [{"name": "name", "type": "string", "value": "floor"}]},
                      {"id": 1, "properties": [{"name": "name", "type": "string", "value": "rock"}]}]})");
        // With firstgid 1, cell value 1 is tile 0 (floor), 2 is tile 1 (rock) and 0 is an empty
        // cell. Rows run from the top, so the data reads floor, rock, floor above rock, floor,
        // empty. The object's type lists two components separated by a comma, and its pixel box
        // covers column 1 of the top row.
        Write("maps/tiny.tmj", R"({"type": "map", "orientation": "orthogonal", "width": 3, "height": 2,
            "tilewidth": 16, "tileheight": 16, "infinite": false,
            "tilesets": [{"firstgid": 1, "source": "tiny.tsj"}],
            "layers": [
              {"id": 1, "name": "ground", "type": "tilelayer", "width": 3, "height": 2, "data": [1, 2, 1, 2, 1, 0]},
              {"id": 2, "name": "areas", "type": "objectgroup", "objects": [
                {"id": 1, "name": "Swampy", "type": "AreaDamage,TriggerArea", "x": 16, "y": 0, "width": 16,
                 "height": 16, "properties": [{"name": "damage", "type": "int", "value": 4}]}]}]})");
        // Both sets are needed: the area object names one component of the game and one of the
        // runtime.
        rt::RegisterRuntimeComponents(registry);
        RegisterGameComponents(registry);
        ground = &scene.Root().AddChild("Ground").AddComponent<rt::Tilemap>();
        places = &scene.Root().AddChild("Places");
        auto& mapObject = scene.Root().AddChild("Tiny");
        auto& map = mapObject.AddComponent<Map>();
        map.topLeft = &mapObject.AddChild("TopLeft");
        // The markers enclose 13 - 10 = 3 columns and 5 - 3 = 2 rows, matching the map file.
        // Starting at (10, 5) instead of the origin shows that the tiles are shifted by the
        // marker.
        map.topLeft->localPosition = {10, 5, 0};
        map.bottomRight = &mapObject.AddChild("BottomRight");
        map.bottomRight->localPosition = {13, 3, 0};
        source = &mapObject.AddComponent<TiledMapSource>();
        source->file = "maps/tiny.tmj";
        source->groundTilemap = ground;
        source->objectParent = places;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    // Loads the tilesets before the maps, because building a map looks its tiles up in the
    // library. The result joins the problems of both steps, tilesets first; an empty list means
    // that everything loaded.
    std::vector<std::string> Load() {
        auto problems = LoadWorldTilesets(tiles, assets);
        rt::SceneLoader loader(registry, &assets, nullptr, &tiles);
        auto built = BuildWorldMaps(scene, registry, tiles, assets, loader);
        problems.insert(problems.end(), built.begin(), built.end());
        return problems;
    }
    // An empty cell gives an empty string, so a test can compare names without checking for null.
    std::string Name(int x, int y) const {
        const rt::Tile* tile = ground->GetTile({x, y, 0});
        return tile ? tile->name : "";
    }

    std::filesystem::path dir;
    rt::ComponentRegistry registry;
    // Takes the address of the registry, which is therefore declared, and so constructed, first.
    rt::Scene scene{rt::SceneServices{nullptr, nullptr, nullptr, &registry, nullptr}};
    rt::TileLibrary tiles;
    // Calls Folder() and not dir, because member initialisers run before SetUp has given dir its
    // value.
    rt::Assets assets{Folder().string()};
    rt::Tilemap* ground = nullptr;
    rt::SceneObject* places = nullptr;
    TiledMapSource* source = nullptr;
};

TEST_F(WorldLoadingTest, PaintsTheGroundBelowTheTopLeftMarkerAndBuildsTheAreas) {
    ASSERT_EQ(Load(), std::vector<std::string>{});
    ASSERT_NE(tiles.Find("floor"), nullptr);
    EXPECT_EQ(Name(10, 4), "floor");  // the map's top row lies just below the marker
    EXPECT_EQ(Name(11, 4), "rock");
    EXPECT_EQ(Name(10, 3), "rock");
    // The sixth value in the map data is 0, so this cell stays unpainted; hence 5 tiles from 6
    // cells.
    EXPECT_EQ(Name(12, 3), "");
    EXPECT_EQ(ground->TileCount(), 5u);
    // The object layer's name becomes a level of its own between the chosen parent and the area.
    rt::SceneObject* swampy = scene.Find("/Places/areas/Swampy");
    ASSERT_NE(swampy, nullptr);
    ASSERT_NE(swampy->GetComponent<AreaDamage>(), nullptr);
    EXPECT_EQ(swampy->GetComponent<AreaDamage>()->damage, 4);
    // The box spans pixels 16 to 32 across and 0 to 16 down, so its centre is 1.5 cells right of
    // and 0.5 below the top left: 10 + 1.5 = 11.5 and 5 - 0.5 = 4.5.
    EXPECT_EQ(swampy->WorldPosition(), (rt::Vec3{11.5f, 4.5f, 0}));
    EXPECT_EQ(swampy->GetComponent<rt::TriggerArea>()->size, (rt::Vec2{1, 1}));
}

TEST_F(WorldLoadingTest, MarkersThatDisagreeWithTheMapAndMissingFilesAreReported) {
    // Moves the right edge from 13 to 14, so the markers enclose four columns while the file still
    // has three.
    source->Object().GetComponent<Map>()->bottomRight->localPosition = {14, 3, 0};
    auto problems = Load();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(
        problems[0].find("maps/tiny.tmj: the map is 3 x 2 cells, but the markers of /Tiny enclose 4 x 2"),
        std::string::npos)
        << problems[0];
    // The tilesets are already in the library from Load, so only the map step is repeated. The
    // markers are still one column too wide, yet a single problem is expected: a map that can't be
    // read is not compared with them.
    source->file = "maps/missing.tmj";
    rt::SceneLoader loader(registry, &assets, nullptr, &tiles);
    problems = BuildWorldMaps(scene, registry, tiles, assets, loader);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("maps/missing.tmj"), std::string::npos) << problems[0];
}

}  // namespace
