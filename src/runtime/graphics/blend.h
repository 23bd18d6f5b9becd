// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "runtime/core/math.h"

namespace rt {

// x / 255 rounded to nearest, exact for every x in [0, 65535].
inline unsigned Div255(unsigned x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline uint8_t MulByte(uint8_t a, uint8_t b) { return static_cast<uint8_t>(Div255(unsigned{a} * b)); }

inline Rgba Multiply(Rgba c, Rgba tint) {
    return {MulByte(c.r, tint.r), MulByte(c.g, tint.g), MulByte(c.b, tint.b), MulByte(c.a, tint.a)};
}

// Source-over compositing in straight (not premultiplied) alpha.
inline void BlendOver(Rgba& dst, Rgba src) {
    if (src.a == 255 || dst.a == 0) {
        if (src.a != 0) dst = src;
        return;
    }
    if (src.a == 0) return;
    const unsigned sa = src.a, inv = 255 - sa;
    if (dst.a == 255) {  // the frame is opaque, so this is the case that matters for speed
        dst.r = static_cast<uint8_t>(Div255(src.r * sa + dst.r * inv));
        dst.g = static_cast<uint8_t>(Div255(src.g * sa + dst.g * inv));
        dst.b = static_cast<uint8_t>(Div255(src.b * sa + dst.b * inv));
        return;
    }
    const unsigned ws = sa * 255, wd = unsigned{dst.a} * inv, total = ws + wd;
    auto mix = [&](unsigned s, unsigned d) { return static_cast<uint8_t>((s * ws + d * wd + total / 2) / total); };
    dst = {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), static_cast<uint8_t>(Div255(total))};
}

}  // namespace rt
