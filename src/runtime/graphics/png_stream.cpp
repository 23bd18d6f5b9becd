// SPDX-License-Identifier: MIT
#include "runtime/graphics/png_stream.h"

#include <cstring>
#include <new>

namespace rt {

namespace {

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    auto* sink = static_cast<PngErrorSink*>(png_get_error_ptr(png));
    std::snprintf(sink->message, sizeof sink->message, "%s", message);
    png_longjmp(png, 1);
}

// Warnings (a dubious colour profile, a bad ancillary chunk) do not stop a picture from loading.
void OnWarning(png_structp, png_const_charp) {}

}  // namespace

PngReader::PngReader(PngErrorSink* errors) {
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, errors, OnError, OnWarning);
    if (png) info = png_create_info_struct(png);
}

PngReader::~PngReader() {
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
}

PngWriter::PngWriter(PngErrorSink* errors) {
    png = png_create_write_struct(PNG_LIBPNG_VER_STRING, errors, OnError, OnWarning);
    if (png) info = png_create_info_struct(png);
}

PngWriter::~PngWriter() {
    if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
}

void ReadFromMemory(png_structp png, png_bytep out, size_t count) {
    auto* source = static_cast<MemorySource*>(png_get_io_ptr(png));
    if (count > source->size - source->pos) png_error(png, "the file is truncated");
    std::memcpy(out, source->data + source->pos, count);
    source->pos += count;
}

void WriteToMemory(png_structp png, png_bytep data, size_t count) {
    auto* sink = static_cast<MemorySink*>(png_get_io_ptr(png));
    bool stored = true;
    try {
        sink->bytes->insert(sink->bytes->end(), data, data + count);
    } catch (const std::bad_alloc&) {
        stored = false;
    }
    // Raised outside the handler: a longjmp must not leave a live exception behind.
    if (!stored) png_error(png, "out of memory");
}

void FlushMemory(png_structp) {}

}  // namespace rt
