// SPDX-License-Identifier: MIT
#pragma once

#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "runtime/core/errors.h"
#include "runtime/scene/field_traits.h"

namespace rt {

// A mistake in a Tiled file; the message starts with the file and the place inside it.
class TiledError : public AuthoringError {
public:
    using AuthoringError::AuthoringError;
};

// A map's side in cells and a tile's side in pixels: far beyond what the game draws, and small
// enough that no place computed from them overflows.
inline constexpr FieldRange kMapSideRange{0, 4096};
inline constexpr FieldRange kTileSideRange{1, 1024};

// Where in which Tiled file reading has got to, and checked access to the JSON found there: every
// missing key or wrong type becomes a TiledError naming the file, the place and the key.
class TiledContext {
public:
    static constexpr FieldRange kAnyInt{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // Pixels: far beyond any map the game can hold, so that cells computed from them stay ints.
    static constexpr FieldRange kAnyNumber{-1e6, 1e6};

    TiledContext(std::string dataDir, std::string file)
        : dataDir_(std::move(dataDir)), file_(std::move(file)) {}

    const std::string& DataDir() const { return dataDir_; }
    const std::string& File() const { return file_; }
    // The same file, one step deeper: "layer 'ground'", "object 12".
    TiledContext Within(const std::string& place) const;
    [[noreturn]] void Fail(const std::string& what) const;

    // A path written relative to this file, as a path relative to the data folder.
    std::string Resolve(std::string_view relative) const;

    // Required values fail when missing; the others fall back. Numbers fail outside their range.
    int Int(const nlohmann::json& object, const char* key, FieldRange range = kAnyInt) const;
    int Int(const nlohmann::json& object, const char* key, int fallback, FieldRange range = kAnyInt) const;
    double Number(const nlohmann::json& object, const char* key, FieldRange range = kAnyNumber) const;
    double Number(const nlohmann::json& object, const char* key, double fallback,
                  FieldRange range = kAnyNumber) const;
    bool Bool(const nlohmann::json& object, const char* key, bool fallback) const;
    std::string String(const nlohmann::json& object, const char* key) const;
    std::string String(const nlohmann::json& object, const char* key, std::string fallback) const;
    const nlohmann::json& Array(const nlohmann::json& object, const char* key) const;
    // Null when the key is absent.
    const nlohmann::json* OptionalArray(const nlohmann::json& object, const char* key) const;
    const nlohmann::json& ObjectAt(const nlohmann::json& list, size_t index, const char* what) const;

private:
    const nlohmann::json* Find(const nlohmann::json& object, const char* key) const;
    [[noreturn]] void WrongType(const char* key, const char* expected, const nlohmann::json& found) const;
    void CheckRange(const char* key, double value, const FieldRange& range,
                    const nlohmann::json& found) const;

    std::string dataDir_, file_, where_;
};

// Reads a JSON file of the data folder; a missing or broken file fails naming it.
nlohmann::json ReadTiledJson(const TiledContext& context);

}  // namespace rt
