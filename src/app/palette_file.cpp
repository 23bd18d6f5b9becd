// SPDX-License-Identifier: MIT
#include "app/palette_file.h"

#include "runtime/core/json_file.h"

// Builds a palette from a JSON file, all or nothing: an unreadable file, a wrong shape or a
// refused colour adds one message to problems and returns no palette. Colours keep the order of
// the file. problems must not be null, since each failure writes to it.
std::optional<rt::Palette> LoadPaletteFile(const std::string& path, std::vector<std::string>* problems) {
    std::string error;
    const auto document = rt::ReadJsonFile(path, path, &error);
    if (!document) {
        problems->push_back(error);
        return std::nullopt;
    }
    // The order matters: a const document may be indexed only by a key it has.
    if (!document->is_object() || !document->contains("colors") || !(*document)["colors"].is_array()) {
        problems->push_back(path + ": expected {\"colors\": [...]}");
        return std::nullopt;
    }
    std::vector<rt::Rgba> colors;
    for (auto& entry : (*document)["colors"]) {
        const std::string hex = entry.is_object() && entry.contains("hex") && entry["hex"].is_string()
                                    ? entry["hex"].get<std::string>()
                                    : "";
        unsigned value = 0;
        if (hex.size() != 7 || hex[0] != '#' || std::sscanf(hex.c_str() + 1, "%6x", &value) != 1) {
            problems->push_back(path + ": a colour needs \"hex\": \"#rrggbb\"");
            return std::nullopt;
        }
        // "#ff8040" is read as 0xff8040; each cast keeps the low byte of its shift, giving 255,
        // 128 and 64, with full alpha.
        colors.push_back({static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
                          static_cast<uint8_t>(value), 255});
    }
    return rt::Palette(std::move(colors));
}
