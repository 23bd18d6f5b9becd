// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "runtime/core/math.h"
#include "runtime/scene/component.h"

namespace rt {

class Assets;
class AudioLibrary;
class Component;
class SceneObject;
class TileLibrary;

// The values a number field accepts. Declared with the field (or, for a list or vector, with each
// of its numbers); loading refuses the others, so no rule ever computes with a number past it.
struct FieldRange {
    double min = 0;
    double max = 0;
    bool Holds(double value) const { return value >= min && value <= max; }
};

// For fields that declare no range of their own: beyond any count or position of a game, yet sums
// and products of a few such numbers stay far inside int and float.
inline constexpr FieldRange kDefaultIntRange{-1'000'000, 1'000'000};
inline constexpr FieldRange kDefaultFloatRange{-1e6, 1e6};
// Sizes and offsets in scene units, for the components that take them: beyond any map (4096 cells).
inline constexpr FieldRange kSceneSizeRange{0, 10'000};
inline constexpr FieldRange kSceneOffsetRange{-10'000, 10'000};
// What a message says of a number outside its range: "must be 0 to 99, found 2147483647".
std::string OutOfRangeText(const FieldRange& range, const nlohmann::json& found);

// Where a value being loaded comes from, and where its problems are reported.
struct LoadContext {
    std::string file;        // the scene data file
    std::string objectPath;  // the object's path in the scene
    std::string field;       // "Type.field"
    SceneObject* owner = nullptr;
    Assets* assets = nullptr;
    const AudioLibrary* audio = nullptr;
    std::vector<std::string>* errors = nullptr;
    // Reference lookups wait until every object of the scene exists.
    std::vector<std::function<void()>>* deferred = nullptr;
    const TileLibrary* tiles = nullptr;  // where tile fields find their tiles
    const FieldRange* range = nullptr;   // the field's own range; null for the default

    std::string Where() const { return file + ": " + objectPath + ": " + field + ": "; }
    void Error(const std::string& what) const { errors->push_back(Where() + what); }
    void Defer(std::function<void()> action) const { deferred->push_back(std::move(action)); }
};

// Pointers into a copied subtree are redirected to the copies; others stay as they are.
struct CopyContext {
    std::unordered_map<const SceneObject*, SceneObject*> objects;
    std::unordered_map<const Component*, Component*> components;
};

std::string JsonTypeName(const nlohmann::json& value);

// A number of scene data within the field's range (or the default), or nothing with the problem
// reported; shared by every number field and by the numbers of lists, vectors and pictures.
std::optional<long long> LoadInteger(const nlohmann::json& j, LoadContext& c);
std::optional<double> LoadNumber(const nlohmann::json& j, LoadContext& c);

// How one type of field is named, loaded and copied. Specialised per supported type.
template <class V, class Enable = void>
struct FieldTraits;

template <class V>
struct PlainCopy {
    static void Copy(const V& source, V& target, CopyContext&) { target = source; }
};

template <>
struct FieldTraits<bool> : PlainCopy<bool> {
    static std::string Name() { return "bool"; }
    static void Load(const nlohmann::json& j, bool& v, LoadContext& c);
};
// Number fields (and lists and vectors of them) take a FieldRange.
template <class V>
concept RangedField = requires { requires FieldTraits<V>::kRanged; };
// Fields naming another thing of the scene; a list of them names one in every entry.
template <class V>
concept ReferenceField = requires { requires FieldTraits<V>::kReference; };

template <>
struct FieldTraits<int> : PlainCopy<int> {
    static constexpr bool kRanged = true;
    static std::string Name() { return "int"; }
    static void Load(const nlohmann::json& j, int& v, LoadContext& c);
};
template <>
struct FieldTraits<float> : PlainCopy<float> {
    static constexpr bool kRanged = true;
    static std::string Name() { return "float"; }
    static void Load(const nlohmann::json& j, float& v, LoadContext& c);
};
template <>
struct FieldTraits<std::string> : PlainCopy<std::string> {
    static std::string Name() { return "string"; }
    static void Load(const nlohmann::json& j, std::string& v, LoadContext& c);
};
template <>
struct FieldTraits<Vec2> : PlainCopy<Vec2> {
    static constexpr bool kRanged = true;
    static std::string Name() { return "vector2"; }
    static void Load(const nlohmann::json& j, Vec2& v, LoadContext& c);
};
template <>
struct FieldTraits<Vec3> : PlainCopy<Vec3> {
    static constexpr bool kRanged = true;
    static std::string Name() { return "vector3"; }
    static void Load(const nlohmann::json& j, Vec3& v, LoadContext& c);
};
template <>
struct FieldTraits<Color> : PlainCopy<Color> {
    static std::string Name() { return "colour"; }
    static void Load(const nlohmann::json& j, Color& v, LoadContext& c);
};

// A reference to another object, written as its path (absolute, or relative to the owner).
template <>
struct FieldTraits<SceneObject*> {
    static constexpr bool kReference = true;
    static std::string Name() { return "object reference"; }
    static void Load(const nlohmann::json& j, SceneObject*& v, LoadContext& c);
    static void Copy(SceneObject* const& source, SceneObject*& target, CopyContext& c);
};

// Finds the object a reference names and reports a missing one; shared by object and component refs.
SceneObject* ResolveReference(const std::string& path, const LoadContext& context);

template <class T>
constexpr bool kIsComponentReference = std::is_polymorphic_v<T> && !std::is_same_v<T, SceneObject>;

// A reference to a component of type T (or implementing interface T) on the object at a path.
template <class T>
struct FieldTraits<T*, std::enable_if_t<kIsComponentReference<T>>> {
    static constexpr bool kReference = true;
    static std::string Name() { return "reference"; }
    static void Load(const nlohmann::json& j, T*& v, LoadContext& c) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) {
            c.Error("expected an object path (string), found " + JsonTypeName(j));
            return;
        }
        c.Defer([&v, path = j.get<std::string>(), c] {
            SceneObject* target = ResolveReference(path, c);
            if (!target) return;
            v = FindComponentOn<T>(*target);
            if (!v) c.Error("object '" + path + "' has no component of the required type");
        });
    }
    static void Copy(T* const& source, T*& target, CopyContext& c) {
        auto it = c.components.find(dynamic_cast<const Component*>(source));
        target = it == c.components.end() ? source : dynamic_cast<T*>(it->second);
    }
    template <class U>
    static U* FindComponentOn(SceneObject& object);
};

template <class V>
struct FieldTraits<std::vector<V>> {
    static constexpr bool kRanged = RangedField<V>;
    static std::string Name() { return "list of " + FieldTraits<V>::Name(); }
    static void Load(const nlohmann::json& j, std::vector<V>& v, LoadContext& c) {
        if (!j.is_array()) {
            c.Error("expected a list, found " + JsonTypeName(j));
            return;
        }
        // Sized first: deferred reference lookups keep pointers into the elements.
        v.assign(j.size(), V{});
        for (size_t i = 0; i < j.size(); ++i) {
            // A gap in a list of references is never meant: the rules walk such lists whole.
            if constexpr (ReferenceField<V>)
                if (j[i].is_null()) {
                    c.Error("entry " + std::to_string(i) + " is null: a list of references has no gaps");
                    continue;
                }
            FieldTraits<V>::Load(j[i], v[i], c);
        }
    }
    static void Copy(const std::vector<V>& source, std::vector<V>& target, CopyContext& c) {
        target.assign(source.size(), V{});
        for (size_t i = 0; i < source.size(); ++i) FieldTraits<V>::Copy(source[i], target[i], c);
    }
};

// Lists of flags: std::vector<bool> packs its bits, so the general list loader, which hands out
// references to the elements, cannot fill it.
template <>
struct FieldTraits<std::vector<bool>> : PlainCopy<std::vector<bool>> {
    static std::string Name() { return "list of " + FieldTraits<bool>::Name(); }
    static void Load(const nlohmann::json& j, std::vector<bool>& v, LoadContext& c) {
        if (!j.is_array()) {
            c.Error("expected a list, found " + JsonTypeName(j));
            return;
        }
        v.assign(j.size(), false);
        for (size_t i = 0; i < j.size(); ++i) {
            bool flag = false;
            FieldTraits<bool>::Load(j[i], flag, c);
            v[i] = flag;
        }
    }
};
}  // namespace rt

#include "runtime/scene/scene_object.h"

namespace rt {
template <class T>
template <class U>
U* FieldTraits<T*, std::enable_if_t<kIsComponentReference<T>>>::FindComponentOn(SceneObject& object) {
    return object.GetComponent<U>();
}
}  // namespace rt
