// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"
#include "runtime/tilemap/tilemap.h"

namespace rt {
class Assets;
class ComponentRegistry;
class SceneLoader;
class TileLibrary;
}  // namespace rt

// Where a world map's cells and objects come from: a Tiled map drawn in the editor. Sits beside the
// Map, whose top-left marker says where the Tiled map's top-left cell lands. Its "ground" layer is
// painted into the ground tile map, its "regions" layer (if any) into the region tile map, and every
// object layer becomes a child of `objectParent` named after the layer.
class TiledMapSource : public rt::Component {
public:
    std::string file;  // relative to the data folder
    rt::Tilemap* groundTilemap = nullptr;
    rt::Tilemap* regionTilemap = nullptr;
    rt::SceneObject* objectParent = nullptr;  // should sit at the scene origin, as the cells do

    // Builds the map into the scene; the problems found, each naming the file.
    std::vector<std::string> Build(const rt::ComponentRegistry& registry, rt::TileLibrary& tiles,
                                   rt::Assets& assets, rt::SceneLoader& loader);

    static void Describe(rt::FieldSet<TiledMapSource>& fields) {
        fields.Add("file", &TiledMapSource::file)
            .Add("groundTilemap", &TiledMapSource::groundTilemap)
            .Add("regionTilemap", &TiledMapSource::regionTilemap)
            .Add("objectParent", &TiledMapSource::objectParent);
    }
};
