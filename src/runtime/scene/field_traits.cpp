// SPDX-License-Identifier: MIT
#include "runtime/scene/field_traits.h"

#include <cmath>
#include <limits>

#include "runtime/core/hex_color.h"
#include "runtime/core/json_file.h"
#include "runtime/scene/scene_object.h"

namespace rt {

// Turns JSON values into field values and reports those that do not fit. The plain loaders check
// the JSON type first and, for numbers, the range, and write the field only when the value passes,
// so a rejected one leaves the field as it was. Integers go through LoadInteger, floats and vector
// parts through LoadNumber, and both end in InRange. Object references are looked up later, by a
// deferred action.
std::string JsonTypeName(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "an integer";
        case nlohmann::json::value_t::number_float: return "a number";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::object: return "an object";
        default: return "an unsupported value";
    }
}

void FieldTraits<bool>::Load(const nlohmann::json& j, bool& v, LoadContext& c) {
    if (!j.is_boolean()) return c.Error("expected a boolean, found " + JsonTypeName(j));
    v = j.get<bool>();
}

namespace {
// Whole numbers print without a fraction, so a limit of 1e6 reads "1000000" and 0.5 stays "0.5".
// The size limit keeps the cast within long long.
std::string NumberText(double value) {
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    return nlohmann::json(value).dump();
}

template <class N>
std::optional<N> InRange(const nlohmann::json& j, N value, const FieldRange& fallback, LoadContext& c) {
    // The range declared with the field replaces the default entirely; the two are not
    // intersected, so a field may accept more than the default allows.
    const FieldRange& range = c.range ? *c.range : fallback;
    if (range.Holds(static_cast<double>(value))) return value;
    c.Error(OutOfRangeText(range, j));
    return std::nullopt;
}
}  // namespace

std::string OutOfRangeText(const FieldRange& range, const nlohmann::json& found) {
    return "must be " + NumberText(range.min) + " to " + NumberText(range.max) + ", found " + found.dump();
}

std::optional<long long> LoadInteger(const nlohmann::json& j, LoadContext& c) {
    if (!j.is_number_integer()) {  // unsigned ones included
        c.Error("expected an integer, found " + JsonTypeName(j));
        return std::nullopt;
    }
    // JsonInteger may return nothing. The largest long long then stands in for the value, fails
    // the range check, and the message still quotes the original JSON.
    const auto integer = JsonInteger(j);
    // A value too large for long long is beyond every range there is.
    return InRange(j, integer ? *integer : std::numeric_limits<long long>::max(), kDefaultIntRange, c);
}

std::optional<double> LoadNumber(const nlohmann::json& j, LoadContext& c) {
    if (!j.is_number()) {
        c.Error("expected a number, found " + JsonTypeName(j));
        return std::nullopt;
    }
    return InRange(j, j.get<double>(), kDefaultFloatRange, c);
}

void FieldTraits<int>::Load(const nlohmann::json& j, int& v, LoadContext& c) {
    // The default range of one million either way fits an int. A range declared on an int field
    // has to fit one too, since the cast checks nothing.
    if (const auto integer = LoadInteger(j, c)) v = static_cast<int>(*integer);
}

void FieldTraits<float>::Load(const nlohmann::json& j, float& v, LoadContext& c) {
    if (const auto number = LoadNumber(j, c)) v = static_cast<float>(*number);
}

void FieldTraits<std::string>::Load(const nlohmann::json& j, std::string& v, LoadContext& c) {
    if (!j.is_string()) return c.Error("expected a string, found " + JsonTypeName(j));
    v = j.get<std::string>();
}

namespace {
// May leave `out` partly written when it fails: [1, "x"] stores the 1 and then returns false.
// Callers therefore pass a local array and assign the vector only on success.
bool LoadNumbers(const nlohmann::json& j, float* out, size_t count, LoadContext& c) {
    if (!j.is_array() || j.size() != count) {
        c.Error("expected a list of " + std::to_string(count) + " numbers, found " + JsonTypeName(j));
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        // LoadNumber would reject this as well, but its message would not say which entry is
        // wrong.
        if (!j[i].is_number()) {
            c.Error("expected a number at index " + std::to_string(i) + ", found " + JsonTypeName(j[i]));
            return false;
        }
        // The field's range applies to each number separately, not to the vector's length.
        const auto number = LoadNumber(j[i], c);
        if (!number) return false;
        out[i] = static_cast<float>(*number);
    }
    return true;
}

}  // namespace

void FieldTraits<Vec2>::Load(const nlohmann::json& j, Vec2& v, LoadContext& c) {
    float n[2];
    if (LoadNumbers(j, n, 2, c)) v = {n[0], n[1]};
}

void FieldTraits<Vec3>::Load(const nlohmann::json& j, Vec3& v, LoadContext& c) {
    float n[3];
    if (LoadNumbers(j, n, 3, c)) v = {n[0], n[1], n[2]};
}

// Colours are "#rrggbb" or "#rrggbbaa", as artists pick them.
void FieldTraits<Color>::Load(const nlohmann::json& j, Color& v, LoadContext& c) {
    const std::string text = j.is_string() ? j.get<std::string>() : "";
    // Anything but a string arrives here as empty text and fails the size test, so both kinds of
    // bad input end in the one error below. The '#' is cut off before parsing.
    auto colour = text.size() > 1 && text[0] == '#' ? ParseHexColor(std::string_view(text).substr(1)) : std::nullopt;
    if (!colour) return c.Error("expected a colour \"#rrggbb[aa]\", found " + (j.is_string() ? "'" + text + "'" : JsonTypeName(j)));
    v = *colour;
}

SceneObject* ResolveReference(const std::string& path, const LoadContext& context) {
    // A context without an owner has nowhere to search from, and is reported like a missing
    // object.
    SceneObject* target = context.owner ? context.owner->Find(path) : nullptr;
    if (!target) context.Error("no object at '" + path + "'");
    return target;
}

void FieldTraits<SceneObject*>::Load(const nlohmann::json& j, SceneObject*& v, LoadContext& c) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) return c.Error("expected an object path (string), found " + JsonTypeName(j));
    // The context is captured by value because the loader's own one may describe another field by
    // the time this runs. The field is captured by reference, so its component, or the list
    // holding it, must neither move nor be destroyed before then. A failed lookup sets the field
    // to null.
    c.Defer([&v, path = j.get<std::string>(), c] { v = ResolveReference(path, c); });
}

void FieldTraits<SceneObject*>::Copy(SceneObject* const& source, SceneObject*& target, CopyContext& c) {
    // The map holds only objects of the copied subtree. A reference to one of them moves to its
    // copy; one that points outside, or is null, is not found and stays as it is.
    auto it = c.objects.find(source);
    target = it == c.objects.end() ? source : it->second;
}

}  // namespace rt
