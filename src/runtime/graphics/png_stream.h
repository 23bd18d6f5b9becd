// SPDX-License-Identifier: MIT
#pragma once

// libpng plumbing shared by reading and writing: error capture, owned handles and memory streams.

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace rt {

// Where libpng's error callback leaves its message before it jumps back to the setjmp point.
struct PngErrorSink {
    char message[256] = "unknown libpng error";
};

class PngReader {
public:
    explicit PngReader(PngErrorSink* errors);
    ~PngReader();
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    bool Valid() const { return png && info; }

    png_structp png = nullptr;
    png_infop info = nullptr;
};

class PngWriter {
public:
    explicit PngWriter(PngErrorSink* errors);
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
    bool Valid() const { return png && info; }

    png_structp png = nullptr;
    png_infop info = nullptr;
};

struct MemorySource {
    const uint8_t* data;
    size_t size;
    size_t pos;
};
void ReadFromMemory(png_structp png, png_bytep out, size_t count);

struct MemorySink {
    std::vector<uint8_t>* bytes;
};
void WriteToMemory(png_structp png, png_bytep data, size_t count);
void FlushMemory(png_structp png);

}  // namespace rt
