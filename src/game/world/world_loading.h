// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace rt {
class Assets;
class ComponentRegistry;
class Scene;
class SceneLoader;
class TileLibrary;
}  // namespace rt

// The world's content comes in two steps around the scene files. Before them every tileset in the
// maps folder joins the library, so scene data can name tiles; after them each TiledMapSource paints
// its Tiled map into the tile maps and builds its objects. Both return the problems found.
std::vector<std::string> LoadWorldTilesets(rt::TileLibrary& tiles, rt::Assets& assets);
std::vector<std::string> BuildWorldMaps(rt::Scene& scene, const rt::ComponentRegistry& registry,
                                        rt::TileLibrary& tiles, rt::Assets& assets, rt::SceneLoader& loader);
