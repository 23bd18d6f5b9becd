// SPDX-License-Identifier: MIT
#include "runtime/text/font.h"

#include <algorithm>

#include "runtime/text/font_glyphs.h"

namespace rt {

namespace {

// Turns glyphs drawn as text into bitmaps of one byte per row, once, when Default is first called,
// and then only looks them up. The constructor fills a direct table for printable ASCII and a
// sorted list for other characters; Glyph and Has both go through Find.
Font::Bitmap ReadGlyph(const GlyphBlock& block, size_t index) {
    Font::Bitmap bitmap{};
    for (size_t row = 0; row < bitmap.size(); ++row) {
        // Glyphs start 9 characters apart, 8 pixels and a separator: glyph 2 begins at 18.
        const std::string_view pixels = block.rows[row].substr(index * 9, 8);
        for (size_t col = 0; col < pixels.size(); ++col) {
            // Column 0 sets the top bit, so "#......#" gives 0x81.
            if (pixels[col] == '#') bitmap[row] |= static_cast<uint8_t>(0x80 >> col);
        }
    }
    return bitmap;
}

bool ByChar(const std::pair<char32_t, Font::Bitmap>& a, char32_t c) { return a.first < c; }

}  // namespace

const Font& Font::Default() {
    static const Font font;
    return font;
}

Font::Font() {
    for (const GlyphBlock& block : GlyphSheet()) {
        for (size_t i = 0; i < block.chars.size(); ++i) {
            const char32_t c = block.chars[i];
            const Bitmap bitmap = ReadGlyph(block, i);
            if (c >= kFirstAscii && c <= kLastAscii) {
                ascii_[c - kFirstAscii] = bitmap;
                hasAscii_[c - kFirstAscii] = true;
            } else {
                others_.emplace_back(c, bitmap);
            }
            if (c == kFallback) fallback_ = bitmap;
        }
    }
    // Find's binary search depends on this order.
    std::sort(others_.begin(), others_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

const Font::Bitmap* Font::Find(char32_t c) const {
    if (c >= kFirstAscii && c <= kLastAscii)
        return hasAscii_[c - kFirstAscii] ? &ascii_[c - kFirstAscii] : nullptr;
    const auto it = std::lower_bound(others_.begin(), others_.end(), c, ByChar);
    return it != others_.end() && it->first == c ? &it->second : nullptr;
}

const Font::Bitmap& Font::Glyph(char32_t c) const {
    const Bitmap* bitmap = Find(c);
    // If the sheet holds no kFallback, this is a blank bitmap.
    return bitmap ? *bitmap : fallback_;
}

bool Font::Has(char32_t c) const { return Find(c) != nullptr; }

}  // namespace rt
