// SPDX-License-Identifier: MIT
// libFuzzer target for the scene loader, with every component of the runtime and the game registered
// as the game registers them. An input is one scene file. What loads without a problem is then
// created and started as the game starts its scene, and runs a frame; that part happens in a child
// process, since started components publish class-wide state that would outlive the scene.
#include <cstdint>

#include "fuzz_support.h"
#include "game/game_components.h"
#include "game/world/world_loading.h"
#include "runtime/assets/assets.h"
#include "runtime/audio/audio_system.h"
#include "runtime/core/errors.h"
#include "runtime/scene/component_registry.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_loader.h"
#include "runtime/storage/persistent_files.h"
#include "runtime/storage/preferences.h"
#include "runtime/tilemap/tile_library.h"

namespace {
struct World {
    World()
        : assets(fuzz::DataDir(), fuzz::GamePalette()), files(fuzz::ScratchDataDir()), preferences(nullptr) {
        rt::RegisterRuntimeComponents(registry);
        RegisterGameComponents(registry);
        audio.Library().Load(fuzz::DataDir() + "/audio");
        // Tunes render on threads of their own, which the forked children would not have.
        for (const std::string& name : audio.Library().Names()) audio.Library().Find(name)->Wait();
        fuzz::Require(LoadWorldTilesets(tiles, assets).empty(), "the game's tilesets do not load");
    }
    rt::ComponentRegistry registry;
    rt::Assets assets;
    rt::AudioSystem audio;
    rt::TileLibrary tiles;
    rt::PersistentFiles files;
    rt::Preferences preferences;
};

void StartScene(rt::Scene& scene) {
    try {
        scene.Activate(scene.Root());
        scene.Start();
        scene.Tick(1.0f / 60.0f);
    } catch (const rt::AuthoringError&) {
        // The game reports these and does not start: a clean answer to bad data.
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    static const std::string file = "fuzz_scene.json";
    fuzz::WriteFile(fuzz::ScratchDataDir() + "/" + file, data, size);
    rt::SceneServices services{&world.assets,   &world.preferences, &world.files,
                               &world.registry, &world.audio,       &world.tiles};
    rt::Scene scene(services);
    rt::SceneLoader loader(world.registry, &world.assets, &world.audio.Library(), &world.tiles);
    loader.LoadFile(scene.Root(), fuzz::ScratchDataDir(), file);
    if (loader.Finish().empty()) fuzz::InChild([&] { StartScene(scene); }, 20);
    return 0;
}
