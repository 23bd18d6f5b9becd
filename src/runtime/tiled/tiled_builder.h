// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "runtime/tiled/tiled_map.h"

namespace rt {

class Assets;
class ComponentRegistry;
class SceneLoader;
class SceneObject;
class TileLibrary;
struct TileSet;
class Tilemap;

// Which tile layer of a map goes into which scene tile map, and on which layer z.
struct TiledTileTarget {
    std::string layer;
    Tilemap* tilemap = nullptr;
    int z = 0;
    bool optional = false;  // a map without the layer is fine
};

// Which object layer's objects become children of which scene object.
struct TiledObjectTarget {
    std::string layer;
    SceneObject* parent = nullptr;
    bool optional = false;
};

// Where a map goes in the world and what is taken from it. Tiled counts rows downwards and the world
// counts upwards, so Tiled's cell (column, row) lands on world cell (left + column, top - row): the
// map's top row has the largest y.
struct TiledBuildPlan {
    int left = 0, top = 0;
    std::vector<TiledTileTarget> tiles;
    std::vector<TiledObjectTarget> objects;
};

// Builds live scene content from a TiledMap: tile layers are painted into Tilemaps (empty Tiled cells
// leave the world's cell as it was) and every object of an object layer becomes a scene object made
// by the SceneLoader, so Tiled content gets the same fields and the same messages as scene files:
// - the object's class (or type) names its component, or several separated by commas;
// - a custom property "field" sets that field of the first component, "Type.field" one of Type's;
//   colours become "#rrggbbaa", files paths in the data folder, objects the path of the object
//   built from them; fields that take a list or a vector read a string property as JSON ("[1, 2]");
// - the object sits at its centre in cells (a point or polygon at its origin), in the parent's
//   space, which should have cell (0, 0)'s corner at its origin; hidden objects are inactive;
// - a TriggerArea without its own size takes the object's size in cells.
// Objects are named after their Tiled name, or "<first type> <id>" when they have none.
class TiledMapBuilder {
public:
    TiledMapBuilder(const ComponentRegistry& registry, TileLibrary& tiles, Assets& assets)
        : registry_(registry), tiles_(tiles), assets_(assets) {}

    // The problems found while painting and preparing objects. The objects' own field problems come
    // from `loader.Finish()`, which also resolves references; call it once everything is loaded.
    std::vector<std::string> Build(const TiledMap& map, const TiledBuildPlan& plan, SceneLoader& loader);

private:
    // The library tileset behind each of the map's tilesets, registering those not yet known.
    std::vector<const TileSet*> TilesetsOf(const TiledMap& map, std::vector<std::string>& errors);
    void Paint(const TiledMap& map, const TiledLayer& layer, const TiledBuildPlan& plan,
               const TiledTileTarget& target, const std::vector<const TileSet*>& sets);

    const ComponentRegistry& registry_;
    TileLibrary& tiles_;
    Assets& assets_;
};

}  // namespace rt
