// SPDX-License-Identifier: MIT
#include "runtime/core/parse_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>

namespace {

// Holds the project's own number reading and writing to the results of std::from_chars and
// std::to_chars, which serve as the reference. A table of texts goes through both readers, which
// must accept or reject each text as the table says and agree on the value. The other tests pin
// that a text is read whole or not at all, and that numbers format to the same characters with and
// without to_chars.
struct Case {
    const char* text;
    bool reads;
};

// What the browser build reads where it has no floating-point from_chars must be what from_chars reads.
TEST(ParseNumber, FloatingWithoutFromCharsReadsAsFromCharsDoes) {
    const Case cases[] = {
        {"1.5", true},   {"-2", true},   {"0.25", true},   {"1e3", true}, {"3.", true},  {".5", true},
        {"inf", true},   {"nan", true},  {"", false},      {"+1", false}, {" 1", false}, {"1 ", false},
        {"0x10", false}, {"abc", false}, {"1.5.2", false}, {"1e", false}, {"-", false},  {"1e400", false},
    };
    for (const Case& c : cases) {
        // No text in the table reads as 7, so a 7 still in portable shows that a rejected text
        // wrote nothing.
        double fromChars = 7, portable = 7;
        const std::string_view text(c.text);
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), fromChars);
        // from_chars succeeds on a valid start and stops there, so the end counts too: "1.5.2"
        // reads as 1.5 and leaves ".2".
        const bool fromCharsReads = ec == std::errc() && end == text.data() + text.size();
        EXPECT_EQ(fromCharsReads, c.reads) << c.text;
        EXPECT_EQ(rt::ParseFloatingWithoutFromChars(text, portable), c.reads) << c.text;
        // NaN is unequal even to itself, so for "nan" only the acceptance is compared.
        if (c.reads && !std::isnan(fromChars)) {
            EXPECT_EQ(portable, fromChars) << c.text;
        }
        if (!c.reads) {
            EXPECT_EQ(portable, 7) << c.text;  // left as it was
        }
        float single = 7;
        EXPECT_EQ(rt::ParseFloatingWithoutFromChars(text, single), c.reads) << c.text;
    }
}

TEST(ParseNumber, ReadsWholeTextOrNothing) {
    int n = 3;
    EXPECT_TRUE(rt::ParseNumber("42", n));
    EXPECT_EQ(n, 42);
    EXPECT_FALSE(rt::ParseNumber("42x", n));
    EXPECT_EQ(n, 42);
    float f = 0;
    EXPECT_TRUE(rt::ParseNumber("0.125", f));
    EXPECT_EQ(f, 0.125f);
    EXPECT_FALSE(rt::ParseNumber("0.5 ", f));
    EXPECT_EQ(f, 0.125f);
}

TEST(ParseNumber, FormatWithoutToCharsWritesAsToCharsDoes) {
    for (double value :
         {0.0, 0.5, -3.25, 0.1, 440.0, 100.0, 1e21, 1.5e-7, 2.5e-5, 123456789.0, 1.0 / 3, 20000.0}) {
        char buffer[64];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        ASSERT_EQ(ec, std::errc());
        EXPECT_EQ(rt::FormatNumberWithoutToChars(value), std::string(buffer, end)) << value;
        EXPECT_EQ(rt::FormatNumber(value), std::string(buffer, end)) << value;
    }
}

}  // namespace
