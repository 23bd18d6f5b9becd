// SPDX-License-Identifier: MIT
#include "runtime/text/draw_text.h"

#include <algorithm>
#include <cstdint>

#include "runtime/text/font.h"

namespace rt {

namespace {

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// FillRect with 64-bit coordinates, so that no scale or origin can overflow on the way.
void FillClipped(Image& target, int64_t x, int64_t y, int64_t w, int64_t h, Rgba c) {
    const int64_t x0 = std::max<int64_t>(x, 0), y0 = std::max<int64_t>(y, 0);
    const int64_t x1 = std::min<int64_t>(x + w, target.Width()), y1 = std::min<int64_t>(y + h, target.Height());
    if (x0 >= x1 || y0 >= y1) return;
    target.FillRect(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0),
                    c);
}

// One glyph; bold ORs the row with itself moved one pixel right, so no pixel is blended twice.
void DrawGlyph(Image& target, const Font::Bitmap& bitmap, bool bold, int64_t x, int64_t y, int64_t scale,
               Rgba c) {
    constexpr int kColumns = Font::CellWidth() + 1;  // bold may spill one pixel into the next cell
    for (int row = 0; row < Font::CellHeight(); ++row) {
        const unsigned ink = (unsigned{bitmap[row]} << 1) | (bold ? bitmap[row] : 0u);  // bit 8 = column 0
        for (int col = 0; col < kColumns;) {
            if ((ink & (0x100u >> col)) == 0) {
                ++col;
                continue;
            }
            const int start = col;
            while (col < kColumns && (ink & (0x100u >> col)) != 0) ++col;
            FillClipped(target, x + start * scale, y + row * scale, (col - start) * scale, scale, c);
        }
    }
}

}  // namespace

void DrawText(Image& target, const TextLayout& layout, int originX, int originY, int pixelScale, Color tint) {
    if (pixelScale <= 0) return;
    const Font& font = Font::Default();
    const int64_t scale = pixelScale;
    for (const LaidGlyph& glyph : layout.Glyphs()) {
        const int64_t x = originX + glyph.x * scale, y = originY + glyph.y * scale;
        if (x >= target.Width() || y >= target.Height() || x + (Font::CellWidth() + 1) * scale <= 0 ||
            y + Font::CellHeight() * scale <= 0) {
            continue;
        }
        const Rgba c = ToRgba(Multiply(glyph.color, tint));
        if (c.a == 0) continue;
        DrawGlyph(target, font.Glyph(glyph.ch), glyph.bold, x, y, scale, c);
    }
}

}  // namespace rt
