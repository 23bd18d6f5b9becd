// SPDX-License-Identifier: MIT
#include "nrbf/primitive.h"

#include <bit>

namespace nrbf {

// Going through uint32_t keeps the upper half of bits zero: -1 is held as 0xFFFFFFFF, not as 64
// set bits, so it equals the same value read from a stream.
Primitive Primitive::Int32(int32_t value) {
    return FromBits(PrimitiveType::kInt32, static_cast<uint32_t>(value));
}

Primitive Primitive::Single(float value) {
    // The builtin, as std::bit_cast is missing from the libc++ of the browser build.
    return FromBits(PrimitiveType::kSingle, __builtin_bit_cast(uint32_t, value));
}

Primitive Primitive::Boolean(bool value) { return FromBits(PrimitiveType::kBoolean, value ? 1 : 0); }

Primitive Primitive::FromBits(PrimitiveType type, uint64_t bits) {
    Primitive p;
    p.type = type;
    p.bits = bits;
    return p;
}

float Primitive::AsSingle() const { return __builtin_bit_cast(float, static_cast<uint32_t>(bits)); }

int64_t Primitive::AsSigned() const {
    const int width = PrimitiveWidth(type);
    if (width <= 0 || width >= 8) return static_cast<int64_t>(bits);
    // Moves the sign bit to bit 63 and back. For a two-byte 0xFFFE the shift is 48, and the result
    // is -2.
    const int shift = 64 - 8 * width;
    return static_cast<int64_t>(bits << shift) >> shift;
}

}  // namespace nrbf
