// SPDX-License-Identifier: MIT
#include "runtime/scene/scene_loader.h"

#include <fstream>
#include <set>

#include "runtime/scene/component_registry.h"
#include "runtime/scene/scene.h"

namespace rt {

namespace {
const std::set<std::string> kObjectKeys = {"name",  "active",   "position",   "scale",
                                           "quarterTurns", "components", "children"};

std::string ObjectPathOf(const SceneObject& parent, const std::string& name) { return parent.Path() + "/" + name; }
}  // namespace

std::vector<std::string> SceneLoader::LoadManifest(Scene& scene, const std::string& dataDir,
                                                   const std::string& manifest) {
    const std::string path = dataDir + "/" + manifest;
    std::ifstream in(path);
    nlohmann::json document = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!in || document.is_discarded() || !document.is_object() || !document.contains("files") ||
        !document["files"].is_array()) {
        errors_.push_back(manifest + ": not a scene manifest (expected {\"files\": [...]})");
        return Finish();
    }
    for (auto& file : document["files"]) {
        if (!file.is_string()) {
            errors_.push_back(manifest + ": every entry of \"files\" must be a path");
            continue;
        }
        LoadFile(scene.Root(), dataDir, file.get<std::string>());
    }
    return Finish();
}

void SceneLoader::LoadFile(SceneObject& parent, const std::string& dataDir, const std::string& file) {
    std::ifstream in(dataDir + "/" + file);
    if (!in) {
        errors_.push_back(file + ": cannot open the file");
        return;
    }
    nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded()) {
        errors_.push_back(file + ": not valid JSON");
        return;
    }
    LoadJson(parent, document, file);
}

void SceneLoader::LoadJson(SceneObject& parent, const nlohmann::json& document, const std::string& file) {
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
        errors_.push_back(file + ": expected {\"objects\": [...]}");
        return;
    }
    for (auto& object : document["objects"]) LoadObject(parent, object, file);
}

void SceneLoader::LoadObject(SceneObject& parent, const nlohmann::json& data, const std::string& file) {
    if (!data.is_object() || !data.contains("name") || !data["name"].is_string()) {
        errors_.push_back(file + ": " + parent.Path() + "/?: every object needs a \"name\"");
        return;
    }
    const std::string name = data["name"].get<std::string>();
    if (name.empty() || name.find('/') != std::string::npos) {
        errors_.push_back(file + ": " + ObjectPathOf(parent, name) + ": a name must be non-empty and have no '/'");
        return;
    }
    SceneObject& object = parent.AddChild(name);
    for (auto& [key, value] : data.items())
        if (!kObjectKeys.count(key))
            errors_.push_back(file + ": " + object.Path() + ": unknown object key \"" + key + "\"");
    LoadTransform(object, data, file);
    if (data.contains("components")) {
        if (!data["components"].is_array())
            errors_.push_back(file + ": " + object.Path() + ": \"components\" must be a list");
        else
            for (auto& component : data["components"]) LoadComponent(object, component, file);
    }
    if (data.contains("children")) {
        if (!data["children"].is_array())
            errors_.push_back(file + ": " + object.Path() + ": \"children\" must be a list");
        else
            for (auto& child : data["children"]) LoadObject(object, child, file);
    }
}

void SceneLoader::LoadTransform(SceneObject& object, const nlohmann::json& data, const std::string& file) {
    LoadContext context{file, object.Path(), "object", &object, assets_, audio_, &errors_, &deferred_,
                        tiles_};
    if (data.contains("active")) {
        bool active = true;
        context.field = "active";
        FieldTraits<bool>::Load(data["active"], active, context);
        object.SetActive(active);
    }
    if (data.contains("position")) {
        context.field = "position";
        FieldTraits<Vec3>::Load(data["position"], object.localPosition, context);
    }
    if (data.contains("scale")) {
        context.field = "scale";
        FieldTraits<Vec3>::Load(data["scale"], object.localScale, context);
    }
    if (data.contains("quarterTurns")) {
        context.field = "quarterTurns";
        FieldTraits<int>::Load(data["quarterTurns"], object.quarterTurns, context);
    }
}

void SceneLoader::LoadComponent(SceneObject& object, const nlohmann::json& data, const std::string& file) {
    const std::string where = file + ": " + object.Path() + ": ";
    if (!data.is_object() || !data.contains("type") || !data["type"].is_string()) {
        errors_.push_back(where + "every component needs a \"type\"");
        return;
    }
    const std::string typeName = data["type"].get<std::string>();
    const ComponentRegistry::Type* type = registry_.Find(typeName);
    if (!type) {
        errors_.push_back(where + "unknown component type \"" + typeName + "\"");
        return;
    }
    Component& component = object.Attach(registry_.Create(typeName));
    for (auto& [key, value] : data.items()) {
        if (key == "type") continue;
        const FieldBase* field = type->FindField(key);
        if (!field) {
            errors_.push_back(where + typeName + ": unknown field \"" + key + "\"");
            continue;
        }
        LoadContext context{file, object.Path(), typeName + "." + key, &object, assets_, audio_, &errors_,
                            &deferred_, tiles_};
        field->Load(component, value, context);
    }
}

std::vector<std::string> SceneLoader::Finish() {
    auto deferred = std::move(deferred_);
    deferred_.clear();
    for (auto& resolve : deferred) resolve();
    return std::move(errors_);
}

}  // namespace rt
