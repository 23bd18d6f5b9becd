// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "runtime/graphics/palette.h"

namespace rt {
namespace {

// Checks which colours a palette accepts and how it reports a picture that breaks it. Single
// colours go through Contains, whole pictures through CheckImage, which returns nothing on success
// and otherwise a message with the position and colour of one pixel.
const Palette kPalette({{0, 0, 0, 255}, {255, 255, 255, 0}, {0x12, 0xab, 0xef, 255}});

TEST(PaletteTest, ContainsOnlyOpaquePaletteColours) {
    EXPECT_TRUE(kPalette.Contains({0x12, 0xab, 0xef, 255}));
    EXPECT_TRUE(kPalette.Contains({255, 255, 255, 255}));  // palette entries count as opaque
    EXPECT_FALSE(kPalette.Contains({255, 255, 255, 0}));
    EXPECT_FALSE(kPalette.Contains({0x12, 0xab, 0xef, 254}));
    EXPECT_FALSE(kPalette.Contains({0x12, 0xab, 0xee, 255}));
}

TEST(PaletteTest, AcceptsPaletteColoursAndFullTransparency) {
    Image img(3, 2, {0, 0, 0, 255});
    img.SetPixel(1, 0, {9, 9, 9, 0});  // invisible, whatever its colour
    img.SetPixel(2, 1, {0x12, 0xab, 0xef, 255});
    EXPECT_EQ(kPalette.CheckImage(img), std::nullopt);
    // A picture without pixels has nothing to offend.
    EXPECT_EQ(kPalette.CheckImage(Image()), std::nullopt);
}

TEST(PaletteTest, NamesTheFirstOffendingPixel) {
    Image img(4, 3, {0, 0, 0, 255});
    img.SetPixel(3, 2, {1, 2, 3, 255});
    // This pixel is set second but lies in an earlier row, so it is the one reported: the scan
    // goes row by row.
    img.SetPixel(2, 1, {0x12, 0xab, 0xef, 0x80});
    const auto message = kPalette.CheckImage(img);
    ASSERT_TRUE(message.has_value());
    EXPECT_NE(message->find("(2, 1)"), std::string::npos) << *message;
    EXPECT_NE(message->find("#12abef80"), std::string::npos) << *message;

    // Repairing the first offender brings up the next one.
    img.SetPixel(2, 1, {0, 0, 0, 255});
    const auto other = kPalette.CheckImage(img);
    ASSERT_TRUE(other.has_value());
    EXPECT_NE(other->find("(3, 2) #010203ff"), std::string::npos) << *other;
}

}  // namespace
}  // namespace rt
