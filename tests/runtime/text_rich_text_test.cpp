// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "runtime/text/rich_text.h"

namespace rt {
namespace {

// Checks how marked-up text becomes a list of characters that each carry a colour and a bold flag.
// The tests pass a string and a base colour to ParseRichText, compare the characters through
// Chars, then look at the styles by index. Between them they cover nesting, surplus closing tags,
// malformed tags, markup switched off and decoding.
const Color kBase{0.5f, 0.5f, 0.5f, 1};
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

std::u32string Chars(const std::vector<RichChar>& text) {
    std::u32string out;
    for (const RichChar& c : text) out += c.ch;
    return out;
}

TEST(RichTextTest, ColoursNestAndAnExtraCloseIsHarmless) {
    const auto text = ParseRichText("a<color=#ff0000>b<color=#00FF00>c</color>d</color>e</color>f", kBase);
    ASSERT_EQ(Chars(text), U"abcdef");
    // Colours behave as a stack: closing green brings back red, closing red brings back the base,
    // and the third close finds nothing to remove.
    const Color expected[] = {kBase, kRed, kGreen, kRed, kBase, kBase};
    for (size_t i = 0; i < text.size(); ++i) EXPECT_EQ(text[i].color, expected[i]) << i;
}

TEST(RichTextTest, ColourWithAlpha) {
    const auto text = ParseRichText("<color=#0080fF80>x", kBase);
    ASSERT_EQ(text.size(), 1u);
    // The digit pairs 00, 80, ff and 80 are 0, 128, 255 and 128, each divided by 255. Upper and
    // lower case digits mix freely.
    EXPECT_EQ(text[0].color, (Color{0, 128 / 255.0f, 1, 128 / 255.0f}));
}

TEST(RichTextTest, BoldCountsNesting) {
    // The leading close must not take the depth below 0, or the first opening would only bring it
    // back to 0 and "b" would not be bold. The depth then runs 1, 2, 1, 0.
    const auto text = ParseRichText("</b>a<b>b<b>c</b>d</b>e", kBase);
    ASSERT_EQ(Chars(text), U"abcde");
    const bool expected[] = {false, true, true, true, false};
    for (size_t i = 0; i < text.size(); ++i) EXPECT_EQ(text[i].bold, expected[i]) << i;
}

TEST(RichTextTest, UnknownOrMalformedTagsStayText) {
    for (const std::string literal :
         {"<i>x</i>", "<color=#12345>", "<color=#1234567>", "<color=#gg0000>", "<color=red>",
          "<color=#ff0000", "a < b > c", "<B>", "<b >", "<<b>>", "<>", "<"}) {
        std::string expected = literal;
        if (literal == "<<b>>") expected = "<>";  // the inner tag is real
        const auto text = ParseRichText(literal, kBase);
        EXPECT_EQ(Chars(text), std::u32string(expected.begin(), expected.end())) << literal;
    }
    // Index 1 is the ">" left over after the tag, so it is the first character inside the bold.
    EXPECT_TRUE(ParseRichText("<<b>>", kBase)[1].bold);
}

TEST(RichTextTest, MarkupOffShowsTagsAsTyped) {
    const auto text = ParseRichText("<b>x</b>", kBase, false);
    EXPECT_EQ(Chars(text), U"<b>x</b>");
    EXPECT_FALSE(text[3].bold);
}

TEST(RichTextTest, DecodesUtf8AndKeepsLineBreaks) {
    // The carriage return before the line feed is dropped, so a Windows line ending counts as one
    // break.
    EXPECT_EQ(Chars(ParseRichText("\xC2\xBB<b>Ja</b>\xC2\xAB\r\n\xFF", kBase)), U"\u00BBJa\u00AB\n\uFFFD");
}

}  // namespace
}  // namespace rt
