// SPDX-License-Identifier: MIT
#include "runtime/tiled/tiled_builder.h"

#include <gtest/gtest.h>

#include "runtime/assets/asset_fields.h"
#include "runtime/assets/assets.h"
#include "runtime/scene/component_registry.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_loader.h"
#include "runtime/tiled/tiled_reader.h"
#include "runtime/tiled/tiled_tiles.h"
#include "runtime/tilemap/tile_library.h"
#include "runtime/tilemap/tilemap.h"
#include "runtime/triggers/trigger_area.h"

namespace {

// Checks that maps made in Tiled are turned into painted tilemaps and scene objects. A map is read
// from a fixture or parsed from inline JSON, and a plan gives the origin and says which layers go
// to which tilemap or parent object. Build passes both to the builder along with a SceneLoader,
// then finishes the loader and joins the two lists of problems. Tiles and tilesets collect in the
// fixture's library, which is shared by successive builds in one test.
const std::string kFixtures = QUORVIK_SOURCE_DIR "/tests/runtime/fixtures/tiled";

// Stands in for a game component, with one field of each kind that map properties are converted
// to.
class Probe : public rt::Component {
public:
    int count = 0;
    float scale = 0;
    bool open = false;
    std::string words;
    rt::Color tint;
    rt::SpriteRef picture;
    // Set by the loader from an object reference in the map; null means that it was not resolved.
    rt::SceneObject* partner = nullptr;
    rt::Vec2 offset;
    // These strings are the property names a map has to use, and they appear in the loader's
    // messages.
    static void Describe(rt::FieldSet<Probe>& f) {
        f.Add("count", &Probe::count)
            .Add("scale", &Probe::scale)
            .Add("open", &Probe::open)
            .Add("words", &Probe::words)
            .Add("tint", &Probe::tint)
            .Add("picture", &Probe::picture)
            .Add("partner", &Probe::partner)
            .Add("offset", &Probe::offset);
    }
};

class TiledBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::RegisterRuntimeComponents(registry);
        // The name under which maps ask for this component as an object's class.
        registry.Register<Probe>("Probe");
        auto& world = scene.Root().AddChild("World");
        ground = &world.AddChild("Ground").AddComponent<rt::Tilemap>();
        regions = &world.AddChild("Regions").AddComponent<rt::Tilemap>();
        things = &world.AddChild("Things");
    }
    // Builder problems first, then the loader's.
    std::vector<std::string> Build(const rt::TiledMap& map, const rt::TiledBuildPlan& plan) {
        // Each build has a loader of its own, while the library and scene carry over from one
        // build to the next.
        rt::SceneLoader loader(registry, &assets, nullptr, &library);
        auto errors = builder.Build(map, plan, loader);
        // Finish comes after the builder has handed over its objects, since an object may refer to
        // one that is built later.
        for (auto& e : loader.Finish()) errors.push_back(e);
        return errors;
    }
    const rt::Tile* Named(const std::string& name) { return library.Find(name); }

    // Members are constructed in this order, so the registry, assets and library must stand before
    // the builder made from them.
    rt::ComponentRegistry registry;
    rt::Assets assets{kFixtures};
    rt::TileLibrary library;
    rt::TiledMapBuilder builder{registry, library, assets};
    rt::Scene scene;
    // These three point into the scene and are filled in by SetUp.
    rt::Tilemap* ground = nullptr;
    rt::Tilemap* regions = nullptr;
    rt::SceneObject* things = nullptr;
};

TEST_F(TiledBuilderTest, PaintsTileLayersWithTheTopRowHighest) {
    const auto errors = Build(rt::ReadTiledMap(kFixtures, "csv.tmj"), {10, 5, {{"ground", ground}}, {}});
    // The message is evaluated only on failure, so front() is not called on an empty list.
    ASSERT_TRUE(errors.empty()) << errors.front();
    // The plan's origin (10, 5) is the cell of the map's top left tile. Rows run down in Tiled and
    // up here, so the second row lies at y 4.
    EXPECT_EQ(ground->GetTile({10, 5, 0}), Named("grass"));
    EXPECT_EQ(ground->GetTile({11, 5, 0}), Named("water"));
    EXPECT_EQ(ground->GetTile({12, 5, 0}), Named("sand"));  // flipped in Tiled, the same tile here
    EXPECT_FALSE(ground->HasTile({10, 4, 0}));
    EXPECT_EQ(ground->GetTile({11, 4, 0}), Named("extra/#0"));
    EXPECT_EQ(ground->GetTile({12, 4, 0}), Named("terrain/#3"));
    // Three tiles in the upper row and two in the lower: the empty cell adds nothing and nothing
    // was painted elsewhere.
    EXPECT_EQ(ground->TileCount(), 5u);
    EXPECT_EQ(Named("terrain/#3")->animation.size(), 2u);
    EXPECT_EQ(Named("water")->sprite->rect, (rt::IntRect{16, 0, 16, 16}));
    // An embedded tileset has no file of its own, so it is known by the map's file and its name.
    EXPECT_EQ(library.FindTileset("extra")->file, "csv.tmj#extra");
}

TEST_F(TiledBuilderTest, SharesExternalTilesetsAndRefusesATwinEmbeddedOne) {
    ASSERT_TRUE(Build(rt::ReadTiledMap(kFixtures, "csv.tmj"), {0, 0, {{"ground", ground}}, {}}).empty());
    // The origin is moved to row 9, so the tile found there cannot be one the first build painted.
    const auto errors = Build(rt::ReadTiledMap(kFixtures, "zlib.tmj"), {0, 9, {{"ground", ground}}, {}});
    // The embedded tileset belongs to another map and so has another identity, though its name is
    // the same. Accepting it would make names such as "extra/#0" ambiguous.
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "zlib.tmj: zlib.tmj#extra: a tileset named 'extra' is already loaded from csv.tmj#extra"}));
    EXPECT_EQ(ground->GetTile({0, 9, 0}), Named("grass"));  // the shared tileset still paints
    // Just the two from the first build: the shared one is not loaded again and the refused one is
    // not kept.
    EXPECT_EQ(library.Tilesets().size(), 2u);
}

TEST_F(TiledBuilderTest, PaintsInfiniteChunksAndLayersFromGroups) {
    const auto errors = Build(rt::ReadTiledMap(kFixtures, "infinite.tmj"),
                              {0, 0, {{"ground", ground}, {"regions", regions, 2}}, {}});
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Chunks may start at negative positions. With the origin at 0 the row is negated, so row -2
    // in Tiled becomes y 2.
    EXPECT_EQ(ground->GetTile({-2, 2, 0}), Named("grass"));
    EXPECT_EQ(ground->GetTile({-1, 1, 0}), Named("water"));
    EXPECT_EQ(ground->GetTile({1, 0, 0}), Named("sand"));
    EXPECT_EQ(ground->GetTile({1, -1, 0}), Named("terrain/#3"));
    EXPECT_EQ(ground->TileCount(), 5u);
    EXPECT_EQ(regions->GetTile({16, 16, 2}), Named("water"));
}

TEST_F(TiledBuilderTest, TurnsObjectsIntoSceneObjectsThroughTheLoader) {
    const auto errors =
        Build(rt::ReadTiledMap(kFixtures, "objects.tmj"), {0, 2, {{"ground", ground}}, {{"things", things}}});
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* chest = scene.Find("/World/Things/Chest");
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->localPosition, (rt::Vec3{1.5f, 2.5f, 0}));
    const Probe* probe = chest->GetComponent<Probe>();
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->count, 7);
    EXPECT_EQ(probe->scale, 1.5f);
    EXPECT_TRUE(probe->open);
    EXPECT_EQ(probe->words, "gold");
    EXPECT_EQ(probe->tint, (rt::Color{1, 0, 0, 128 / 255.0f}));
    // Asserted because the line after it follows the pointer.
    ASSERT_TRUE(probe->picture);
    EXPECT_EQ(probe->picture->source, "tiles.png");
    auto* second = scene.Find("/World/Things/Probe 2");
    ASSERT_TRUE(second);
    EXPECT_EQ(probe->partner, second);
    // An inactive object can still be found by its path and still serves as the target of a
    // reference.
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_EQ(second->localPosition, (rt::Vec3{1, 0.5f, 0}));
    const auto* area = second->GetComponent<rt::TriggerArea>();
    ASSERT_TRUE(area);
    EXPECT_EQ(area->size, (rt::Vec2{2, 1}));  // from the rectangle
    EXPECT_EQ(area->offset, (rt::Vec2{0.5f, 0}));
    EXPECT_EQ(scene.Find("/World/Things/Start")->localPosition, (rt::Vec3{2.5f, 2.5f, 0}));
    // An object without a class becomes a bare scene object that marks a place.
    EXPECT_TRUE(scene.Find("/World/Things/Start")->Components().empty());
    EXPECT_EQ(scene.Find("/World/Things/Boat")->localPosition, (rt::Vec3{3.5f, 0.5f, 0}));
    EXPECT_EQ(scene.Find("/World/Things/Path")->localPosition, (rt::Vec3{0.5f, 2.5f, 0}));
    EXPECT_EQ(ground->GetTile({0, 2, 0}), Named("grass"));
    EXPECT_EQ(ground->GetTile({3, 0, 0}), Named("sand"));
}

TEST_F(TiledBuilderTest, MistakesInTiledContentAreReportedLikeSceneDataMistakes) {
    const rt::TiledMap map = rt::ParseTiledMap(nlohmann::json::parse(R"({"orientation": "orthogonal",
        "width": 1, "height": 1, "tilewidth": 16, "tileheight": 16,
        "layers": [{"type": "objectgroup", "name": "things", "objects": [
            {"id": 1, "type": "Probe", "x": 0, "y": 0,
             "properties": [{"name": "count", "type": "string", "value": "many"}]},
            {"id": 2, "type": "Nope", "x": 0, "y": 0},
            {"id": 3, "x": 0, "y": 0, "properties": [{"name": "a", "type": "int", "value": 1}]},
            {"id": 4, "type": "Probe", "x": 0, "y": 0,
             "properties": [{"name": "Other.x", "type": "int", "value": 1}]},
            {"id": 5, "type": "Probe", "x": 0, "y": 0,
             "properties": [{"name": "partner", "type": "object", "value": 42}]},
            {"id": 6, "type": "Probe", "x": 0, "y": 0,
             "properties": [{"name": "offset", "type": "string", "value": "[1,"}]}
        ]}]})"),
                                               kFixtures, "m.tmj");
    rt::TiledBuildPlan plan;
    // The true marks a layer that may be absent, which is why "gone" causes no message. It does
    // not excuse a layer of the wrong type: "things" exists but holds objects, so it is still
    // reported.
    plan.tiles = {{"regions", regions}, {"things", ground, 0, true}, {"gone", ground, 0, true}};
    plan.objects = {{"things", things}};
    const auto errors = Build(map, plan);
    // Layers are checked first, then the objects as the builder converts them. Objects 1 and 2 are
    // well formed as Tiled data and fail only in the loader, so their messages come last. Unnamed
    // objects are called by class and id, as in "Probe 1".
    EXPECT_EQ(
        errors,
        (std::vector<std::string>{
            "m.tmj: the map has no layer 'regions'",
            "m.tmj: layer 'things' is not a tile layer",
            "m.tmj: layer 'things': object 3: property 'a' needs a class naming the component it sets",
            "m.tmj: layer 'things': object 4: property 'Other.x' names 'Other', which is not in the class",
            "m.tmj: layer 'things': object 5: property 'partner' refers to object 42, which is not built "
            "from this map's chosen object layers",
            "m.tmj: layer 'things': object 6: property 'offset': '[1,' is not valid JSON",
            "m.tmj: /World/Things/Probe 1: Probe.count: expected an integer, found a string",
            "m.tmj: /World/Things/Nope 2: unknown component type \"Nope\"",
        }));
}

TEST_F(TiledBuilderTest, TilesetPicturesGoThroughThePaletteCheck) {
    // The palette holds nothing but white, so the picture is bound to contain a colour outside it.
    rt::Assets strict(kFixtures, rt::Palette({{255, 255, 255, 255}}));
    std::string error;
    EXPECT_FALSE(rt::LoadTiledTileset(library, strict, "tiles.tsj", &error));
    // Finding the text at position 0 means the message starts with it, which leaves the details
    // that follow free.
    EXPECT_EQ(error.rfind("tiles.tsj: tileset 'terrain': tile 0: picture 'tiles.png' leaves the palette", 0),
              0u)
        << error;
    // Uses the assets without a palette, so the missing image is the sole reason to fail.
    EXPECT_FALSE(rt::LoadTiledTileset(library, assets, "missing_image.tsj", &error));
    EXPECT_EQ(error.rfind("missing_image.tsj: tileset 'lost': image 'nowhere.png' not found", 0), 0u)
        << error;
    // Neither failed load may leave a half-built tileset behind, or its name would count as taken.
    EXPECT_TRUE(library.Tilesets().empty());
}

}  // namespace
