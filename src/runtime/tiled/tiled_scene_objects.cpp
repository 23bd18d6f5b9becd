// SPDX-License-Identifier: MIT
#include "runtime/tiled/tiled_scene_objects.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

#include "runtime/scene/component_registry.h"
#include "runtime/scene/scene_object.h"

namespace rt {

namespace {
// Turns the objects of chosen Tiled object layers into scene JSON, one document per job.
// TiledObjectsAsScene first works out the scene paths of all objects in the jobs, then has a
// single ObjectWriter build them, so a reference may point to a later object or into another
// layer. An object's class is read as a comma-separated list of component types, and its
// properties fill the fields of those components. Pixel positions are divided by the tile size to
// get scene units. A property that cannot be converted adds an error and drops its object, while
// the others carry on.
constexpr const char* kTriggerArea = "TriggerArea";

// Splits at commas, trims spaces and tabs, and skips empty parts: " Door , TriggerArea," gives
// "Door" and "TriggerArea". The order is kept, since the first type receives properties without a
// prefix.
std::vector<std::string> ComponentTypes(const std::string& text) {
    std::vector<std::string> types;
    size_t start = 0;
    while (start <= text.size()) {
        // Without a further comma the part runs to the end of the text, and start then moves past
        // the size, which ends the loop.
        const size_t comma = std::min(text.find(',', start), text.size());
        std::string part = text.substr(start, comma - start);
        part.erase(0, part.find_first_not_of(" \t"));
        part.erase(part.find_last_not_of(" \t") + 1);
        if (!part.empty()) types.push_back(part);
        start = comma + 1;
    }
    return types;
}

// An unnamed object gets its first component type and its id, such as "Door 12", or "Object 12"
// without a class. ScenePaths and Write both use this, so references match the names written.
std::string SceneName(const TiledObject& o) {
    if (!o.name.empty()) return o.name;
    const auto types = ComponentTypes(o.type);
    return (types.empty() ? std::string("Object") : types.front()) + " " + std::to_string(o.id);
}

std::string HexColor(const Rgba& c) {
    // Room for '#', eight digits and the terminating zero. Alpha goes last here, while Tiled puts
    // it first: Tiled's "#80ff0000" is written as "#ff000080".
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
    return text;
}

// Scene paths of every object being built, by Tiled id; ids whose path is shared are marked empty.
using PathsById = std::map<int, std::string>;

// Holds references to the registry, map, paths and error list, so these must outlive the writer.
// where_ belongs to the object at hand: Write sets it and Fail puts it before the message, so the
// private steps have to run from within Write.
class ObjectWriter {
public:
    ObjectWriter(const ComponentRegistry& registry, const TiledMap& map, int left, int top,
                 const PathsById& paths, std::vector<std::string>& errors)
        : registry_(registry), map_(map), left_(left), top_(top), paths_(paths), errors_(errors) {}

    std::optional<nlohmann::json> Write(const TiledObject& o, const std::string& where);

private:
    std::optional<nlohmann::json> Value(const TiledProperty& p, const std::string& type,
                                        const std::string& field);
    std::optional<nlohmann::json> Reference(const TiledProperty& p);
    nlohmann::json Position(const TiledObject& o) const;
    // Returns false so that a bool step can report and give up in one statement.
    bool Fail(const std::string& what) {
        errors_.push_back(where_ + what);
        return false;
    }
    bool AddProperties(const TiledObject& o, const std::vector<std::string>& types,
                       nlohmann::json& components);

    const ComponentRegistry& registry_;
    const TiledMap& map_;
    int left_, top_;
    const PathsById& paths_;
    std::vector<std::string>& errors_;
    std::string where_;
};

// Gives the object's centre, or its own x, y for points, polygons and polylines. Scene y grows
// upwards, so pixel row 0 lies at top + 1, the upper edge of the first cell. With left and top 0
// and 16-pixel tiles, a 16 by 16 rectangle at (32, 48) has its centre at (40, 56) and lands at
// (2.5, -2.5).
nlohmann::json ObjectWriter::Position(const TiledObject& o) const {
    double cx = o.x, cy = o.y;  // Tiled pixels, y down
    if (o.tile.gid != 0) {
        cx += o.width / 2, cy -= o.height / 2;  // tile objects hang from their bottom-left corner
    } else if (!o.point && o.points.empty()) {
        cx += o.width / 2, cy += o.height / 2;
    }
    return {left_ + cx / map_.tileWidth, top_ + 1 - cy / map_.tileHeight, 0.0};
}

// Tiled has no lists or vectors, so such fields take their scene-data JSON as text: "[1, 0.5]".
bool WantsJsonText(const ComponentRegistry& registry, const std::string& type, const std::string& field,
                   const std::string& text) {
    const ComponentRegistry::Type* t = registry.Find(type);
    const FieldBase* f = t ? t->FindField(field) : nullptr;
    if (!f) return false;  // the loader names unknown types and fields itself
    const std::string kind = f->TypeName();
    // A picture field takes JSON when its text starts with '{'; other text, such as a plain path,
    // stays a string.
    return kind == "vector2" || kind == "vector3" || kind.rfind("list of ", 0) == 0 ||
           (kind == "picture" && !text.empty() && text.front() == '{');
}

std::optional<nlohmann::json> ObjectWriter::Value(const TiledProperty& p, const std::string& type,
                                                  const std::string& field) {
    switch (p.type) {
        case TiledPropertyType::String:
            if (WantsJsonText(registry_, type, field, p.text)) {
                // The last argument turns exceptions off, so bad text comes back as a discarded
                // value and can be reported with the property's name.
                nlohmann::json parsed = nlohmann::json::parse(p.text, nullptr, false);
                if (!parsed.is_discarded()) return parsed;
                Fail("property '" + p.name + "': '" + p.text + "' is not valid JSON");
                return std::nullopt;
            }
            return p.text;
        case TiledPropertyType::File:
            return p.text;
        case TiledPropertyType::Int:
            return p.integer;
        case TiledPropertyType::Float:
            return p.number;
        case TiledPropertyType::Bool:
            return p.boolean;
        case TiledPropertyType::Color:
            return HexColor(p.color);
        case TiledPropertyType::Object:
            break;
    }
    return Reference(p);
}

std::optional<nlohmann::json> ObjectWriter::Reference(const TiledProperty& p) {
    // JSON null is a real value that clears the reference, unlike nullopt, which tells the caller
    // that the conversion failed.
    if (p.integer == 0) return nlohmann::json();
    auto it = paths_.find(static_cast<int>(p.integer));
    if (it == paths_.end()) {
        Fail("property '" + p.name + "' refers to object " + std::to_string(p.integer) +
             ", which is not built from this map's chosen object layers");
        return std::nullopt;
    }
    // ScenePaths empties a path that several objects share, since it could not tell which of them
    // is meant.
    if (it->second.empty()) {
        Fail("property '" + p.name + "' refers to object " + std::to_string(p.integer) +
             ", whose scene path is shared with another object; give it a unique name");
        return std::nullopt;
    }
    return it->second;
}

// A name with a dot picks its component: "TriggerArea.size" sets size on TriggerArea, while plain
// "size" goes to the first type in the class. The split is at the first dot, so later dots stay in
// the field name. The first problem ends the object, so one error is reported for it at most.
bool ObjectWriter::AddProperties(const TiledObject& o, const std::vector<std::string>& types,
                                 nlohmann::json& components) {
    for (const TiledProperty& p : o.properties) {
        const size_t dot = p.name.find('.');
        const std::string type =
            dot == std::string::npos ? (types.empty() ? "" : types.front()) : p.name.substr(0, dot);
        const std::string field = dot == std::string::npos ? p.name : p.name.substr(dot + 1);
        if (types.empty())
            return Fail("property '" + p.name + "' needs a class naming the component it sets");
        auto at = std::find(types.begin(), types.end(), type);
        if (at == types.end())
            return Fail("property '" + p.name + "' names '" + type + "', which is not in the class");
        auto value = Value(p, type, field);
        if (!value) return false;
        // components was filled from types in the same order, so the position found in one is the
        // index in the other. A type listed twice gets its properties on the first entry.
        components[at - types.begin()][field] = std::move(*value);
    }
    return true;
}

std::optional<nlohmann::json> ObjectWriter::Write(const TiledObject& o, const std::string& where) {
    where_ = where + "object " + std::to_string(o.id) + ": ";
    const std::vector<std::string> types = ComponentTypes(o.type);
    nlohmann::json components = nlohmann::json::array();
    for (const std::string& type : types) components.push_back({{"type", type}});
    if (!AddProperties(o, types, components)) return std::nullopt;
    // Runs after AddProperties so that an explicit size wins. Otherwise the drawn shape sets it in
    // tiles: 32 by 16 pixels on 16-pixel tiles gives [2, 1]. A point or other shape without both
    // extents leaves size unset.
    for (nlohmann::json& component : components)
        if (component["type"] == kTriggerArea && !component.contains("size") && o.width > 0 && o.height > 0)
            component["size"] = {o.width / map_.tileWidth, o.height / map_.tileHeight};
    nlohmann::json object = {{"name", SceneName(o)}, {"position", Position(o)}};
    if (!o.visible) object["active"] = false;
    if (!components.empty()) object["components"] = std::move(components);
    return object;
}

// The path includes the job's parent, so equal names clash when their parents' paths are equal
// too. Counting needs a full pass before paths are cleared, because a clash may show up with the
// last object.
PathsById ScenePaths(const std::vector<TiledObjectJob>& jobs) {
    PathsById paths;
    std::map<std::string, int> uses;
    for (const TiledObjectJob& job : jobs)
        for (const TiledObject& o : job.layer->objects) {
            const std::string path = job.parent->Path() + "/" + SceneName(o);
            paths[o.id] = path;
            ++uses[path];
        }
    for (auto& [id, path] : paths)
        if (uses[path] > 1) path.clear();
    return paths;
}
}  // namespace

std::vector<nlohmann::json> TiledObjectsAsScene(const ComponentRegistry& registry, const TiledMap& map,
                                                int left, int top, const std::vector<TiledObjectJob>& jobs,
                                                std::vector<std::string>& errors) {
    // Has to be complete before writing starts, and stays alive as long as the writer that refers
    // to it.
    const PathsById paths = ScenePaths(jobs);
    ObjectWriter writer(registry, map, left, top, paths, errors);
    std::vector<nlohmann::json> documents;
    for (const TiledObjectJob& job : jobs) {
        nlohmann::json objects = nlohmann::json::array();
        const std::string where = map.file + ": layer '" + job.layer->name + "': ";
        for (const TiledObject& o : job.layer->objects)
            if (auto object = writer.Write(o, where)) objects.push_back(std::move(*object));
        // Added even when the layer is empty or all its objects failed, so documents[i] belongs to
        // jobs[i].
        documents.push_back({{"objects", std::move(objects)}});
    }
    return documents;
}

}  // namespace rt
