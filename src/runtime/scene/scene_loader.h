// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace rt {

class Assets;
class AudioLibrary;
class ComponentRegistry;
class Scene;
class SceneObject;
class TileLibrary;

// Builds scene objects from scene data files (JSON). Problems are collected, each naming the file
// and the object path, so that every authoring mistake is reported in one go.
class SceneLoader {
public:
    // How deep objects may nest below the scene root; the game's own scenes use a handful of levels.
    static constexpr int kMaxDepth = 64;

    SceneLoader(const ComponentRegistry& registry, Assets* assets, const AudioLibrary* audio = nullptr,
                const TileLibrary* tiles = nullptr)
        : registry_(registry), assets_(assets), audio_(audio), tiles_(tiles) {}

    // Loads the manifest (a JSON object with "files": [paths relative to dataDir]) and every file it
    // lists under the scene root, then resolves references. Returns the problems found.
    std::vector<std::string> LoadManifest(Scene& scene, const std::string& dataDir, const std::string& manifest);
    // Loads one file's objects under `parent`; references resolve on Finish.
    void LoadFile(SceneObject& parent, const std::string& dataDir, const std::string& file);
    void LoadJson(SceneObject& parent, const nlohmann::json& document, const std::string& file);
    // Resolves the references of everything loaded so far and returns all problems. When a file
    // could not be read at all, references stay unresolved: that file's problem is the one to fix.
    std::vector<std::string> Finish();

private:
    static int DepthOf(const SceneObject& object);
    void LoadObject(SceneObject& parent, const nlohmann::json& data, const std::string& file, int depth);
    void LoadComponent(SceneObject& object, const nlohmann::json& data, const std::string& file);
    void LoadTransform(SceneObject& object, const nlohmann::json& data, const std::string& file);

    const ComponentRegistry& registry_;
    Assets* assets_;
    const AudioLibrary* audio_;
    const TileLibrary* tiles_;
    std::vector<std::string> errors_;
    std::vector<std::function<void()>> deferred_;
    bool unreadFile_ = false;
};

}  // namespace rt
