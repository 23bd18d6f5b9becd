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

// Reads a PNG of any colour type and bit depth as RGBA8, without gamma correction so that
// stored colour values arrive exactly as the artist picked them.
LoadResult LoadPng(const std::string& path);
LoadResult LoadPngFromMemory(const uint8_t* data, size_t size, const std::string& name = "<memory>");

// Encodes as 8-bit RGBA.
bool EncodePng(const Image& image, std::vector<uint8_t>* out, std::string* error);

// Writes beside the target first and renames over it, so a crash never leaves half a file.
bool SavePng(const Image& image, const std::string& path, std::string* error);

}  // namespace rt
