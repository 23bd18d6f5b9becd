// SPDX-License-Identifier: MIT
#include "nrbf/byte_writer.h"

#include <bit>
#include <cstring>

namespace nrbf {

// Appends numbers and text to the buffer in stream form. Fixed copies the low bytes of a value
// straight from memory, which is little-endian only on such a machine, so others are refused at
// compile time.
static_assert(std::endian::native == std::endian::little, "values are copied as they lie in memory");

void ByteWriter::Fixed(uint64_t value, int width) {
    const size_t at = out_.size();
    out_.resize(at + static_cast<size_t>(width));
    std::memcpy(out_.data() + at, &value, static_cast<size_t>(width));
}

void ByteWriter::LengthPrefix(uint32_t length) {
    // The low seven bits go first, with the top bit set while more follow: 300 becomes AC 02.
    while (length >= 0x80) {
        out_.push_back(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    out_.push_back(static_cast<uint8_t>(length));
}

void ByteWriter::String(std::string_view text) {
    LengthPrefix(static_cast<uint32_t>(text.size()));
    Raw(text);
}

void ByteWriter::Raw(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    out_.insert(out_.end(), bytes, bytes + text.size());
}

}  // namespace nrbf
