// SPDX-License-Identifier: MIT
// Decoding and encoding through libpng, the desktop's codec.
#include <png.h>

#include "runtime/graphics/png_codec.h"
#include "runtime/graphics/png_io.h"
#include "runtime/graphics/png_stream.h"

namespace rt {

namespace {

// No limit asked for goes past this: bigger pictures are broken files, not pictures.
constexpr png_uint_32 kMaxSide = 8192;

struct Decode {
    PngLimits limits;
    png_uint_32 width = 0, height = 0;  // from the header
    bool tooLarge = false;
};

void ConfigureRgba8(png_structp png, png_infop info) {
    const int colorType = png_get_color_type(png, info);
    png_set_expand(png);  // palette to RGB, grey below 8 bits to 8, tRNS to alpha
    if (png_get_bit_depth(png, info) == 16) png_set_scale_16(png);
    if ((colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    }
    png_set_interlace_handling(png);
}

// libpng reports errors by longjmp back to the setjmp here. Nothing with a destructor is alive in
// this frame when that happens, so the jump skips no cleanup; the caller owns every resource.
bool DecodeRows(png_structp png, png_infop info, Decode* decode, Image* out, std::vector<png_bytep>* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    decode->width = png_get_image_width(png, info);
    decode->height = png_get_image_height(png, info);
    if (decode->width > static_cast<png_uint_32>(decode->limits.maxWidth) ||
        decode->height > static_cast<png_uint_32>(decode->limits.maxHeight)) {
        decode->tooLarge = true;
        return false;
    }
    ConfigureRgba8(png, info);
    png_read_update_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != size_t{w} * 4) png_error(png, "unexpected pixel layout");
    *out = Image(static_cast<int>(w), static_cast<int>(h));
    rows->resize(h);
    for (png_uint_32 y = 0; y < h; ++y)
        (*rows)[y] = reinterpret_cast<png_bytep>(out->Row(static_cast<int>(y)));
    png_read_image(png, rows->data());
    png_read_end(png, nullptr);
    return true;
}

bool EncodeRows(png_structp png, png_infop info, const Image& image, std::vector<png_bytep>* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, image.Width(), image.Height(), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows->data());
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

LoadResult LoadPngFromMemory(const uint8_t* data, size_t size, const std::string& name, PngLimits limits) {
    LoadResult result;
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        result.error = PngNotPng(name);
        return result;
    }
    PngErrorSink errors;
    PngReader reader(&errors);
    MemorySource source{data, size, 0};
    Image image;
    std::vector<png_bytep> rows;
    if (!reader.Valid()) {
        result.error = "cannot decode '" + name + "': out of memory";
        return result;
    }
    png_set_read_fn(reader.png, &source, ReadFromMemory);
    png_set_user_limits(reader.png, kMaxSide, kMaxSide);
    Decode decode{limits};
    if (!DecodeRows(reader.png, reader.info, &decode, &image, &rows)) {
        result.error = decode.tooLarge ? PngTooLarge(name, decode.width, decode.height, limits)
                                       : "cannot decode '" + name + "': " + errors.message;
        return result;
    }
    result.image = std::move(image);
    return result;
}

bool EncodePng(const Image& image, std::vector<uint8_t>* out, std::string* error) {
    if (image.Width() == 0 || image.Height() == 0) {
        *error = "cannot encode an empty picture";
        return false;
    }
    PngErrorSink errors;
    PngWriter writer(&errors);
    MemorySink sink{out};
    std::vector<png_bytep> rows(image.Height());
    if (!writer.Valid()) {
        *error = "cannot encode PNG: out of memory";
        return false;
    }
    // libpng takes non-const rows but only reads them when no transformation is set.
    for (int y = 0; y < image.Height(); ++y) {
        rows[y] = const_cast<png_bytep>(reinterpret_cast<const uint8_t*>(image.Row(y)));
    }
    out->clear();
    png_set_write_fn(writer.png, &sink, WriteToMemory, FlushMemory);
    if (!EncodeRows(writer.png, writer.info, image, &rows)) {
        *error = std::string("cannot encode PNG: ") + errors.message;
        return false;
    }
    return true;
}

}  // namespace rt
