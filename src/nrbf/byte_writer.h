// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace nrbf {

// Appends little-endian values to a growing buffer.
class ByteWriter {
public:
    // Writes after clearing buffer, keeping its capacity.
    explicit ByteWriter(std::vector<uint8_t> buffer = {}) : out_(std::move(buffer)) { out_.clear(); }
    void Reserve(size_t bytes) { out_.reserve(bytes); }

    void U8(uint8_t value) { out_.push_back(value); }
    void I32(int32_t value) { Fixed(static_cast<uint32_t>(value), 4); }
    void Fixed(uint64_t value, int width);
    void Bytes(std::span<const uint8_t> bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }
    void LengthPrefix(uint32_t length);
    void String(std::string_view text);
    void Raw(std::string_view text);

    std::vector<uint8_t> Take() { return std::move(out_); }

private:
    std::vector<uint8_t> out_;
};

}  // namespace nrbf
