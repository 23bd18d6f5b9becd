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

// Checks the software drawing of pixel images: filling, scaled and tinted blits, and the queries
// that find solid borders or the frame area touched by a blit. Small pictures are turned into rows
// of letters, so a misplaced pixel shows in the failure text. Blending is compared with worked
// numbers or with a slow loop that samples and blends one pixel at a time. The parameterised
// suites feed named cases through one test body each, and every case starts from a freshly built
// destination.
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

// Colours must match exactly, so a pixel that was blended or tinted by even one step reads as '?'
// and cannot pass for a source pixel or for the black background.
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

// The pixel at (2, 1) in a picture 3 wide lies at index 1 * 3 + 2 = 5. The three writes outside
// would land at indices -1, 3 and 6 if only the flat index were computed, so x and y must each be
// checked against their own range.
TEST(ImageTest, StoresPixelsRowMajorAndIgnoresWritesOutside) {
    Image img(3, 2, kBlack);
    img.SetPixel(2, 1, kRed);
    img.SetPixel(-1, 0, kRed);
    img.SetPixel(3, 0, kRed);
    img.SetPixel(0, 2, kRed);
    EXPECT_EQ(img.Data()[1 * 3 + 2], kRed);
    int red = 0;
    // Counting over all six pixels catches a write to (3, 0) that wrapped round to (0, 1), which
    // the single lookup above would miss.
    for (int i = 0; i < 6; ++i) red += img.Data()[i] == kRed;
    EXPECT_EQ(red, 1);
    img.Fill(kBlue);
    EXPECT_EQ(img.At(0, 0), kBlue);
    // A negative width counts as zero.
    EXPECT_EQ(Image(-4, 5).Width(), 0);
}

TEST(ImageTest, Div255RoundsExactlyOverItsWholeRange) {
    // The range goes past 255 * 255 = 65025, the largest product of two channels. As 255 is odd, x
    // / 255 never falls exactly halfway between two integers, so the rounding direction for ties
    // does not matter.
    for (unsigned x = 0; x <= 65535; ++x)
        ASSERT_EQ(Div255(x), static_cast<unsigned>(std::lround(x / 255.0))) << x;
}

TEST(ImageTest, FillRectClipsAndBlends) {
    Image img(4, 3, kBlack);
    img.FillRect(-2, 1, 4, 100, kRed);  // covers columns 0..1 of rows 1..2
    EXPECT_EQ(Letters(img), (std::vector<std::string>{"....", "AA..", "AA.."}));
    // Here x + w exceeds INT_MAX, so the right edge cannot be computed in plain int. The next call
    // ends at INT_MIN + INT_MAX = -1, left of and above the picture, and the one after has a
    // negative width. None of them may paint a pixel.
    img.FillRect(INT_MAX - 1, INT_MIN + 1, INT_MAX, INT_MAX, kGreen);
    img.FillRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, kGreen);
    img.FillRect(0, 0, -3, 2, kGreen);
    EXPECT_EQ(Letters(img), (std::vector<std::string>{"....", "AA..", "AA.."}));
    // White at alpha 128 over black gives 255 * 128 / 255 = 128 in each colour channel, while the
    // opaque background keeps the result's alpha at 255.
    img.FillRect(3, 0, 1, 1, Rgba{255, 255, 255, 128});
    EXPECT_EQ(img.At(3, 0), (Rgba{128, 128, 128, 255}));
}

// The source rectangle is in whole source pixels, while the target is in float frame coordinates
// and may have a negative width or height. The expected rows run from top to bottom of the 4 x 4
// destination.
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
    // An opaque black background makes untouched pixels read as '.', and the default tint leaves
    // the source colours as they are.
    Image dst(4, 4, kBlack);
    dst.BlitScaled(Quad(), c.src, c.x, c.y, c.w, c.h, Color{}, c.flipX);
    EXPECT_EQ(Letters(dst), c.expected);
}

const IntRect kAll{0, 0, 2, 2};
// A frame pixel is painted when its centre lies in the target, left edge included and right edge
// excluded. "Stretched" has centres 1.5, 2.5 and 3.5 in a target from 1 to 4, giving source
// positions 0.33, 1 and 1.67, hence A, B, B. With x = 0.5 the centre of column 0 sits on the edge
// and counts; with x = 0.6 it does not. In "SourcePartlyOutside" only the source pixel (1, 0)
// exists, so just B appears, one row down. Targets that are not finite draw nothing.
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

// The source and the destination are one pixel each, and the tint holds float factors where 1
// leaves a channel unchanged.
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
    // With one pixel drawn at its own size, the result depends on colour alone and not on
    // sampling.
    Image src(1, 1, c.src), dst(1, 1, c.dst);
    dst.BlitScaled(src, {0, 0, 1, 1}, 0, 0, 1, 1, c.tint, false);
    EXPECT_EQ(dst.At(0, 0), c.expected);
}

constexpr Rgba kGrey{100, 100, 100, 255};
// In "TintOnTranslucentSource" the tint alpha 0.5 becomes 128, and 128 * 128 / 255 rounds to 64,
// which is then also the red left on black. "OntoTranslucentCombinesAlpha" gives alpha 128 + 128 *
// 127 / 255 = 191.75, so 192. Its colours are weighted by their share of that alpha: red is 255 *
// 128 / 191.75 = 170 and blue is 255 * 63.75 / 191.75 = 85.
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
    // Seven is odd, so the row holds three pairs and one pixel left over.
    Image src(7, 1), dst(7, 1);
    for (int x = 0; x < 7; ++x) {
        // Source alpha climbs from 3 at x = 0 to 255 at x = 6. Only the destination pixel at x = 3
        // is translucent, so it has opaque neighbours on both sides.
        src.SetPixel(x, 0, {uint8_t(40 * x), uint8_t(255 - 30 * x), 90, uint8_t(x * 42 + 3)});
        dst.SetPixel(x, 0, {uint8_t(200 - 25 * x), 60, uint8_t(10 * x), uint8_t(x == 3 ? 100 : 255)});
    }
    const Color tint{0.9f, 0.4f, 1, 0.7f};
    // The copy must be taken before the blit, since both results start from the same destination
    // pixels.
    Image expected = dst;
    // The tint is rounded to 8 bits and multiplied in before blending. Another order would round
    // differently, and the comparison below allows no difference.
    for (int x = 0; x < 7; ++x) BlendOver(expected.At(x, 0), Multiply(src.At(x, 0), ToRgba(tint)));
    dst.BlitScaled(src, {0, 0, 7, 1}, 0, 0, 7, 1, tint);
    EXPECT_EQ(dst, expected);
}

TEST(ImageTest, BlitOntoItselfReadsTheOriginal) {
    Image img = Quad();
    // The source rectangle holds A alone, and the target covers all four pixels, including the one
    // being read.
    img.BlitScaled(img, {0, 0, 1, 1}, 0, 0, 2, 2);
    EXPECT_EQ(Letters(img), (std::vector<std::string>{"AA", "AA"}));
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

// Art that takes every path of the blitter: a row of one colour, an opaque row of many, a dithered row
// with short and long gaps, translucent pixels, a fully transparent row, and dithered shading of one
// colour, opaque and translucent.
Image MixedArt() {
    // Row 4 is never written and stays fully transparent.
    Image art(40, 8);
    for (int x = 0; x < 40; ++x) {
        art.SetPixel(x, 0, {30, 60, 90, 255});
        art.SetPixel(x, 1, {uint8_t(6 * x), uint8_t(255 - 5 * x), 40, 255});
        // Columns 0, 2, 4, 6 and 38 are set, so gaps of one pixel are followed by a gap of 31.
        if (x % 2 == 0 && (x < 8 || x > 36)) art.SetPixel(x, 2, {200, 10, uint8_t(x), 255});
        // Every third pixel is empty and the others have alphas from 45 to 230, so nothing in this
        // row is opaque.
        art.SetPixel(x, 3, {uint8_t(x * 3), 90, 200, uint8_t(x % 3 == 0 ? 0 : 40 + 5 * x)});
        art.SetPixel(x, 5, {0, 0, 0, uint8_t(x % 5 == 0 ? 255 : 100)});
        // As 7 leaves remainder 1 when divided by 3, this sets every third column, then an
        // unbroken run from 30 to 39.
        if ((x * 7) % 3 == 0 || x > 30) art.SetPixel(x, 6, {20, 30, 40, 255});
        // Lone pixels alternate with the run from 11 to 13, all at alpha 120.
        if (x % 4 == 1 || (x > 10 && x < 14)) art.SetPixel(x, 7, {200, 100, 0, 120});
    }
    return art;
}

// The blit's definition, one destination pixel at a time: the pixel whose centre falls in the target
// samples the source pixel under the same fraction of the source rectangle.
Image BlitByHand(Image dst, const Image& src, float x, float y, float w, float h, Color tint, bool flipX,
                 IntRect clip) {
    // The loops cover only the overlap of clip and picture, so an empty clip returns the copy in
    // dst unchanged.
    for (int j = std::max(0, clip.y); j < std::min(dst.Height(), clip.y + clip.h); ++j)
        for (int i = std::max(0, clip.x); i < std::min(dst.Width(), clip.x + clip.w); ++i) {
            // With x = 1 and w = 160 for 40 source columns, frame column 4 gives 3.5 * 40 / 160 =
            // 0.875, still source column 0, and frame column 5 gives 1.125, which is column 1.
            const double u = ((i + 0.5 - x) * src.Width()) / w, v = ((j + 0.5 - y) * src.Height()) / h;
            // Negative positions must be dropped before the cast below, because int() rounds
            // towards zero and would turn -0.5 into column 0.
            if (u < 0 || v < 0 || u >= src.Width() || v >= src.Height()) continue;
            // Mirroring changes only which column is read, not which frame pixels are covered:
            // position 0 reads the last column.
            const int sx = flipX ? src.Width() - 1 - int(u) : int(u);
            BlendOver(dst.At(i, j), Multiply(src.At(sx, int(v)), ToRgba(tint)));
        }
    return dst;
}

// Unlike BlitCase this carries a clip rectangle and no source rectangle, as the whole of MixedArt
// is drawn each time.
struct FastPathCase {
    const char* name;
    float x, y, w, h;
    Color tint;
    bool flipX;
    IntRect clip;
};
void PrintTo(const FastPathCase& c, std::ostream* os) { *os << c.name; }

class BlitFastPathTest : public testing::TestWithParam<FastPathCase> {};

// Spans, uniform runs and copied rows must give exactly what blending pixel by pixel gives, onto an
// opaque frame and onto a picture with translucent and empty pixels.
TEST_P(BlitFastPathTest, MatchesPixelByPixelBlending) {
    const FastPathCase& c = GetParam();
    const Image art = MixedArt();
    for (bool opaqueBelow : {true, false}) {
        Image dst(170, 40);
        // In the second round the alpha (i * 7 + j) % 256 sweeps through empty, translucent and
        // opaque pixels.
        for (int j = 0; j < 40; ++j)
            for (int i = 0; i < 170; ++i)
                dst.SetPixel(
                    i, j, {uint8_t(i), uint8_t(j * 8), 77, uint8_t(opaqueBelow ? 255 : (i * 7 + j) % 256)});
        // This must come before the blit, which changes dst in place. BlitByHand works on its own
        // copy.
        const Image expected = BlitByHand(dst, art, c.x, c.y, c.w, c.h, c.tint, c.flipX, c.clip);
        dst.BlitScaled(art, {0, 0, 40, 8}, c.x, c.y, c.w, c.h, c.tint, c.flipX, c.clip);
        EXPECT_EQ(dst, expected) << (opaqueBelow ? "onto opaque" : "onto translucent");
    }
}

constexpr Color kShade{0.5f, 0.8f, 1, 0.6f};
// "UnevenScale" enlarges by 2.5, so source columns take two and three frame pixels in turn.
// "Shrunk" halves the picture and samples the odd columns and rows. "Clipped" ends after frame
// column 113, the first of the four that show source column 28, so a run of equal pixels is cut
// short.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlitFastPathTest,
    testing::Values(FastPathCase{"OneToOne", 3, 2, 40, 8, {}, false, kNoClip},
                    FastPathCase{"OneToOneTinted", 3, 2, 40, 8, kShade, false, kNoClip},
                    FastPathCase{"OneToOneMirrored", 3, 2, 40, 8, {}, true, kNoClip},
                    FastPathCase{"Enlarged", 1, 1, 160, 32, {}, false, kNoClip},
                    FastPathCase{"EnlargedTinted", 1, 1, 160, 32, kShade, false, kNoClip},
                    FastPathCase{"EnlargedOpaqueTint", 0, 0, 160, 32, {0.2f, 1, 0.5f, 1}, false, kNoClip},
                    FastPathCase{"EnlargedMirrored", 5, 0, 160, 32, kShade, true, kNoClip},
                    FastPathCase{"UnevenScale", 2, 3, 100, 20, {}, false, kNoClip},
                    FastPathCase{"Shrunk", 0, 0, 20, 4, kShade, false, kNoClip},
                    FastPathCase{"Clipped", 1, 1, 160, 32, {}, false, {13, 5, 101, 9}},
                    FastPathCase{"ClippedMirrored", 1, 1, 160, 32, kShade, true, {-20, 7, 90, 100}},
                    FastPathCase{"EmptyClip", 1, 1, 160, 32, {}, false, {5, 5, 0, 10}}),
    [](const testing::TestParamInfo<FastPathCase>& info) { return std::string(info.param.name); });

// The hole leaves row 0 above, rows 4 and 5 below, columns 0 and 1 on the left and column 39 on
// the right.
TEST(ImageTest, OpaqueEdgesCountTheSolidBandsAroundAHole) {
    Image bezel(40, 6, kRed);
    bezel.Fill(Rgba{}, {2, 1, 37, 3});  // a hole in rows 1..3 with a band of one column on its right
    // A translucent pixel in the bottom row: no band may run through that row, on either side.
    bezel.SetPixel(0, 5, {255, 0, 0, 200});
    // The single translucent pixel at (0, 5) brings the right band to 0 as well as the left,
    // although column 39 itself is solid.
    const OpaqueEdges e = bezel.OpaqueEdgesOf({0, 0, 40, 6});
    EXPECT_EQ((std::vector<int>{e.top, e.bottom, e.left, e.right}), (std::vector<int>{1, 0, 0, 0}));
    // Without row 5 the bands are as wide as the frame around the hole: one row above and below,
    // two columns on the left, one on the right.
    const OpaqueEdges upper = bezel.OpaqueEdgesOf({0, 0, 40, 5});
    EXPECT_EQ((std::vector<int>{upper.top, upper.bottom, upper.left, upper.right}),
              (std::vector<int>{1, 1, 2, 1}));

    // In a fully opaque rectangle the bands overlap: left and right each count all 40 columns, top
    // and bottom each count the one row.
    const OpaqueEdges solid = bezel.OpaqueEdgesOf({-3, 4, 100, 1});  // clipped to row 4
    EXPECT_EQ(solid.rect, (IntRect{0, 4, 40, 1}));
    EXPECT_EQ((std::vector<int>{solid.top, solid.bottom, solid.left, solid.right}),
              (std::vector<int>{1, 1, 40, 40}));

    bezel.SetPixel(39, 2, Rgba{});  // a change to the picture forgets the remembered answer
    // Row 4 does not contain the changed pixel, so a fresh answer is the same as before.
    EXPECT_EQ(bezel.OpaqueEdgesOf({-3, 4, 100, 1}).right, 40);
    EXPECT_EQ(bezel.OpaqueEdgesOf({0, 0, 40, 6}).right, 0);
}

TEST(ImageTest, BlitCoverGivesTheFramePixelsPaintedFromAPart) {
    const Image frame(64, 64);
    // A 4 x 4 picture drawn 4 times larger at (10, 20): its left column covers 16 frame columns.
    EXPECT_EQ(frame.BlitCover({0, 0, 4, 4}, 10, 20, 16, 16, false, {0, 0, 1, 4}), (IntRect{10, 20, 4, 16}));
    // Mirrored, the left source column lands at the right end of the target: 10 + 16 - 4 = 22.
    EXPECT_EQ(frame.BlitCover({0, 0, 4, 4}, 10, 20, 16, 16, true, {0, 0, 1, 4}), (IntRect{22, 20, 4, 16}));
    // Source row 3 starts at 20 + 3 * 4 = 32.
    EXPECT_EQ(frame.BlitCover({0, 0, 4, 4}, 10, 20, 16, 16, false, {0, 3, 4, 1}), (IntRect{10, 32, 16, 4}));
    // The result is cut to the frame: 64 - 60 = 4 columns remain, and two of the 16 rows lie above
    // the top edge.
    EXPECT_EQ(frame.BlitCover({0, 0, 4, 4}, 60, -2, 16, 16, false, {0, 0, 4, 4}), (IntRect{60, 0, 4, 14}));
    EXPECT_TRUE(frame.BlitCover({0, 0, 4, 4}, 10, 20, 16, 16, false, {0, 0, 0, 4}).Empty());
}

}  // namespace
}  // namespace rt
