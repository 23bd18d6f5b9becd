// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <ostream>

#include "runtime/text/draw_text.h"
#include "runtime/text/font.h"

namespace rt {
namespace {

// Checks how laid-out text is drawn by building the expected picture separately, pixel by pixel,
// and comparing whole images, so a stray pixel fails as surely as a missing one. Each case lays
// out one glyph, draws it on opaque black with an offset, scale and tint, and gives the layout's
// own character and bold flag to Expected. The last test covers offsets, scales and tints that
// must leave the picture untouched.
constexpr Rgba kPaper{0, 0, 0, 255};

// The top bit of a row is column 0. Bold adds a copy shifted right by one, so column 8 can be
// inked only by the copy of column 7.
bool Ink(const Font::Bitmap& glyph, int col, int row, bool bold) {
    auto at = [&](int c) { return c >= 0 && c < 8 && (glyph[row] & (0x80 >> c)) != 0; };
    return at(col) || (bold && at(col - 1));
}

// The picture DrawText should make for one glyph at (ox, oy), built pixel by pixel.
Image Expected(int w, int h, char32_t ch, int ox, int oy, int scale, bool bold, Rgba ink) {
    const Font::Bitmap& glyph = Font::Default().Glyph(ch);
    Image img(w, h, kPaper);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int fx = x - ox, fy = y - oy;
            // Nine columns leave room for the bold copy. Negative offsets must go before the
            // division below: at scale 2, -1 / 2 is 0 and would repeat column 0 to the left.
            if (fx < 0 || fy < 0 || fx >= 9 * scale || fy >= 8 * scale) continue;
            if (Ink(glyph, fx / scale, fy / scale, bold)) img.SetPixel(x, y, ink);
        }
    }
    return img;
}

struct DrawCase {
    const char* name;
    const char* text;
    int ox, oy, scale;
    Color tint;
    Rgba ink;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class DrawTextTest : public testing::TestWithParam<DrawCase> {};

TEST_P(DrawTextTest, InksTheGlyphsPixels) {
    const DrawCase& c = GetParam();
    TextStyle style;
    style.color = {1, 0.5f, 0, 1};
    const TextLayout layout = LayoutText(c.text, style);
    ASSERT_EQ(layout.Glyphs().size(), 1u);
    Image img(20, 18, kPaper);
    DrawText(img, layout, c.ox, c.oy, c.scale, c.tint);
    EXPECT_EQ(img,
              Expected(20, 18, layout.Glyphs()[0].ch, c.ox, c.oy, c.scale, layout.Glyphs()[0].bold, c.ink));
}

constexpr Rgba kOrange{255, 128, 0, 255};
// In TintAndAlpha half of 255, 128 and 0 over black gives 128, 64 and 0, while the picture stays
// opaque. At scale 2 a cell is 16 pixels wide, so from (15, 12) just 5 columns and 6 rows fit in
// 20 by 18.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawTextTest,
    testing::Values(DrawCase{"ScaleOne", "A", 3, 2, 1, {}, kOrange},
                    DrawCase{"ScaleTwo", "g", 1, 1, 2, {}, kOrange},
                    DrawCase{"Bold", "<b>W</b>", 2, 0, 1, {}, kOrange},
                    DrawCase{"BoldScaleTwo", "<b>\xC3\xA4</b>", 0, 0, 2, {}, kOrange},
                    DrawCase{"TintAndAlpha", "M", 0, 0, 1, {1, 1, 1, 0.5f}, {128, 64, 0, 255}},
                    DrawCase{"ClippedLeftTop", "B", -3, -4, 2, {}, kOrange},
                    DrawCase{"ClippedRightBottom", "Q", 15, 12, 2, {}, kOrange},
                    DrawCase{"Fallback", "\xE2\x82\xAC", 5, 5, 1, {}, kOrange}),
    [](const testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

TEST(DrawTextTest, FarOffOrInvisibleDrawsNothing) {
    const TextLayout layout = LayoutText("Hello", TextStyle{});
    const Image blank(16, 16, kPaper);
    // The last offset is next to the lowest int, so adding to or subtracting from it must not wrap
    // round into the picture.
    for (int ox : {-1000000, 1000000, -2147483647}) {
        Image img = blank;
        DrawText(img, layout, ox, 0, 3, {});
        EXPECT_EQ(img, blank) << ox;
    }
    Image img = blank;
    DrawText(img, layout, 0, 0, 0, {});
    DrawText(img, layout, 0, 0, 1, {1, 1, 1, 0});
    // The fifth letter starts at 32, and 32 * 100000000 is 3200000000, more than a 32-bit int
    // holds.
    DrawText(img, layout, 0, 0, 100000000, {});  // every inked block starts far outside
    EXPECT_EQ(img, blank);
}

}  // namespace
}  // namespace rt
