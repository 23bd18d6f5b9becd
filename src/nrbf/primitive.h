// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "nrbf/types.h"

namespace nrbf {

// One primitive value exactly as the stream holds it, so that writing it back is lossless.
struct Primitive {
    PrimitiveType type = PrimitiveType::kInt32;
    uint64_t bits = 0;  // little-endian payload of the fixed-width types, zero-extended
    std::string text;   // Char as its UTF-8 bytes, Decimal as its invariant text

    static Primitive Int32(int32_t value);
    static Primitive Single(float value);
    static Primitive Boolean(bool value);
    static Primitive FromBits(PrimitiveType type, uint64_t bits);

    int32_t AsInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
    float AsSingle() const;
    bool AsBoolean() const { return bits != 0; }
    // The payload read as a signed integer of the type's width.
    int64_t AsSigned() const;

    bool operator==(const Primitive&) const = default;
};

}  // namespace nrbf
