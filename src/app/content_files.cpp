// SPDX-License-Identifier: MIT
#include "app/content_files.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/world/tiled_map_source.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_object.h"

namespace {
// The document of a file the loader has read already; a file that cannot be read names nothing.
nlohmann::json Read(const std::string& path) {
    // With exceptions turned off, a missing or malformed file gives a discarded value. It is not
    // an object, so the checks in the constructor pass over it.
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}
}  // namespace

ContentFiles::ContentFiles(rt::Scene& scene, const std::string& dataDir, const std::string& manifest) {
    const nlohmann::json files = Read(dataDir + "/" + manifest);
    if (files.is_object() && files.contains("files") && files["files"].is_array()) {
        for (const auto& file : files["files"]) {
            if (!file.is_string()) continue;
            const nlohmann::json document = Read(dataDir + "/" + file.get<std::string>());
            if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
                continue;
            // emplace keeps the first entry: if two files hold a top-level object of the same
            // name, the one earlier in the manifest is named.
            for (const auto& object : document["objects"])
                if (object.is_object() && object.contains("name") && object["name"].is_string())
                    topLevel_.emplace(object["name"].get<std::string>(), file.get<std::string>());
        }
    }
    for (const TiledMapSource* source : scene.Root().GetComponentsInChildren<TiledMapSource>(true)) {
        tiled_[&source->Object()] = source->file;
        if (source->objectParent) tiled_[source->objectParent] = source->file;
    }
}

// Walks up to the root. The nearest ancestor known to a Tiled map decides at once; otherwise the
// scene file is looked up by the name of the topmost object below the root. For Root/World/Cave,
// top moves from Cave to World and stays there, because Root has no parent.
std::string ContentFiles::FileOf(const rt::SceneObject& object) const {
    const rt::SceneObject* top = &object;
    for (const rt::SceneObject* at = &object; at; at = at->Parent()) {
        if (auto found = tiled_.find(at); found != tiled_.end()) return found->second;
        if (at->Parent()) top = at;
    }
    const auto found = topLevel_.find(top->Name());
    return found == topLevel_.end() ? std::string() : found->second;
}

std::string ContentFiles::Where(const rt::SceneObject& object) const {
    const std::string file = FileOf(object);
    return file.empty() ? object.Path() : file + ": " + object.Path();
}
