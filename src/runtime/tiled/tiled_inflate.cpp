// SPDX-License-Identifier: MIT
// Tiled layer data through zlib, which reads both its own wrapper and gzip's.
#include <zlib.h>

#include <utility>

#include "runtime/tiled/tiled_decode.h"

namespace rt {

std::optional<std::vector<uint8_t>> Inflate(const std::vector<uint8_t>& data, TiledCompression compression,
                                            size_t expectedSize, std::string* error) {
    if (compression == TiledCompression::None) return data;
    const char* kind = compression == TiledCompression::Gzip ? "gzip" : "zlib";
    z_stream stream{};
    // 15 bits of window; adding 16 makes zlib expect the gzip wrapper instead of its own.
    if (inflateInit2(&stream, compression == TiledCompression::Gzip ? 15 + 16 : 15) != Z_OK) {
        *error = std::string("cannot start ") + kind + " decompression";
        return std::nullopt;
    }
    // One byte of room beyond the expected size tells data that is too long from data that fits.
    std::vector<uint8_t> out(expectedSize + 1);
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = inflate(&stream, Z_FINISH);
    const size_t produced = out.size() - stream.avail_out;
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        *error = std::string(kind) + " data is corrupt or truncated";
        if (status == Z_BUF_ERROR && stream.avail_out == 0) *error = std::string(kind) + " data is too long";
        return std::nullopt;
    }
    return TakeInflated(std::move(out), produced, expectedSize, kind, error);
}

}  // namespace rt
