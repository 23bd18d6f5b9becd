// SPDX-License-Identifier: MIT
// libFuzzer target for the Tiled reader and builder. An input is one file, read both as a tileset
// (cut into library tiles through the palette-checked pictures, as the game loads its tilesets) and
// as a map, which may use the game's own tilesets beside it; a map that reads is built into tile maps
// and scene objects with every component of the game registered, as the world's maps are.
#include <cstdint>

#include "fuzz_support.h"
#include "game/game_components.h"
#include "runtime/assets/assets.h"
#include "runtime/scene/component_registry.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_loader.h"
#include "runtime/tiled/tiled_builder.h"
#include "runtime/tiled/tiled_reader.h"
#include "runtime/tiled/tiled_tiles.h"
#include "runtime/tilemap/tile_library.h"
#include "runtime/tilemap/tilemap.h"

namespace {
const char* const kFile = "maps/fuzz_tiled.tmj";

struct Setup {
    Setup() : assets(fuzz::ScratchDataDir(), fuzz::GamePalette()) {
        rt::RegisterRuntimeComponents(registry);
        RegisterGameComponents(registry);
    }
    rt::ComponentRegistry registry;
    rt::Assets assets;
};

void BuildMap(Setup& setup, rt::TileLibrary& tiles, const rt::TiledMap& map) {
    rt::Scene scene;
    rt::SceneObject& root = scene.Root();
    auto& ground = root.AddChild("Ground").AddComponent<rt::Tilemap>();
    auto& regions = root.AddChild("Regions").AddComponent<rt::Tilemap>();
    rt::SceneObject& objects = root.AddChild("Objects");
    rt::TiledBuildPlan plan;
    plan.top = map.height - 1;
    plan.tiles = {{"ground", &ground, 0, true}, {"regions", &regions, 0, true}};
    for (const rt::TiledLayer& layer : map.layers)
        if (layer.kind == rt::TiledLayerKind::Objects)
            plan.objects.push_back({layer.name, &objects.AddChild(layer.name), true});
    rt::SceneLoader loader(setup.registry, &setup.assets, nullptr, &tiles);
    rt::TiledMapBuilder(setup.registry, tiles, setup.assets).Build(map, plan, loader);
    loader.Finish();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup setup;
    fuzz::WriteFile(setup.assets.DataDir() + "/" + kFile, data, size);
    rt::TileLibrary tiles;
    std::string error;
    rt::LoadTiledTileset(tiles, setup.assets, kFile, &error);
    try {
        const rt::TiledMap map = rt::ReadTiledMap(setup.assets.DataDir(), kFile);
        BuildMap(setup, tiles, map);
    } catch (const rt::TiledError&) {
        // The game reports these as problems of the map: a clean answer to a bad file.
    }
    return 0;
}
