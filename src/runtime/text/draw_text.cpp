// SPDX-License-Identifier: MIT
#include "runtime/text/draw_text.h"

#include <algorithm>
#include <cstdint>

#include "runtime/graphics/blend.h"
#include "runtime/text/font.h"

namespace rt {

namespace {

Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// FillRect with 64-bit coordinates, so that no scale or origin can overflow on the way.
void FillClipped(Image& target, int64_t x, int64_t y, int64_t w, int64_t h, Rgba c) {
    const int64_t x0 = std::max<int64_t>(x, 0), y0 = std::max<int64_t>(y, 0);
    const int64_t x1 = std::min<int64_t>(x + w, target.Width()),
                  y1 = std::min<int64_t>(y + h, target.Height());
    if (x0 >= x1 || y0 >= y1) return;
    target.FillRect(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                    static_cast<int>(y1 - y0), c);
}

constexpr int kColumns = Font::CellWidth() + 1;  // bold may spill one pixel into the next cell

// A row's ink over kColumns pixels, bit 8 being column 0. Bold ORs the row with itself moved one
// pixel right, so no pixel is blended twice.
unsigned RowInk(uint8_t bits, bool bold) { return (unsigned{bits} << 1) | (bold ? bits : 0u); }
bool Inked(unsigned ink, int col) { return (ink & (0x100u >> col)) != 0; }

// A glyph cut by the target's edge: run by run through the clipping fill.
void DrawGlyphClipped(Image& target, const Font::Bitmap& bitmap, bool bold, int64_t x, int64_t y,
                      int64_t scale, Rgba c) {
    for (int row = 0; row < Font::CellHeight(); ++row) {
        const unsigned ink = RowInk(bitmap[row], bold);
        for (int col = 0; col < kColumns;) {
            if (!Inked(ink, col)) {
                ++col;
                continue;
            }
            const int start = col;
            while (col < kColumns && Inked(ink, col)) ++col;
            FillClipped(target, x + start * scale, y + row * scale, (col - start) * scale, scale, c);
        }
    }
}

// A glyph wholly inside the target, the usual case: straight into the rows.
void DrawGlyphInside(Image& target, const Font::Bitmap& bitmap, bool bold, int x, int y, int scale, Rgba c) {
    for (int row = 0; row < Font::CellHeight(); ++row) {
        const unsigned ink = RowInk(bitmap[row], bold);
        if (ink == 0) continue;
        for (int sy = 0; sy < scale; ++sy) {
            Rgba* pixels = target.Row(y + row * scale + sy) + x;
            for (int col = 0; col < kColumns; ++col) {
                if (!Inked(ink, col)) continue;
                for (Rgba* p = pixels + col * scale; p < pixels + (col + 1) * scale; ++p) {
                    if (c.a == 255) {
                        *p = c;
                    } else {
                        BlendOver(*p, c);
                    }
                }
            }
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
        if (x >= target.Width() || y >= target.Height() || x + kColumns * scale <= 0 ||
            y + Font::CellHeight() * scale <= 0) {
            continue;
        }
        const Rgba c = ToRgba(Times(glyph.color, tint));
        if (c.a == 0) continue;
        const Font::Bitmap& bitmap = font.Glyph(glyph.ch);
        if (x >= 0 && y >= 0 && x + kColumns * scale <= target.Width() &&
            y + Font::CellHeight() * scale <= target.Height()) {
            DrawGlyphInside(target, bitmap, glyph.bold, static_cast<int>(x), static_cast<int>(y), pixelScale,
                            c);
        } else {
            DrawGlyphClipped(target, bitmap, glyph.bold, x, y, scale, c);
        }
    }
}

}  // namespace rt
