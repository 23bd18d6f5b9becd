// SPDX-License-Identifier: MIT
#include "runtime/tiled/tiled_context.h"

#include <filesystem>
#include <limits>

#include "runtime/core/json_file.h"

namespace rt {

// Gives checked access to Tiled JSON: keyed reads look the key up through Find, test its type and,
// for numbers, its range. A failed check throws a TiledError that starts with the file and the
// place, so callers can use what they get back without testing it. The required reads test for
// presence and then hand over to the version with a fallback. Within leaves its own context alone
// and returns a deeper copy, so one context can serve many siblings.
TiledContext TiledContext::Within(const std::string& place) const {
    TiledContext inner = *this;
    inner.where_ = where_.empty() ? place : where_ + ": " + place;
    return inner;
}

void TiledContext::Fail(const std::string& what) const {
    throw TiledError(file_ + ": " + (where_.empty() ? "" : where_ + ": ") + what);
}

// Works on the text alone, without touching the disk: from "maps/town.json", "../tiles/a.json"
// becomes "tiles/a.json". Normalizing gives different spellings of a path the same result, which
// matters where the path serves as a key.
std::string TiledContext::Resolve(std::string_view relative) const {
    const std::filesystem::path base = std::filesystem::path(file_).parent_path();
    return (base / std::filesystem::path(relative)).lexically_normal().generic_string();
}

// Null means the key is absent. A key holding a JSON null is found, so it fails the caller's type
// test instead of taking the fallback. The pointer leads into object and lives no longer than it
// does.
const nlohmann::json* TiledContext::Find(const nlohmann::json& object, const char* key) const {
    if (!object.is_object()) Fail("expected a JSON object, found " + JsonTypeName(object));
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void TiledContext::WrongType(const char* key, const char* expected, const nlohmann::json& found) const {
    Fail(std::string("\"") + key + "\" must be " + expected + ", found " + JsonTypeName(found));
}

void TiledContext::CheckRange(const char* key, double value, const FieldRange& range,
                              const nlohmann::json& found) const {
    if (!range.Holds(value)) Fail(std::string("\"") + key + "\" " + OutOfRangeText(range, found));
}

int TiledContext::Int(const nlohmann::json& object, const char* key, FieldRange range) const {
    if (!Find(object, key)) Fail(std::string("\"") + key + "\" is missing");
    // The key is known to be present here, so the fallback 0 is never returned.
    return Int(object, key, 0, range);
}

int TiledContext::Int(const nlohmann::json& object, const char* key, int fallback, FieldRange range) const {
    const nlohmann::json* value = Find(object, key);
    // The fallback is returned as given, without a range check.
    if (!value) return fallback;
    // A number written with a fraction, even 3.0, is not an integer here and is refused.
    if (!value->is_number_integer()) WrongType(key, "an integer", *value);
    const auto integer = JsonInteger(*value);
    // Too large even for long long: out of every range.
    const double wide = integer ? static_cast<double>(*integer) : std::numeric_limits<double>::infinity();
    CheckRange(key, wide, range, *value);
    // The infinity above fails the range check, so integer holds a value here. The cast needs a
    // range that lies within int's, as the default one does.
    return static_cast<int>(*integer);
}

double TiledContext::Number(const nlohmann::json& object, const char* key, FieldRange range) const {
    if (!Find(object, key)) Fail(std::string("\"") + key + "\" is missing");
    return Number(object, key, 0, range);
}

double TiledContext::Number(const nlohmann::json& object, const char* key, double fallback,
                            FieldRange range) const {
    const nlohmann::json* value = Find(object, key);
    if (!value) return fallback;
    // Whole numbers are accepted too, so 16 and 16.5 both pass.
    if (!value->is_number()) WrongType(key, "a number", *value);
    CheckRange(key, value->get<double>(), range, *value);
    return value->get<double>();
}

bool TiledContext::Bool(const nlohmann::json& object, const char* key, bool fallback) const {
    const nlohmann::json* value = Find(object, key);
    if (!value) return fallback;
    if (!value->is_boolean()) WrongType(key, "a boolean", *value);
    return value->get<bool>();
}

std::string TiledContext::String(const nlohmann::json& object, const char* key) const {
    // Only an absent key fails; an empty string counts as a value.
    if (!Find(object, key)) Fail(std::string("\"") + key + "\" is missing");
    return String(object, key, {});
}

std::string TiledContext::String(const nlohmann::json& object, const char* key, std::string fallback) const {
    const nlohmann::json* value = Find(object, key);
    if (!value) return fallback;
    if (!value->is_string()) WrongType(key, "a string", *value);
    return value->get<std::string>();
}

// The result refers into object, so the document must outlive its use.
const nlohmann::json& TiledContext::Array(const nlohmann::json& object, const char* key) const {
    const nlohmann::json* value = OptionalArray(object, key);
    if (!value) Fail(std::string("\"") + key + "\" is missing");
    return *value;
}

const nlohmann::json* TiledContext::OptionalArray(const nlohmann::json& object, const char* key) const {
    const nlohmann::json* value = Find(object, key);
    if (value && !value->is_array()) WrongType(key, "a list", *value);
    return value;
}

// Messages count from 1: a bad entry at index 0 of the chunks is "chunk 1". The index must be
// below the list's size, since at() throws the JSON library's own exception instead of a
// TiledError.
const nlohmann::json& TiledContext::ObjectAt(const nlohmann::json& list, size_t index,
                                             const char* what) const {
    const nlohmann::json& item = list.at(index);
    if (!item.is_object())
        Fail(std::string(what) + " " + std::to_string(index + 1) + " must be a JSON object, found " +
             JsonTypeName(item));
    return item;
}

nlohmann::json ReadTiledJson(const TiledContext& context) {
    std::string error;
    // The full path opens the file, while the path within the data folder is passed along as its
    // name.
    auto document =
        ReadJsonFile(std::filesystem::path(context.DataDir()) / context.File(), context.File(), &error);
    if (!document) throw TiledError(error);
    // Moved out of the optional to avoid copying the whole document.
    return std::move(*document);
}

}  // namespace rt
