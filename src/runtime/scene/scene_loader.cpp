// SPDX-License-Identifier: MIT
#include "runtime/scene/scene_loader.h"

#include <set>

#include "runtime/core/json_file.h"
#include "runtime/scene/component_registry.h"
#include "runtime/scene/scene.h"

namespace rt {

namespace {
// Turns scene JSON into SceneObjects beneath a parent. LoadManifest passes each listed file
// through LoadFile and LoadJson to LoadObject, which puts an object in the tree first and then
// loads its transform, components and children, recursing for the last. A problem is added to
// errors_ and loading goes on with whatever else can be read. Field loads also receive deferred_,
// whose callbacks Finish runs only after the files are in, when the whole tree stands.
const std::set<std::string> kObjectKeys = {"name",  "active",   "position",   "scale",
                                           "quarterTurns", "components", "children"};

// Far beyond any map, and every cell inside one of them is an int.
constexpr FieldRange kPositionRange{-100'000, 100'000};
constexpr FieldRange kScaleRange{-1'000, 1'000};
// Negative turns are allowed: Transform2D::Local folds them into 0 to 3, so -1 places the object
// exactly as 3 does.
constexpr FieldRange kQuarterTurnsRange{-3, 3};

// For messages about an object that was not added and so has no Path of its own. The root's path
// is empty, so a child "Door" of the root gives "/Door".
std::string ObjectPathOf(const SceneObject& parent, const std::string& name) {
    return parent.Path() + "/" + name;
}
}  // namespace

// Each way out goes through Finish, so errors and deferred references left by earlier LoadFile
// calls are handled here too, even when the manifest itself is bad.
std::vector<std::string> SceneLoader::LoadManifest(Scene& scene, const std::string& dataDir,
                                                   const std::string& manifest) {
    std::string error;
    const auto document = ReadJsonFile(dataDir + "/" + manifest, manifest, &error);
    if (!document) {
        errors_.push_back(error);
        return Finish();
    }
    if (!document->is_object() || !document->contains("files") || !(*document)["files"].is_array()) {
        errors_.push_back(manifest + ": not a scene manifest (expected {\"files\": [...]})");
        return Finish();
    }
    // A bad entry costs only itself. The order of the list matters, as each file's objects are
    // appended to the root's children in turn.
    for (auto& file : (*document)["files"]) {
        if (!file.is_string()) {
            errors_.push_back(manifest + ": every entry of \"files\" must be a path");
            continue;
        }
        LoadFile(scene.Root(), dataDir, file.get<std::string>());
    }
    return Finish();
}

void SceneLoader::LoadFile(SceneObject& parent, const std::string& dataDir, const std::string& file) {
    std::string error;
    const auto document = ReadJsonFile(dataDir + "/" + file, file, &error);
    if (!document) {
        errors_.push_back(error);
        // The other files' references into this one would each fail too, and say nothing new.
        unreadFile_ = true;
        return;
    }
    LoadJson(parent, *document, file);
}

void SceneLoader::LoadJson(SceneObject& parent, const nlohmann::json& document, const std::string& file) {
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
        errors_.push_back(file + ": expected {\"objects\": [...]}");
        return;
    }
    // Depth counts from the scene root and not from `parent`, so loading a file beneath a nested
    // object cannot get round kMaxDepth: under a parent at depth 3, the file's top objects are at
    // 4.
    const int depth = DepthOf(parent);
    for (auto& object : document["objects"]) LoadObject(parent, object, file, depth + 1);
}

int SceneLoader::DepthOf(const SceneObject& object) {
    int depth = 0;
    for (const SceneObject* o = &object; o->Parent(); o = o->Parent()) ++depth;
    return depth;
}

void SceneLoader::LoadObject(SceneObject& parent, const nlohmann::json& data, const std::string& file,
                             int depth) {
    if (!data.is_object() || !data.contains("name") || !data["name"].is_string()) {
        errors_.push_back(file + ": " + parent.Path() + "/?: every object needs a \"name\"");
        return;
    }
    const std::string name = data["name"].get<std::string>();
    // SceneObject::Find splits paths at '/' and skips empty parts, so an object with such a name
    // could not be found by its path.
    if (name.empty() || name.find('/') != std::string::npos) {
        errors_.push_back(file + ": " + ObjectPathOf(parent, name) +
                          ": a name must be non-empty and have no '/'");
        return;
    }
    // Checked before AddChild: an object at depth 64 still loads, while one at 65 is reported once
    // and left out with everything beneath it.
    if (depth > kMaxDepth) {
        // The stack of a deeper tree would run out before long, here and in every walk of the scene.
        errors_.push_back(file + ": " + ObjectPathOf(parent, name) + ": objects nest more than " +
                          std::to_string(kMaxDepth) + " levels deep");
        return;
    }
    // From here on the object stays in the tree, even if some of its parts fail to load; being
    // linked to its parent, it can give its full Path in the messages below.
    SceneObject& object = parent.AddChild(name);
    // An unknown key, such as a misspelt "postion", is reported but does not stop the known keys
    // from loading.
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
            for (auto& child : data["children"]) LoadObject(object, child, file, depth + 1);
    }
}

void SceneLoader::LoadTransform(SceneObject& object, const nlohmann::json& data, const std::string& file) {
    // One context serves all the fields here, so `field` and `range` must be set before each load;
    // otherwise the range for position would still be in place when scale is read.
    LoadContext context{file, object.Path(), "object", &object, assets_, audio_, &errors_, &deferred_,
                        tiles_};
    if (data.contains("active")) {
        // Loaded into a local because the flag is private to SceneObject and changes through
        // SetActive; it starts as true, the default of a new object.
        bool active = true;
        context.field = "active";
        FieldTraits<bool>::Load(data["active"], active, context);
        object.SetActive(active);
    }
    if (data.contains("position")) {
        context.field = "position";
        context.range = &kPositionRange;
        FieldTraits<Vec3>::Load(data["position"], object.localPosition, context);
    }
    if (data.contains("scale")) {
        context.field = "scale";
        context.range = &kScaleRange;
        FieldTraits<Vec3>::Load(data["scale"], object.localScale, context);
    }
    if (data.contains("quarterTurns")) {
        context.field = "quarterTurns";
        context.range = &kQuarterTurnsRange;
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
    // Attach uses the component without a null check, so the unknown type has to be turned away
    // above. The object owns the component from here, and a bad field further down does not remove
    // it.
    Component& component = object.Attach(registry_.Create(typeName));
    for (auto& [key, value] : data.items()) {
        // "type" has already chosen the component and is not looked up as one of its fields.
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
    // The callbacks run from a local list, so one that added to deferred_ would not disturb this
    // loop; its addition would wait for the next Finish.
    auto deferred = std::move(deferred_);
    deferred_.clear();
    if (!unreadFile_)
        for (auto& resolve : deferred) resolve();
    // Reset so that one unreadable file does not keep the references of a later load from
    // resolving.
    unreadFile_ = false;
    // Moved out only after the callbacks have run, so errors they add are returned as well. The
    // move leaves errors_ empty for the next load.
    return std::move(errors_);
}

}  // namespace rt
