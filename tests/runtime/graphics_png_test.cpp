// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/graphics/png_io.h"
#include "support/blank_png.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

// Encodes a PNG in exactly the given colour type and bit depth, for feeding the loader formats it
// must convert. Failures abort: they are mistakes in the test, not in the loader.
struct RawPng {
    // Encode does not check these against the rows: there must be one row for each line of height,
    // each with enough bytes for width pixels at this depth. Three one-bit pixels fit in one byte,
    // while one 16-bit RGB pixel needs six, high byte first.
    int width, height, colorType, bitDepth;
    std::vector<std::vector<uint8_t>> rows;
    std::vector<png_color> palette = {};
    std::vector<uint8_t> alphas = {};  // tRNS for palettes
    png_color_16 transparent = {};     // tRNS for grey or RGB when hasTransparent
    bool hasTransparent = false;
    bool interlaced = false;
};

// libpng requires that an error handler does not return. Aborting here meets that without a setjmp
// in Encode.
[[noreturn]] void AbortOnPngError(png_structp, png_const_charp message) {
    std::fprintf(stderr, "test PNG writer: %s\n", message);
    std::abort();
}

// The pointer is the vector that Encode registers with png_set_write_fn, so it has to outlive the
// writing. libpng calls this many times with small pieces, which are joined in order.
void Append(png_structp png, png_bytep data, size_t n) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}

// The description is taken by value because libpng wants row pointers that are not const. The
// header, palette and transparency must all be set before png_write_info, which writes them ahead
// of the pixels.
std::vector<uint8_t> Encode(RawPng raw) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, AbortOnPngError, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, Append, nullptr);
    png_set_IHDR(png, info, raw.width, raw.height, raw.bitDepth, raw.colorType,
                 raw.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!raw.palette.empty())
        png_set_PLTE(png, info, raw.palette.data(), static_cast<int>(raw.palette.size()));
    if (!raw.alphas.empty() || raw.hasTransparent) {
        // libpng uses the alpha list for palette pictures and the single colour for grey or RGB.
        // In the second case the list is empty and its count is 0.
        png_set_tRNS(png, info, raw.alphas.data(), static_cast<int>(raw.alphas.size()), &raw.transparent);
    }
    std::vector<png_bytep> rows;
    for (auto& row : raw.rows) rows.push_back(row.data());
    png_write_info(png, info);
    // For an interlaced picture this call makes all Adam7 passes itself, so the rows are always
    // given whole.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// A failed load is recorded and yields an empty picture, so the caller's comparisons fail too
// instead of reading a missing image. ASSERT_TRUE cannot be used here, as it needs a function
// returning void.
Image Decode(const std::vector<uint8_t>& bytes) {
    LoadResult result = LoadPngFromMemory(bytes.data(), bytes.size());
    EXPECT_TRUE(result.Ok()) << result.error;
    return result.Ok() ? *result.image : Image();
}

// Relies on the pixels lying row after row with no padding between them.
std::vector<Rgba> Pixels(const Image& img) { return {img.Data(), img.Data() + img.Width() * img.Height()}; }

struct FormatCase {
    const char* name;
    RawPng raw;
    std::vector<Rgba> expected;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class PngFormatTest : public testing::TestWithParam<FormatCase> {};

// The size is compared apart from the pixels, since a flat list cannot tell a 2 x 1 picture from a
// 1 x 2 one.
TEST_P(PngFormatTest, LoadsAsRgba8) {
    const FormatCase& c = GetParam();
    const Image img = Decode(Encode(c.raw));
    EXPECT_EQ(img.Width(), c.raw.width);
    EXPECT_EQ(img.Height(), c.raw.height);
    EXPECT_EQ(Pixels(img), c.expected);
}

RawPng TwoBitPalette() {
    // The byte holds four two-bit indices, leftmost pixel in the highest bits: 00, 01, 10, 11, so
    // the pixels use entries 0 to 3 in order.
    RawPng raw{4, 1, PNG_COLOR_TYPE_PALETTE, 2, {{0b00011011}}};
    raw.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {10, 20, 30}};
    // There are three alphas for four colours. PNG treats entries beyond the list as opaque, so
    // the last pixel must load with alpha 255.
    raw.alphas = {255, 0, 128};
    return raw;
}

RawPng GreyWithTransparentValue() {
    RawPng raw{2, 1, PNG_COLOR_TYPE_GRAY, 8, {{0x40, 0x80}}};
    // Just the pixel with exactly this grey value turns transparent; 0x80 stays opaque.
    raw.transparent.gray = 0x40;
    raw.hasTransparent = true;
    return raw;
}

// Every pixel different, so any misplaced Adam7 pass shows.
RawPng InterlacedRgb() {
    // Adam7 repeats in blocks of 8 x 8, so a side of 9 leaves partial blocks at the right and
    // bottom edges.
    RawPng raw{9, 9, PNG_COLOR_TYPE_RGB, 8, {}};
    for (int y = 0; y < 9; ++y) {
        raw.rows.emplace_back();
        for (int x = 0; x < 9; ++x)
            raw.rows.back().insert(raw.rows.back().end(), {uint8_t(x * 20), uint8_t(y * 20), 7});
    }
    raw.interlaced = true;
    return raw;
}

// Repeats the formula of InterlacedRgb in plain row order, with the alpha of 255 that the loader
// must add. The two have to be changed together.
std::vector<Rgba> InterlacedExpected() {
    std::vector<Rgba> px;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) px.push_back({uint8_t(x * 20), uint8_t(y * 20), 7, 255});
    }
    return px;
}

// In "GreyOneBit" the top three bits 1, 0, 1 give white, black, white, and the other five are
// padding. The 16-bit samples repeat their byte, as in 0xABAB, so scaling to 8 bits and dropping
// the low byte both give 0xAB.
INSTANTIATE_TEST_SUITE_P(
    Formats, PngFormatTest,
    testing::Values(
        FormatCase{"PaletteTwoBitWithAlpha",
                   TwoBitPalette(),
                   {{255, 0, 0, 255}, {0, 255, 0, 0}, {0, 0, 255, 128}, {10, 20, 30, 255}}},
        FormatCase{"GreyOneBit",
                   {3, 1, PNG_COLOR_TYPE_GRAY, 1, {{0b10100000}}},
                   {{255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}},
        FormatCase{"GreyTransparentValue",
                   GreyWithTransparentValue(),
                   {{0x40, 0x40, 0x40, 0}, {0x80, 0x80, 0x80, 255}}},
        FormatCase{
            "GreyAlpha", {1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {{0x10, 0x20}}}, {{0x10, 0x10, 0x10, 0x20}}},
        FormatCase{"Rgb16",
                   {1, 1, PNG_COLOR_TYPE_RGB, 16, {{0xAB, 0xAB, 0x12, 0x12, 0xFF, 0xFF}}},
                   {{0xAB, 0x12, 0xFF, 255}}},
        FormatCase{"Rgba16",
                   {1, 1, PNG_COLOR_TYPE_RGBA, 16, {{0x01, 0x01, 0x02, 0x02, 0x03, 0x03, 0x80, 0x80}}},
                   {{1, 2, 3, 0x80}}},
        FormatCase{"InterlacedRgb", InterlacedRgb(), InterlacedExpected()}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// The pixel with alpha 4 would lose its colour if saving or loading multiplied colour by alpha,
// and three pixels are left as the constructor made them.
Image Sample() {
    Image img(3, 2);
    img.SetPixel(0, 0, {255, 0, 0, 255});
    img.SetPixel(1, 0, {1, 2, 3, 4});
    img.SetPixel(2, 1, {200, 150, 100, 255});
    return img;
}

class PngFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // directory, which TearDown deletes after each test.
        dir_ = fs::path(testing::TempDir()) / ("png_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const char* name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

TEST_F(PngFileTest, SaveThenLoadKeepsEveryPixelAndLeavesNoTemporary) {
    const std::string path = Path("sample.png");
    std::string error;
    // The first file has another size and colour, so the load below can match Sample only if the
    // second save really replaced it.
    ASSERT_TRUE(SavePng(Image(1, 1, {9, 9, 9, 9}), path, &error)) << error;
    ASSERT_TRUE(SavePng(Sample(), path, &error)) << error;  // replaces the older file
    const LoadResult loaded = LoadPng(path);
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    EXPECT_EQ(*loaded.image, Sample());
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(PngFileTest, SaveReportsFailuresWithThePath) {
    std::string error;
    // The directory is never created, so the file cannot be opened for writing.
    const std::string path = Path("missing_dir/out.png");
    EXPECT_FALSE(SavePng(Sample(), path, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    // A picture without pixels is refused even though the path is writable.
    EXPECT_FALSE(SavePng(Image(), Path("empty.png"), &error));
    EXPECT_NE(error.find("empty"), std::string::npos) << error;
}

TEST_F(PngFileTest, LoadErrorsNameTheFile) {
    std::vector<uint8_t> good;
    std::string error;
    ASSERT_TRUE(EncodePng(Sample(), &good, &error)) << error;
    std::vector<uint8_t> corrupt = good;
    // The closing IEND chunk takes 12 bytes and the checksum before it 4, so 20 bytes from the end
    // falls in the last four bytes of data.
    corrupt[corrupt.size() - 20] ^= 0xFF;  // inside the image data: its checksum no longer matches
    const std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    // Eight bytes are the PNG signature alone, so the file looks like a PNG but has no header
    // chunk.
    const std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 8);
    const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'};
    struct Case {
        const char* name;
        const std::vector<uint8_t>* bytes;
    };
    for (const Case& c : {Case{"corrupt.png", &corrupt}, Case{"truncated.png", &truncated},
                          Case{"header.png", &headerOnly}, Case{"text.png", &text}}) {
        const std::string path = Path(c.name);
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(c.bytes->data(), 1, c.bytes->size(), f);
        std::fclose(f);
        const LoadResult result = LoadPng(path);
        EXPECT_FALSE(result.Ok()) << c.name;
        // The message must contain the full path, whichever stage of loading failed.
        EXPECT_NE(result.error.find(path), std::string::npos) << result.error;
    }
    const LoadResult missing = LoadPng(Path("nope.png"));
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.error.find("nope.png"), std::string::npos) << missing.error;
    EXPECT_FALSE(LoadPng(dir_.string()).Ok());  // a directory
}

// The size is read from the header, so an 8192 x 8192 picture is refused without decoding its 256 MiB.
TEST(PngLimitsTest, APictureLargerThanTheLimitIsRefusedFromItsHeader) {
    const std::vector<uint8_t> huge = BlankPng(8192, 8192);
    const LoadResult refused = LoadPngFromMemory(huge.data(), huge.size(), "huge.png", {1024, 1024});
    EXPECT_EQ(refused.error, "'huge.png' is 8192 x 8192 pixels, more than the 1024 x 1024 allowed");
    // Only the height is over, and by one. The area is far below 1024 * 1024, so each side must be
    // checked against its own limit.
    const std::vector<uint8_t> tall = BlankPng(3, 1025);
    EXPECT_EQ(LoadPngFromMemory(tall.data(), tall.size(), "tall.png", {1024, 1024}).error,
              "'tall.png' is 3 x 1025 pixels, more than the 1024 x 1024 allowed");
    // The limit is inclusive: a picture of exactly the allowed size loads.
    const LoadResult fits = LoadPngFromMemory(tall.data(), tall.size(), "tall.png", {3, 1025});
    ASSERT_TRUE(fits.Ok()) << fits.error;
    EXPECT_EQ(fits.image->Height(), 1025);
}

}  // namespace
}  // namespace rt
