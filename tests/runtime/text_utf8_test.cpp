// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "runtime/text/utf8.h"

namespace rt {
namespace {

// Checks decoding of UTF-8 bytes into code points, both for whole strings and one step at a time.
// Each table entry pairs raw bytes with the expected code points, and malformed input must yield
// replacement characters while decoding goes on. The stepping test follows the position that
// NextCodePoint moves forward through the text.
struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class Utf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, Decodes) { EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().expected); }

constexpr char32_t R = kReplacementChar;
// In ThreeBytes the payload bits 2, 02 and 2C join to 20AC. A cut-off sequence that began validly
// gives one replacement for all its bytes, as E2 82 does. Where the second byte is already out of
// range for its lead, as 80 is after E0, A0 after ED and 90 after F4, each byte gives its own.
// Some literals are split because a hex escape would otherwise swallow a following "a" or "b".
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Test,
    testing::Values(Utf8Case{"Ascii", "Go!", U"Go!"},
                    Utf8Case{"Guillemets",
                             "\xC2\xBB"
                             "ab"
                             "\xC2\xAB",
                             U"\u00BBab\u00AB"},
                    Utf8Case{"Umlauts", "\xC3\xA4\xC3\x96\xC3\x9F", U"\u00E4\u00D6\u00DF"},
                    Utf8Case{"ThreeBytes", "\xE2\x82\xAC", U"\u20AC"},
                    Utf8Case{"FourBytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
                    Utf8Case{"HighestCodePoint", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
                    Utf8Case{"InvalidByte",
                             "a\xFF"
                             "b",
                             {U'a', R, U'b'}},
                    Utf8Case{"StrayContinuation",
                             "\x80"
                             "a",
                             {R, U'a'}},
                    Utf8Case{"OverlongTwoBytes", "\xC0\xAF", {R, R}},
                    Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", {R, R, R}},
                    Utf8Case{"Surrogate", "\xED\xA0\x80", {R, R, R}},
                    Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", {R, R, R, R}},
                    Utf8Case{"TruncatedAtEnd", "a\xE2\x82", {U'a', R}},
                    Utf8Case{"InterruptedSequence",
                             "\xE2\x82"
                             "x",
                             {R, U'x'}},
                    Utf8Case{"LoneLeadAtEnd", "\xC3", {R}}),
    [](const testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

TEST(Utf8DecoderTest, StepsOneCodePointAtATime) {
    // Three bytes but two characters: the position moves by 2 for the first and by 1 for the
    // second.
    const std::string text = "\xC2\xBBx";
    size_t pos = 0;
    EXPECT_EQ(NextCodePoint(text, pos), U'\u00BB');
    EXPECT_EQ(pos, 2u);
    EXPECT_EQ(NextCodePoint(text, pos), U'x');
    EXPECT_EQ(pos, 3u);
    // The position stays at the end, so a caller has to stop by comparing it with the length; the
    // replacement character alone can also mean bad input.
    EXPECT_EQ(NextCodePoint(text, pos), kReplacementChar);  // at the end: nothing is read
    EXPECT_EQ(pos, 3u);
}

}  // namespace
}  // namespace rt
