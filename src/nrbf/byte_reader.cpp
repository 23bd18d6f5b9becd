// SPDX-License-Identifier: MIT
#include "nrbf/byte_reader.h"

#include "nrbf/error.h"
#include "nrbf/utf8.h"

namespace nrbf {

using detail::Fail;

// Reads numbers, bytes and strings from the input by moving one shared position forward. The reads
// all go through Bytes, which checks the count before it moves, so a short input never leads to a
// read past the end. Require moves nothing: it lets a caller reject a count before making room for
// it, and divides rather than multiplies so that a huge count cannot overflow.
void ByteReader::Require(int64_t count, int64_t item_size) const {
    if (count < 0) Fail(ErrorCode::kInvalidLength, "negative length", pos_);
    if (item_size > 0 && count > static_cast<int64_t>(remaining()) / item_size) {
        Fail(ErrorCode::kTruncated, "length " + std::to_string(count) + " exceeds the bytes left", pos_);
    }
}

std::span<const uint8_t> ByteReader::Bytes(size_t count) {
    if (count > remaining()) Fail(ErrorCode::kTruncated, "stream ends early", pos_);
    auto bytes = data_.subspan(pos_, count);
    pos_ += count;
    return bytes;
}

uint8_t ByteReader::U8() { return Bytes(1)[0]; }

uint64_t ByteReader::Fixed(int width) {
    auto bytes = Bytes(static_cast<size_t>(width));
    uint64_t value = 0;
    // The last byte is the highest and goes in first: 34 12 gives 0x12, then 0x1234.
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

int32_t ByteReader::I32() { return static_cast<int32_t>(static_cast<uint32_t>(Fixed(4))); }

int32_t ByteReader::LengthPrefix() {
    const size_t start = pos_;
    uint32_t value = 0;
    for (int i = 0; i < 5; ++i) {
        const uint8_t byte = U8();
        value |= static_cast<uint32_t>(byte & 0x7F) << (7 * i);
        if ((byte & 0x80) == 0) {
            // A final zero byte adds nothing: 85 00 would mean 5, which 05 already says. A lone 00
            // is the valid length of an empty string.
            if (i > 0 && byte == 0) Fail(ErrorCode::kInvalidString, "overlong length prefix", start);
            // The fifth byte starts at bit 28, so only its lowest three bits fit below 2^31.
            if (i == 4 && byte > 0x07) Fail(ErrorCode::kInvalidString, "length prefix above 2^31", start);
            return static_cast<int32_t>(value);
        }
    }
    Fail(ErrorCode::kInvalidString, "length prefix longer than 5 bytes", start);
}

std::string_view ByteReader::StringView() {
    const int32_t length = LengthPrefix();
    const size_t start = pos_;
    auto bytes = Bytes(static_cast<size_t>(length));
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!IsValidUtf8(text)) Fail(ErrorCode::kInvalidString, "invalid UTF-8", start);
    return text;
}

std::string ByteReader::Char() {
    const size_t start = pos_;
    const int n = Utf8SequenceLength(U8());
    // A Char is one UTF-16 unit, so a four-byte sequence cannot be one.
    if (n == 0 || n == 4) Fail(ErrorCode::kInvalidString, "invalid Char", start);
    // The first byte only told the length; stepping back lets the whole sequence be taken as one
    // span.
    pos_ = start;
    auto bytes = Bytes(static_cast<size_t>(n));
    std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!IsValidUtf8(text)) Fail(ErrorCode::kInvalidString, "invalid Char", start);
    return text;
}

}  // namespace nrbf
