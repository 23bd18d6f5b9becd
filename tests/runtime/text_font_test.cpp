// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "runtime/text/font.h"

namespace rt {
namespace {

// The letters and signs the game's texts use beyond ASCII.
constexpr std::u32string_view kLatin =
    U"\u00BB\u00AB\u00B7\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC\u00DF\u00E9\u00E8"
    U"\u00E1\u00E0\u00EA\u00E7\u00F1\u00E5\u00F8\u00E6\u00B0\u00A9";

std::u32string Repertoire() {
    std::u32string all;
    for (char32_t c = 33; c <= 126; ++c) all += c;
    return all + std::u32string(kLatin) + Font::kFallback;
}

bool Blank(const Font::Bitmap& b) {
    for (uint8_t row : b) {
        if (row) return false;
    }
    return true;
}

TEST(FontTest, CoversAsciiAndTheGamesLatinLetters) {
    const Font& font = Font::Default();
    EXPECT_TRUE(font.Has(U' '));
    EXPECT_TRUE(Blank(font.Glyph(U' ')));
    for (char32_t c : Repertoire()) {
        EXPECT_TRUE(font.Has(c)) << static_cast<uint32_t>(c);
        EXPECT_FALSE(Blank(font.Glyph(c))) << static_cast<uint32_t>(c);
    }
    EXPECT_EQ(font.CellWidth(), 8);
    EXPECT_EQ(font.CellHeight(), 8);
}

TEST(FontTest, AnythingElseIsTheVisibleFallback) {
    const Font& font = Font::Default();
    for (char32_t c : {U'\t', U'\0', U'\u20AC', U'\U0001F600', U'\u00FF', char32_t{127}}) {
        EXPECT_FALSE(font.Has(c));
        EXPECT_EQ(font.Glyph(c), font.Glyph(Font::kFallback));
    }
}

TEST(FontTest, EveryGlyphIsDistinct) {
    std::map<Font::Bitmap, char32_t> seen;
    for (char32_t c : Repertoire()) {
        const auto [it, fresh] = seen.emplace(Font::Default().Glyph(c), c);
        EXPECT_TRUE(fresh) << static_cast<uint32_t>(c) << " looks like " << static_cast<uint32_t>(it->second);
    }
}

// At most 7 rows of ink leave a gap to the next line, and a free last column keeps the bold copy
// inside the cell.
TEST(FontTest, GlyphsLeaveRoomForLinesAndBold) {
    for (char32_t c : Repertoire()) {
        const Font::Bitmap& b = Font::Default().Glyph(c);
        int first = 8, last = -1;
        for (int row = 0; row < 8; ++row) {
            if (b[row]) first = std::min(first, row), last = row;
            EXPECT_EQ(b[row] & 1, 0) << static_cast<uint32_t>(c) << " row " << row;
        }
        EXPECT_LE(last - first + 1, 7) << static_cast<uint32_t>(c);
    }
}

// Capitals and digits share the baseline: they end on row 6.
TEST(FontTest, CapitalsAndDigitsStandOnTheBaseline) {
    for (char32_t c : std::u32string(U"ABCDEFGHIJKLMNOPRSTUVWXYZ0123456789")) {
        const Font::Bitmap& b = Font::Default().Glyph(c);
        EXPECT_NE(b[6], 0) << static_cast<char>(c);
        EXPECT_EQ(b[7], 0) << static_cast<char>(c);
    }
}

}  // namespace
}  // namespace rt
