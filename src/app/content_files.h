// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>

namespace rt {
class Scene;
class SceneObject;
}  // namespace rt

// Which content file an object of the loaded scene comes from, so that a problem found after loading
// can name it: the scene file that holds its topmost ancestor, or the Tiled map whose objects it is
// among (and a map's own Tiled file for the map itself).
class ContentFiles {
public:
    ContentFiles(rt::Scene& scene, const std::string& dataDir, const std::string& manifest);

    // "file: /path/of/object" (the file is left out when none is known).
    std::string Where(const rt::SceneObject& object) const;

private:
    std::string FileOf(const rt::SceneObject& object) const;

    std::map<std::string, std::string> topLevel_;          // top object name -> scene file
    std::map<const rt::SceneObject*, std::string> tiled_;  // map object or object parent -> .tmj file
};
