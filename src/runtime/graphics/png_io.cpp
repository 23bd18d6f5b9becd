// SPDX-License-Identifier: MIT
#include "runtime/graphics/png_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "runtime/graphics/png_codec.h"
#include "runtime/storage/persistent_files.h"

namespace rt {

namespace {

// Moves PNG data between files and memory, leaving the format itself to the codec behind
// LoadPngFromMemory and EncodePng. Loading reads the whole file first and passes the path on as
// the name for messages. Saving encodes fully in memory before PersistentFiles gets the bytes.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Reads errno, so call it right after the failure, before another library call can change it.
std::string SystemError(const std::string& what, const std::string& path) {
    return what + " '" + path + "': " + std::strerror(errno);
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* error) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        *error = SystemError("cannot open", path);
        return false;
    }
    uint8_t chunk[16384];
    size_t n;
    // A short read doesn't end the loop, only a count of zero does. That means end of file or an
    // error, which ferror tells apart.
    while ((n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
        bytes->insert(bytes->end(), chunk, chunk + n);
    if (std::ferror(file.get())) {
        *error = SystemError("cannot read", path);
        return false;
    }
    return true;
}

}  // namespace

std::string PngNotPng(const std::string& name) { return "'" + name + "' is not a PNG file"; }

std::string PngTooLarge(const std::string& name, uint32_t width, uint32_t height, const PngLimits& limits) {
    return "'" + name + "' is " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, more than the " + std::to_string(limits.maxWidth) + " x " +
           std::to_string(limits.maxHeight) + " allowed";
}

LoadResult LoadPng(const std::string& path, PngLimits limits) {
    std::vector<uint8_t> bytes;
    LoadResult result;
    if (!ReadWholeFile(path, &bytes, &result.error)) return result;
    return LoadPngFromMemory(bytes.data(), bytes.size(), path, limits);
}

bool SavePng(const Image& image, const std::string& path, std::string* error) {
    std::string ignored;
    // A caller may pass null; the code below writes through error unconditionally.
    if (!error) error = &ignored;
    std::vector<uint8_t> bytes;
    // A picture that fails to encode leaves an existing file at path untouched, since nothing has
    // been written yet.
    if (!EncodePng(image, &bytes, error)) {
        *error += " for '" + path + "'";
        return false;
    }
    return PersistentFiles::WriteAtomically(path, bytes, error);
}

}  // namespace rt
