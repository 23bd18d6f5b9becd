// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/tiled/tiled_map.h"

namespace rt {

class ComponentRegistry;
class SceneObject;

// One object layer and the scene object its objects go under.
struct TiledObjectJob {
    const TiledLayer* layer = nullptr;
    SceneObject* parent = nullptr;
};

// Scene data ({"objects": [...]}, as the SceneLoader reads it) for every job's objects, one document
// per job; what cannot be expressed is reported in `errors` and that object is left out. The registry
// tells which fields take lists or vectors, whose values Tiled can only hold as JSON text.
std::vector<nlohmann::json> TiledObjectsAsScene(const ComponentRegistry& registry, const TiledMap& map,
                                                int left, int top, const std::vector<TiledObjectJob>& jobs,
                                                std::vector<std::string>& errors);

}  // namespace rt
