// SPDX-License-Identifier: MIT
#include "game/world/world_loading.h"

#include <algorithm>
#include <filesystem>

#include "game/world/tiled_map_source.h"
#include "runtime/assets/assets.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_loader.h"
#include "runtime/tiled/tiled_tiles.h"

namespace {
const char* const kMapsFolder = "maps";
}

std::vector<std::string> LoadWorldTilesets(rt::TileLibrary& tiles, rt::Assets& assets) {
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(assets.DataDir() + "/" + kMapsFolder, error))
        if (entry.path().extension() == ".tsj")
            files.push_back(std::string(kMapsFolder) + "/" + entry.path().filename().string());
    std::sort(files.begin(), files.end());  // the same order on every machine
    std::vector<std::string> problems;
    for (const std::string& file : files) {
        std::string problem;
        if (!rt::LoadTiledTileset(tiles, assets, file, &problem)) problems.push_back(problem);
    }
    return problems;
}

std::vector<std::string> BuildWorldMaps(rt::Scene& scene, const rt::ComponentRegistry& registry,
                                        rt::TileLibrary& tiles, rt::Assets& assets, rt::SceneLoader& loader) {
    std::vector<std::string> problems;
    for (TiledMapSource* source : scene.Root().GetComponentsInChildren<TiledMapSource>(true)) {
        auto found = source->Build(registry, tiles, assets, loader);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    auto resolved = loader.Finish();
    problems.insert(problems.end(), resolved.begin(), resolved.end());
    return problems;
}
