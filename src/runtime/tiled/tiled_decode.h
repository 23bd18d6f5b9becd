// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/tiled/tiled_map.h"

namespace rt {

// Standard base64 with '=' padding; whitespace is skipped. Empty with a message on a bad character
// or a bad length.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text, std::string* error);

enum class TiledCompression { None, Zlib, Gzip };

// Inflates zlib or gzip data that must come to exactly `expectedSize` bytes.
std::optional<std::vector<uint8_t>> Inflate(const std::vector<uint8_t>& data, TiledCompression compression,
                                            size_t expectedSize, std::string* error);
// What either inflater made into `out` (sized one byte past what is expected), cut to the `produced`
// bytes when they are exactly `expectedSize`; otherwise the error says how many there were.
std::optional<std::vector<uint8_t>> TakeInflated(std::vector<uint8_t> out, size_t produced,
                                                 size_t expectedSize, const std::string& kind,
                                                 std::string* error);

// Splits a raw global id into the tile id and its flip flags (Tiled's top four bits).
TiledCell DecodeGid(uint32_t raw);

}  // namespace rt
