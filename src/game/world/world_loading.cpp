// SPDX-License-Identifier: MIT
#include "game/world/world_loading.h"

#include <filesystem>
#include <map>
#include <set>

#include "game/world/tiled_map_source.h"
#include "runtime/assets/assets.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_loader.h"
#include "runtime/tiled/tiled_reader.h"
#include "runtime/tiled/tiled_tiles.h"

namespace {
const char* const kMapsFolder = "maps";
}

namespace {
// Every tileset of the maps folder, and those its maps name, with the maps that name each. A
// tileset a map needs but the folder lacks is then reported once by its own name, rather than by
// every tile of scene data it would have supplied.
std::map<std::string, std::set<std::string>> WorldTilesets(const std::string& dataDir) {
    std::map<std::string, std::set<std::string>> users;
    std::error_code error;
    std::vector<std::string> maps;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir + "/" + kMapsFolder, error)) {
        const std::string file = std::string(kMapsFolder) + "/" + entry.path().filename().string();
        if (entry.path().extension() == ".tsj") users[file];
        if (entry.path().extension() == ".tmj" && entry.is_regular_file()) maps.push_back(file);
    }
    for (const std::string& map : maps) {
        try {
            for (const std::string& tileset : rt::ReadTiledTilesetSources(dataDir, map))
                users[tileset].insert(map);
        } catch (const rt::TiledError&) {
            // The map's own trouble is reported when it is built.
        }
    }
    return users;  // ordered by file: the same order on every machine
}

std::string UsedBy(const std::set<std::string>& maps) {
    std::string text;
    for (const std::string& map : maps) text += (text.empty() ? " (used by " : ", ") + map;
    return text.empty() ? text : text + ")";
}
}  // namespace

std::vector<std::string> LoadWorldTilesets(rt::TileLibrary& tiles, rt::Assets& assets) {
    std::vector<std::string> problems;
    for (const auto& [file, maps] : WorldTilesets(assets.DataDir())) {
        std::string problem;
        if (!rt::LoadTiledTileset(tiles, assets, file, &problem)) problems.push_back(problem + UsedBy(maps));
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
