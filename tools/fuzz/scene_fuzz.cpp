// SPDX-License-Identifier: MIT
// libFuzzer target for the scene loader, with every component of the runtime and the game registered
// as the game registers them. An input is one scene file. What loads without a problem is then
// created and started as the game starts its scene, and runs a frame; that part happens in a child
// process, since started components publish class-wide state that would outlive the scene.
#include <cstdint>
#include <filesystem>
#include <fstream>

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
namespace fs = std::filesystem;

// The game's sounds and instruments with a one-note tune in place of each tune: every clip a scene
// names still exists, and start-up does not spend a minute rendering music under the sanitizers.
std::string ShortTunesFolder() {
    const fs::path from = fuzz::DataDir() + "/audio", to = fuzz::ScratchDataDir() + "/short_tunes";
    fs::create_directories(to / "music");
    fs::copy_file(from / "instruments.mml", to / "instruments.mml", fs::copy_options::overwrite_existing);
    fs::copy_file(from / "sounds.json", to / "sounds.json", fs::copy_options::overwrite_existing);
    for (const auto& tune : fs::directory_iterator(from / "music")) {
        std::ofstream(to / "music" / tune.path().filename()) << "title: Short\ntempo: 240\n#track one\n@lead o4 c1\n";
    }
    return to.string();
}

struct World {
    World()
        : assets(fuzz::DataDir(), fuzz::GamePalette()), files(fuzz::ScratchDataDir()), preferences(nullptr) {
        rt::RegisterRuntimeComponents(registry);
        RegisterGameComponents(registry);
        fuzz::Require(audio.Library().Load(ShortTunesFolder()), "the game's sounds do not load");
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
