// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/graphics/blend.h"
#include "runtime/graphics/image.h"

namespace rt {
namespace {

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

// A 2 x 2 source whose pixels read as letters: A B on top, C D below.
Image Quad() {
    Image img(2, 2);
    img.SetPixel(0, 0, kRed);
    img.SetPixel(1, 0, kGreen);
    img.SetPixel(0, 1, kBlue);
    img.SetPixel(1, 1, kWhite);
    return img;
}

char Letter(Rgba c) {
    if (c == kRed) return 'A';
    if (c == kGreen) return 'B';
    if (c == kBlue) return 'C';
    if (c == kWhite) return 'D';
    return c == kBlack ? '.' : '?';
}

std::vector<std::string> Letters(const Image& img) {
    std::vector<std::string> rows;
    for (int y = 0; y < img.Height(); ++y) {
        std::string row;
        for (int x = 0; x < img.Width(); ++x) row += Letter(img.At(x, y));
        rows.push_back(row);
    }
    return rows;
}

TEST(ImageTest, StoresPixelsRowMajorAndIgnoresWritesOutside) {
    Image img(3, 2, kBlack);
    img.SetPixel(2, 1, kRed);
    img.SetPixel(-1, 0, kRed);
    img.SetPixel(3, 0, kRed);
    img.SetPixel(0, 2, kRed);
    EXPECT_EQ(img.Data()[1 * 3 + 2], kRed);
    int red = 0;
    for (int i = 0; i < 6; ++i) red += img.Data()[i] == kRed;
    EXPECT_EQ(red, 1);
    img.Fill(kBlue);
    EXPECT_EQ(img.At(0, 0), kBlue);
    EXPECT_EQ(Image(-4, 5).Width(), 0);
}

TEST(ImageTest, Div255RoundsExactlyOverItsWholeRange) {
    for (unsigned x = 0; x <= 65535; ++x)
        ASSERT_EQ(Div255(x), static_cast<unsigned>(std::lround(x / 255.0))) << x;
}

TEST(ImageTest, FillRectClipsAndBlends) {
    Image img(4, 3, kBlack);
    img.FillRect(-2, 1, 4, 100, kRed);  // covers columns 0..1 of rows 1..2
    EXPECT_EQ(Letters(img), (std::vector<std::string>{"....", "AA..", "AA.."}));
    img.FillRect(INT_MAX - 1, INT_MIN + 1, INT_MAX, INT_MAX, kGreen);
    img.FillRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, kGreen);
    img.FillRect(0, 0, -3, 2, kGreen);
    EXPECT_EQ(Letters(img), (std::vector<std::string>{"....", "AA..", "AA.."}));
    img.FillRect(3, 0, 1, 1, Rgba{255, 255, 255, 128});
    EXPECT_EQ(img.At(3, 0), (Rgba{128, 128, 128, 255}));
}

struct BlitCase {
    const char* name;
    IntRect src;
    float x, y, w, h;
    bool flipX;
    std::vector<std::string> expected;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const BlitCase& c, std::ostream* os) { *os << c.name; }

class BlitGeometryTest : public testing::TestWithParam<BlitCase> {};

TEST_P(BlitGeometryTest, PlacesSourcePixels) {
    const BlitCase& c = GetParam();
    Image dst(4, 4, kBlack);
    dst.BlitScaled(Quad(), c.src, c.x, c.y, c.w, c.h, Color{}, c.flipX);
    EXPECT_EQ(Letters(dst), c.expected);
}

const IntRect kAll{0, 0, 2, 2};
INSTANTIATE_TEST_SUITE_P(
    Cases, BlitGeometryTest,
    testing::Values(
        BlitCase{"Identity", kAll, 0, 0, 2, 2, false, {"AB..", "CD..", "....", "...."}},
        BlitCase{"Doubled", kAll, 0, 0, 4, 4, false, {"AABB", "AABB", "CCDD", "CCDD"}},
        BlitCase{"Stretched", kAll, 1, 0, 3, 2, false, {".ABB", ".CDD", "....", "...."}},
        BlitCase{"FlipX", kAll, 0, 0, 4, 2, true, {"BBAA", "DDCC", "....", "...."}},
        BlitCase{"NegativeWidthMirrors", kAll, 4, 0, -4, 2, false, {"BBAA", "DDCC", "....", "...."}},
        BlitCase{"NegativeWidthAndFlipCancel", kAll, 4, 0, -4, 2, true, {"AABB", "CCDD", "....", "...."}},
        BlitCase{"NegativeHeightMirrors", kAll, 0, 2, 2, -2, false, {"CD..", "AB..", "....", "...."}},
        BlitCase{"ClippedTopLeft", kAll, -1, -1, 2, 2, false, {"D...", "....", "....", "...."}},
        BlitCase{"ClippedBottomRight", kAll, 3, 3, 4, 4, false, {"....", "....", "....", "...A"}},
        BlitCase{"CentreOnEdgeIsCovered", kAll, 0.5f, 0, 2, 2, false, {"AB..", "CD..", "....", "...."}},
        BlitCase{"CentreOutsideIsNot", kAll, 0.6f, 0, 2, 2, false, {".AB.", ".CD.", "....", "...."}},
        BlitCase{"TooThinToCoverACentre", kAll, 0.1f, 0, 0.3f, 2, false, {"....", "....", "....", "...."}},
        BlitCase{"SubRectangle", {1, 0, 1, 2}, 0, 0, 1, 2, false, {"B...", "D...", "....", "...."}},
        BlitCase{"SourcePartlyOutside", {1, -1, 2, 2}, 0, 0, 2, 2, false, {"....", "B...", "....", "...."}},
        BlitCase{
            "SourceFarOutside", {INT_MAX - 1, 0, 2, 2}, 0, 0, 2, 2, false, {"....", "....", "....", "...."}},
        BlitCase{"EmptySource", {0, 0, 0, 2}, 0, 0, 2, 2, false, {"....", "....", "....", "...."}},
        BlitCase{"FarAway", kAll, 1e9f, -1e9f, 2, 2, false, {"....", "....", "....", "...."}},
        BlitCase{"HugeCoversAll", kAll, -10, -10, 1e9f, 1e9f, false, {"AAAA", "AAAA", "AAAA", "AAAA"}},
        BlitCase{"VastCoversAll",
                 {0, 0, 1, 1},
                 -1e30f,
                 -1e30f,
                 2e30f,
                 2e30f,
                 false,
                 {"AAAA", "AAAA", "AAAA", "AAAA"}},
        BlitCase{"NotANumber",
                 kAll,
                 std::numeric_limits<float>::quiet_NaN(),
                 0,
                 2,
                 2,
                 false,
                 {"....", "....", "....", "...."}},
        BlitCase{"Infinite",
                 kAll,
                 0,
                 0,
                 std::numeric_limits<float>::infinity(),
                 2,
                 false,
                 {"....", "....", "....", "...."}}),
    [](const testing::TestParamInfo<BlitCase>& info) { return std::string(info.param.name); });

struct TintCase {
    const char* name;
    Rgba src, dst;
    Color tint;
    Rgba expected;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const TintCase& c, std::ostream* os) { *os << c.name; }

class BlitColourTest : public testing::TestWithParam<TintCase> {};

TEST_P(BlitColourTest, TintsAndBlends) {
    const TintCase& c = GetParam();
    Image src(1, 1, c.src), dst(1, 1, c.dst);
    dst.BlitScaled(src, {0, 0, 1, 1}, 0, 0, 1, 1, c.tint, false);
    EXPECT_EQ(dst.At(0, 0), c.expected);
}

constexpr Rgba kGrey{100, 100, 100, 255};
INSTANTIATE_TEST_SUITE_P(
    Cases, BlitColourTest,
    testing::Values(
        TintCase{"OpaqueOverwrites", {200, 100, 50, 255}, kGrey, {}, {200, 100, 50, 255}},
        TintCase{"TransparentLeavesDestination", {200, 100, 50, 0}, kGrey, {}, kGrey},
        TintCase{"HalfAlphaBlends", {255, 0, 0, 128}, kBlack, {}, {128, 0, 0, 255}},
        TintCase{"TintMultipliesColour", kWhite, kBlack, {0.5f, 1, 0, 1}, {128, 255, 0, 255}},
        TintCase{"TintAlphaFades", {200, 0, 0, 255}, kBlack, {1, 1, 1, 0.5f}, {100, 0, 0, 255}},
        TintCase{"ZeroTintAlphaDrawsNothing", kWhite, kGrey, {1, 1, 1, 0}, kGrey},
        TintCase{"TintOnTranslucentSource", {255, 255, 255, 128}, kBlack, {1, 0, 0, 0.5f}, {64, 0, 0, 255}},
        TintCase{"OntoTransparentTakesSource", {10, 20, 30, 128}, {}, {}, {10, 20, 30, 128}},
        TintCase{"OntoTranslucentCombinesAlpha", {255, 0, 0, 128}, {0, 0, 255, 128}, {}, {170, 0, 85, 192}}),
    [](const testing::TestParamInfo<TintCase>& info) { return std::string(info.param.name); });

// Wide tinted rows go two pixels at a time; they must match the one-pixel results above.
TEST(ImageTest, WideTintedBlitMatchesPixelByPixelBlending) {
    Image src(7, 1), dst(7, 1);
    for (int x = 0; x < 7; ++x) {
        src.SetPixel(x, 0, {uint8_t(40 * x), uint8_t(255 - 30 * x), 90, uint8_t(x * 42 + 3)});
        dst.SetPixel(x, 0, {uint8_t(200 - 25 * x), 60, uint8_t(10 * x), uint8_t(x == 3 ? 100 : 255)});
    }
    const Color tint{0.9f, 0.4f, 1, 0.7f};
    Image expected = dst;
    for (int x = 0; x < 7; ++x) BlendOver(expected.At(x, 0), Multiply(src.At(x, 0), ToRgba(tint)));
    dst.BlitScaled(src, {0, 0, 7, 1}, 0, 0, 7, 1, tint);
    EXPECT_EQ(dst, expected);
}

TEST(ImageTest, BlitOntoItselfReadsTheOriginal) {
    Image img = Quad();
    img.BlitScaled(img, {0, 0, 1, 1}, 0, 0, 2, 2);
    EXPECT_EQ(Letters(img), (std::vector<std::string>{"AA", "AA"}));
}

}  // namespace
}  // namespace rt
