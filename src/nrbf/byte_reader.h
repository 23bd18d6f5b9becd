// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace nrbf {

// A bounds-checked little-endian cursor. Every read either succeeds or fails the whole parse,
// and nothing is allocated for a length before the bytes it claims are known to be there.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

    size_t offset() const { return pos_; }
    size_t remaining() const { return data_.size() - pos_; }
    bool AtEnd() const { return pos_ == data_.size(); }

    uint8_t U8();
    int32_t I32();
    // A fixed-width little-endian value of 1 to 8 bytes, zero-extended.
    uint64_t Fixed(int width);
    std::span<const uint8_t> Bytes(size_t count);
    // The bytes read since offset start.
    std::span<const uint8_t> Since(size_t start) const { return data_.subspan(start, pos_ - start); }

    // The 7-bit length prefix of strings: 1 to 5 bytes, shortest form only, at most 2^31 - 1.
    int32_t LengthPrefix();
    // A length-prefixed UTF-8 string, as a view into the input.
    std::string_view StringView();
    std::string String() { return std::string(StringView()); }
    // One UTF-8 encoded UTF-16 unit, as a Char value is written.
    std::string Char();

    // Fails unless count items of at least item_size bytes each can still follow.
    void Require(int64_t count, int64_t item_size) const;

private:
    std::span<const uint8_t> data_;
    size_t pos_ = 0;
};

}  // namespace nrbf
