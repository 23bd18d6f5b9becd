// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/graphics/image.h"

namespace rt {

// Either a picture or the reason there is none; the reason names the file.
struct LoadResult {
    std::optional<Image> image;
    std::string error;

    bool Ok() const { return image.has_value(); }
};

// The largest picture a read accepts, checked from the header before any pixel is decoded. The
// default takes any frame the game renders; art has a tighter limit of its own.
struct PngLimits {
    int maxWidth = 8192;
    int maxHeight = 8192;
};

// Reads a PNG of any colour type and bit depth as RGBA8, without gamma correction so that
// stored colour values arrive exactly as the artist picked them.
LoadResult LoadPng(const std::string& path, PngLimits limits = {});
LoadResult LoadPngFromMemory(const uint8_t* data, size_t size, const std::string& name = "<memory>",
                             PngLimits limits = {});

// Encodes as 8-bit RGBA.
bool EncodePng(const Image& image, std::vector<uint8_t>* out, std::string* error);

// Writes beside the target first and renames over it, so a crash never leaves half a file.
bool SavePng(const Image& image, const std::string& path, std::string* error);

}  // namespace rt
