// SPDX-License-Identifier: MIT
#include "runtime/text/text_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace rt {
namespace {

// Checks how text is broken into lines, aligned in a box and cut off at its bottom, on a grid of 8
// by 8 pixel cells. Box turns columns and rows into pixels, where 0 sets no limit in that
// direction. LayoutText does the work, and Lines turns the resulting glyph positions back into
// strings, so that wrapping can be compared as readable text. The tests for alignment, size and
// style read coordinates and glyphs directly.
TextStyle Box(int columns, int rows = 0) {
    TextStyle style;
    style.boxWidth = columns * 8;
    style.boxHeight = rows * 8;
    return style;
}

// The layout as text: one string per line, characters at their cells, spaces where nothing is.
std::vector<std::string> Lines(const TextLayout& layout, int pitch = 8) {
    // Sized by the line count, so a line without glyphs still appears as an empty string.
    std::vector<std::string> lines(layout.LineCount());
    for (const LaidGlyph& g : layout.Glyphs()) {
        // The divisions below would round a misplaced glyph into its cell and hide the error, so
        // positions are checked first.
        EXPECT_EQ(g.x % 8, 0);
        EXPECT_EQ(g.y % pitch, 0);
        std::string& line = lines.at(g.y / pitch);
        const size_t col = g.x / 8;
        // Spaces produce no glyphs. Gaps are filled in when a later glyph arrives, so trailing
        // spaces do not show in this picture.
        if (line.size() <= col) line.resize(col + 1, ' ');
        line[col] = g.ch < 128 ? static_cast<char>(g.ch) : '?';
    }
    return lines;
}

using Strings = std::vector<std::string>;

struct WrapCase {
    const char* name;
    const char* text;
    int columns;
    Strings expected;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class WrapTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksLines) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(Lines(LayoutText(c.text, Box(c.columns))), c.expected);
}

// Twelve letters in 5 columns split as 5, 5 and 2. After "hi" a long word first moves to a line of
// its own and is split only there. Spaces at a break vanish, but those that open the text stay. A
// final line break opens one more empty line, while empty text has no lines at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTest,
    testing::Values(WrapCase{"AtSpaces", "the quick brown fox", 10, {"the quick", "brown fox"}},
                    WrapCase{"ExactFit", "abcde fghij", 5, {"abcde", "fghij"}},
                    WrapCase{"LongWordSplits", "abcdefghijkl", 5, {"abcde", "fghij", "kl"}},
                    WrapCase{"LongWordMovesDownFirst", "hi abcdefghij", 5, {"hi", "abcde", "fghij"}},
                    WrapCase{"SpacesAtBreakVanish", "abc     def   ", 5, {"abc", "def"}},
                    WrapCase{"IndentKept", "  ab cd", 5, {"  ab", "cd"}},
                    WrapCase{"ExplicitAndEmptyLines", "ab\n\ncd\n", 5, {"ab", "", "cd", ""}},
                    WrapCase{"Empty", "", 5, {}},
                    WrapCase{"NoWidthNoWrap", "the quick brown fox", 0, {"the quick brown fox"}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(TextLayoutTest, BoxNarrowerThanOneCellStillProgresses) {
    TextStyle style;
    // Three pixels hold no cell of 8. A line must still take one character, or breaking would
    // never get past the first.
    style.boxWidth = 3;
    EXPECT_EQ(Lines(LayoutText("ab c", style)), (Strings{"a", "b", "c"}));
}

TEST(TextLayoutTest, WrapOffKeepsLongLines) {
    TextStyle style = Box(5);
    style.wordWrap = false;
    EXPECT_EQ(Lines(LayoutText("abc def ghi\nx", style)), (Strings{"abc def ghi", "x"}));
}

TEST(TextLayoutTest, SizeLeavesOutSpacesAtABreak) {
    const TextLayout layout = LayoutText("abc     def", Box(5));
    // Three letters of 8 pixels: the five spaces swallowed by the break do not widen the line.
    EXPECT_EQ(layout.Width(), 24);
    EXPECT_EQ(layout.Height(), 16);
    EXPECT_EQ(LayoutText("ab  ", Box(5)).Width(), 32);  // no break: typed spaces count
}

TEST(TextLayoutTest, AlignsHorizontally) {
    struct Case {
        HAlign align;
        int boxColumns;
        std::vector<int> firstX;  // per line
    };
    // The lines are 32 and 16 pixels wide. In a box of 80, centring gives (80 - 32) / 2 = 24 and
    // (80 - 16) / 2 = 32, and right alignment gives 48 and 64. Without a box the widest line takes
    // its place. In a box of 24 the first line sticks out on both sides, starting at (24 - 32) / 2
    // = -4.
    for (const Case& c : {Case{HAlign::kLeft, 10, {0, 0}}, Case{HAlign::kCenter, 10, {24, 32}},
                          Case{HAlign::kRight, 10, {48, 64}}, Case{HAlign::kCenter, 0, {0, 8}},
                          Case{HAlign::kRight, 0, {0, 16}}, Case{HAlign::kCenter, 3, {-4, 4}}}) {
        TextStyle style = Box(c.boxColumns);
        style.hAlign = c.align;
        // Otherwise the box of three columns would split "abcd".
        style.wordWrap = false;
        const TextLayout layout = LayoutText("abcd\nef", style);
        ASSERT_EQ(layout.Glyphs().size(), 6u);
        EXPECT_EQ(layout.Glyphs()[0].x, c.firstX[0]) << c.boxColumns;
        // Glyph 4 is the "e", the first one after the four letters of line one.
        EXPECT_EQ(layout.Glyphs()[4].x, c.firstX[1]) << c.boxColumns;
    }
}

TEST(TextLayoutTest, AlignsVerticallyWithLineSpacing) {
    struct Case {
        VAlign align;
        int boxHeight, spacing;
        int firstY, secondY;
    };
    // Two lines and the gap are 16 + spacing high. At the bottom of 40 with spacing 3 the first
    // starts at 40 - 19 = 21 and the second at 21 + 8 + 3 = 32. Without a box height the text
    // starts at 0 whatever the alignment.
    for (const Case& c : {Case{VAlign::kTop, 40, 0, 0, 8}, Case{VAlign::kMiddle, 40, 0, 12, 20},
                          Case{VAlign::kBottom, 40, 0, 24, 32}, Case{VAlign::kBottom, 40, 3, 21, 32},
                          Case{VAlign::kMiddle, 0, 3, 0, 11}}) {
        TextStyle style;
        style.boxHeight = c.boxHeight;
        style.vAlign = c.align;
        style.lineSpacing = c.spacing;
        const TextLayout layout = LayoutText("a\nb", style);
        ASSERT_EQ(layout.Glyphs().size(), 2u);
        EXPECT_EQ(layout.Glyphs()[0].y, c.firstY);
        EXPECT_EQ(layout.Glyphs()[1].y, c.secondY);
        EXPECT_EQ(layout.Height(), 16 + c.spacing);
    }
}

TEST(TextLayoutTest, LinesBelowTheBoxAreDroppedAndCounted) {
    TextStyle style = Box(5);
    style.boxHeight = 20;  // room for two lines of 8, not three
    const TextLayout layout = LayoutText("one two three four", style);
    EXPECT_EQ(Lines(layout), (Strings{"one", "two"}));
    // Each word needs its own line in 5 columns. Two lines take 16 of the 20 pixels and a third
    // would need 24, so "three" and "four" are counted as lost.
    EXPECT_EQ(layout.OverflowLines(), 2);
    EXPECT_TRUE(layout.Overflowed());
    style.lineSpacing = 5;  // 8 + 5 + 8 > 20
    EXPECT_EQ(LayoutText("one two", style).OverflowLines(), 1);
    EXPECT_FALSE(LayoutText("one", style).Overflowed());
    // One pixel short of a line: even the first line is dropped rather than drawn cut.
    style.boxHeight = 7;
    EXPECT_EQ(LayoutText("one", style).Glyphs().size(), 0u);
}

TEST(TextLayoutTest, GlyphsCarryStyleAndCharacters) {
    TextStyle style;
    style.color = {0.25f, 0.5f, 0.75f, 1};
    const TextLayout layout = LayoutText("a<b><color=#ff0000>\xC2\xBB</color></b> \xFF", style);
    ASSERT_EQ(layout.Glyphs().size(), 3u);
    EXPECT_EQ(layout.Glyphs()[0], (LaidGlyph{U'a', 0, 0, style.color, false}));
    EXPECT_EQ(layout.Glyphs()[1], (LaidGlyph{U'\u00BB', 8, 0, Color{1, 0, 0, 1}, true}));
    // The space fills the cell at 16 without a glyph, so the next character stands at 24. The
    // invalid byte arrives as the replacement character.
    EXPECT_EQ(layout.Glyphs()[2], (LaidGlyph{U'\uFFFD', 24, 0, style.color, false}));
    style.richText = false;
    EXPECT_EQ(LayoutText("<b>", style).Glyphs().size(), 3u);
}

}  // namespace
}  // namespace rt
