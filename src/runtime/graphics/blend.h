// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "runtime/core/math.h"

namespace rt {

// x / 255 rounded to nearest, exact for every x in [0, 65535].
inline unsigned Div255(unsigned x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline uint8_t MulByte(uint8_t a, uint8_t b) { return static_cast<uint8_t>(Div255(unsigned{a} * b)); }

namespace blend_detail {

// Channels widened to 16-bit lanes, so that one vector operation works on a whole pixel or two;
// 16 bits hold 255 * 255 + 255, the largest intermediate. GCC and Clang both provide these types.
using Lanes = uint16_t __attribute__((vector_size(8)));
using Bytes = uint8_t __attribute__((vector_size(4)));
using PairLanes = uint16_t __attribute__((vector_size(16)));
using PairBytes = uint8_t __attribute__((vector_size(8)));

// The builtin, as std::bit_cast is missing from the libc++ of the browser build.
inline Lanes Widen(Rgba c) { return __builtin_convertvector(__builtin_bit_cast(Bytes, c), Lanes); }
inline Rgba Narrow(Lanes v) { return __builtin_bit_cast(Rgba, __builtin_convertvector(v, Bytes)); }

// Two adjacent pixels move as one 8-byte word; compilers otherwise split the store into bytes.
inline PairLanes LoadPair(const Rgba* in) {
    PairBytes bytes;
    std::memcpy(&bytes, static_cast<const void*>(in), sizeof bytes);
    return __builtin_convertvector(bytes, PairLanes);
}
inline void StorePair(PairLanes v, Rgba* out) {
    const PairBytes bytes = __builtin_convertvector(v, PairBytes);
    std::memcpy(static_cast<void*>(out), &bytes, sizeof bytes);
}

inline PairLanes WidenPair(Rgba first, Rgba second) {
    static_assert(std::endian::native == std::endian::little, "the first pixel must land in lanes 0-3");
    const uint64_t low = __builtin_bit_cast(uint32_t, first), high = __builtin_bit_cast(uint32_t, second);
    const uint64_t bits = low | high << 32;
    return __builtin_convertvector(__builtin_bit_cast(PairBytes, bits), PairLanes);
}

// Div255 in every lane.
template <class V>
V DivLanes(V x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

}  // namespace blend_detail

// Channel by channel, c * tint / 255, rounded.
inline Rgba Multiply(Rgba c, Rgba tint) {
    using namespace blend_detail;
    return Narrow(DivLanes(Widen(c) * Widen(tint)));
}

// Source-over onto an opaque pixel, the frame's case. Alpha 0 keeps dst and 255 gives src exactly.
inline void BlendOntoOpaque(Rgba& dst, Rgba src) {
    using namespace blend_detail;
    const Lanes a = {src.a, src.a, src.a, src.a};
    Lanes out = DivLanes(Widen(src) * a + Widen(dst) * (255 - a));
    out[3] = 255;
    dst = Narrow(out);
}

// Source-over compositing in straight (not premultiplied) alpha.
inline void BlendOver(Rgba& dst, Rgba src) {
    if (src.a == 255 || dst.a == 0) {
        if (src.a != 0) dst = src;
        return;
    }
    if (src.a == 0) return;
    if (dst.a == 255) {
        BlendOntoOpaque(dst, src);
        return;
    }
    const unsigned sa = src.a, inv = 255 - sa;
    const unsigned ws = sa * 255, wd = unsigned{dst.a} * inv, total = ws + wd;
    auto mix = [&](unsigned s, unsigned d) {
        return static_cast<uint8_t>((s * ws + d * wd + total / 2) / total);
    };
    dst = {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), static_cast<uint8_t>(Div255(total))};
}

// n copies of c, stored as whole words: compilers otherwise store the four channels one by one.
inline void FillPixels(Rgba* dst, size_t n, Rgba c) {
    const auto word = __builtin_bit_cast(uint32_t, c);
    for (size_t i = 0; i < n; ++i) std::memcpy(static_cast<void*>(dst + i), &word, sizeof word);
}

// One colour over n pixels, equal to BlendOver on each. Two pixels go at once where both are opaque,
// as frame pixels are: scanlines and shades are long rows of a single translucent colour.
inline void BlendOverSpan(Rgba* dst, int n, Rgba c) {
    using namespace blend_detail;
    if (c.a == 0) return;
    if (c.a == 255) {
        FillPixels(dst, static_cast<size_t>(n), c);
        return;
    }
    // The alpha lane is weighted as if the colour were opaque, so it comes out 255 with no fix-up.
    const Rgba solid{c.r, c.g, c.b, 255};
    const PairLanes colour = WidenPair(solid, solid) * static_cast<uint16_t>(c.a);
    const auto keep = static_cast<uint16_t>(255 - c.a);
    int i = 0;
    for (; i + 2 <= n; i += 2) {
        if (dst[i].a == 255 && dst[i + 1].a == 255) {
            StorePair(DivLanes(colour + LoadPair(dst + i) * keep), dst + i);
        } else {
            BlendOver(dst[i], c);
            BlendOver(dst[i + 1], c);
        }
    }
    if (i < n) BlendOver(dst[i], c);
}

}  // namespace rt
