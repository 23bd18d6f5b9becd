// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace rt {

// The game's 8 x 8 pixel font with fixed cells, like the home computers it recalls.
// A glyph is one byte per pixel row, top row first; bit 7 is the leftmost pixel.
class Font {
public:
    using Bitmap = std::array<uint8_t, 8>;
    static constexpr char32_t kFallback = U'\uFFFD';  // drawn as a hollow box

    static const Font& Default();

    // The glyph for c, or the fallback box when the font has none.
    const Bitmap& Glyph(char32_t c) const;
    bool Has(char32_t c) const;
    static constexpr int CellWidth() { return 8; }
    static constexpr int CellHeight() { return 8; }

private:
    Font();
    const Bitmap* Find(char32_t c) const;

    static constexpr char32_t kFirstAscii = 32, kLastAscii = 126;
    std::array<Bitmap, kLastAscii - kFirstAscii + 1> ascii_{};
    std::array<bool, kLastAscii - kFirstAscii + 1> hasAscii_{};
    std::vector<std::pair<char32_t, Bitmap>> others_;  // sorted by character
    Bitmap fallback_{};
};

}  // namespace rt
