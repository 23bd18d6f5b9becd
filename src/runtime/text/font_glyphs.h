// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace rt {

// A few glyphs drawn side by side: rows[r] holds pixel row r of every glyph, 8 pixels each
// ('#' ink, '.' blank), glyphs separated by one space.
struct GlyphBlock {
    std::u32string_view chars;
    std::array<std::string_view, 8> rows;
};

constexpr bool BlockIsWellFormed(const GlyphBlock& block) {
    for (std::string_view row : block.rows) {
        if (row.size() != block.chars.size() * 9 - 1) return false;
        for (size_t i = 0; i < row.size(); ++i) {
            const bool separator = i % 9 == 8;
            if (separator ? row[i] != ' ' : row[i] != '.' && row[i] != '#') return false;
        }
    }
    return !block.chars.empty();
}

constexpr bool SheetIsWellFormed(std::span<const GlyphBlock> sheet) {
    for (const GlyphBlock& block : sheet) {
        if (!BlockIsWellFormed(block)) return false;
    }
    return true;
}

// Every glyph of the game's font.
std::span<const GlyphBlock> GlyphSheet();

}  // namespace rt
