// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Where a JSON text stops making sense: 1-based line and column of the offending token.
struct JsonSyntaxError {
    int line = 0;
    int column = 0;
    std::string message;  // "not valid JSON: ..."
};

// Parses JSON text. Syntax errors and numbers beyond what a double holds (1e400) both come back as
// a place and a message rather than as an exception.
std::optional<nlohmann::json> ParseJson(std::string_view text, JsonSyntaxError* error);

// Reads and parses a JSON file; `name` is how messages call it. On failure `error` names the file,
// and for bad text the line and column: "scenes/world.json:3:14: not valid JSON: ...".
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& path, const std::string& name,
                                           std::string* error);

// A JSON integer as a long long; nothing for other values and for unsigned ones too large for it,
// which a plain get<long long>() would wrap to negative numbers.
std::optional<long long> JsonInteger(const nlohmann::json& value);

}  // namespace rt
