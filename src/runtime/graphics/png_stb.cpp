// SPDX-License-Identifier: MIT
// Decoding and encoding through stb_image, for the browser build, which has no libpng to link.
// stb_image applies no gamma either, so stored colours arrive as the artist picked them.
#include <cstring>
#include <limits>

#include "runtime/graphics/png_codec.h"
#include "runtime/graphics/png_io.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include "stb/stb_image.h"
#include "stb/stb_image_write.h"

namespace rt {

namespace {
// Decodes and encodes PNG pictures in memory with stb. A load checks the signature, the length and
// the header's dimensions before it decodes pixels, and each failure returns a result with only an
// error. Encoding streams the library's output into the caller's vector.
constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Owns the buffer stb allocates, so it is released on every way out, including an exception while
// the Image is built.
struct Pixels {
    stbi_uc* data = nullptr;
    ~Pixels() { stbi_image_free(data); }
};

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

LoadResult LoadPngFromMemory(const uint8_t* data, size_t size, const std::string& name, PngLimits limits) {
    LoadResult result;
    // The size test comes first so that memcmp never reads past a shorter buffer.
    if (size < 8 || std::memcmp(data, kSignature, 8) != 0) {
        result.error = PngNotPng(name);
        return result;
    }
    // stb takes the length as an int, so a larger size would not survive the cast below.
    if (size > static_cast<size_t>(std::numeric_limits<int>::max())) {
        result.error = "cannot decode '" + name + "': the file is too large";
        return result;
    }
    const int length = static_cast<int>(size);
    int w = 0, h = 0, channels = 0;
    // Reads only the header, so an oversized picture is refused before memory for its pixels is
    // allocated.
    if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
        result.error = "cannot decode '" + name + "': " + stbi_failure_reason();
        return result;
    }
    if (w > limits.maxWidth || h > limits.maxHeight) {
        result.error = PngTooLarge(name, static_cast<uint32_t>(w), static_cast<uint32_t>(h), limits);
        return result;
    }
    Pixels pixels;
    // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count.
    // The copy below relies on four bytes per pixel.
    pixels.data = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (!pixels.data) {
        result.error = "cannot decode '" + name + "': " + stbi_failure_reason();
        return result;
    }
    Image image(w, h);
    std::memcpy(image.Data(), pixels.data, static_cast<size_t>(w) * h * 4);
    result.image = std::move(image);
    return result;
}

bool EncodePng(const Image& image, std::vector<uint8_t>* out, std::string* error) {
    if (image.Width() == 0 || image.Height() == 0) {
        *error = "cannot encode an empty picture";
        return false;
    }
    // AppendBytes only adds to the end, so old contents would otherwise precede the PNG.
    out->clear();
    if (!stbi_write_png_to_func(AppendBytes, out, image.Width(), image.Height(), 4, image.Data(),
                                image.Width() * 4)) {
        *error = "cannot encode PNG: out of memory";
        return false;
    }
    return true;
}

}  // namespace rt
