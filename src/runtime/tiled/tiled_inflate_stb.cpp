// SPDX-License-Identifier: MIT
// Tiled layer data through stb_image's inflater, for the browser build, which has no zlib to link.
#include <cstring>
#include <utility>

#include "runtime/tiled/tiled_decode.h"
#include "stb/stb_image.h"

namespace rt {

namespace {
enum GzipFlag : uint8_t { kText = 1, kHeaderCrc = 2, kExtra = 4, kName = 8, kComment = 16 };

// Where the deflate stream of a gzip member starts, past its header; none when there is no valid header.
std::optional<size_t> GzipBody(const std::vector<uint8_t>& data) {
    if (data.size() < 18 || data[0] != 0x1f || data[1] != 0x8b || data[2] != 8) return std::nullopt;
    const uint8_t flags = data[3];
    size_t at = 10;
    if (flags & kExtra) {
        if (at + 2 > data.size()) return std::nullopt;
        at += 2 + (data[at] | (data[at + 1] << 8));
    }
    for (uint8_t text : {kName, kComment}) {
        if (!(flags & text)) continue;
        while (at < data.size() && data[at] != 0) ++at;
        ++at;
    }
    if (flags & kHeaderCrc) at += 2;
    if (at + 8 > data.size()) return std::nullopt;  // the trailer's CRC and size follow the body
    return at;
}
}  // namespace

std::optional<std::vector<uint8_t>> Inflate(const std::vector<uint8_t>& data, TiledCompression compression,
                                            size_t expectedSize, std::string* error) {
    if (compression == TiledCompression::None) return data;
    const bool gzip = compression == TiledCompression::Gzip;
    const std::string kind = gzip ? "gzip" : "zlib";
    // One byte of room beyond the expected size tells data that is too long from data that fits.
    std::vector<uint8_t> out(expectedSize + 1);
    const auto* in = reinterpret_cast<const char*>(data.data());
    auto* target = reinterpret_cast<char*>(out.data());
    const int room = static_cast<int>(out.size());
    int produced = -1;
    if (!gzip) {
        produced = stbi_zlib_decode_buffer(target, room, in, static_cast<int>(data.size()));
    } else if (const auto body = GzipBody(data)) {
        produced = stbi_zlib_decode_noheader_buffer(target, room, in + *body,
                                                    static_cast<int>(data.size() - *body - 8));
    }
    if (produced < 0) {
        const char* reason = stbi_failure_reason();
        const bool full = reason && std::strcmp(reason, "output buffer limit") == 0;
        *error = kind + (full ? " data is too long" : " data is corrupt or truncated");
        return std::nullopt;
    }
    return TakeInflated(std::move(out), static_cast<size_t>(produced), expectedSize, kind, error);
}

}  // namespace rt
