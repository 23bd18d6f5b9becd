// SPDX-License-Identifier: MIT
#include "runtime/graphics/palette.h"

#include <algorithm>
#include <cstdio>

namespace rt {

namespace {

// Packs colours into 32-bit keys so that pixels can be looked up in a palette by binary search.
// The constructor makes each colour opaque and sorts the keys. CheckImage then asks Contains about
// each visible pixel and stops at the first that fails.
uint32_t Key(Rgba c) { return uint32_t{c.r} << 24 | uint32_t{c.g} << 16 | uint32_t{c.b} << 8 | c.a; }

}  // namespace

std::string HexColor(Rgba c) {
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
    return text;
}

Palette::Palette(std::vector<Rgba> colors) : colors_(std::move(colors)) {
    for (Rgba& c : colors_) {
        // Set before the key is made, so the key's low byte is 255 and a translucent pixel can't
        // match.
        c.a = 255;
        keys_.push_back(Key(c));
    }
    std::sort(keys_.begin(), keys_.end());
}

bool Palette::Contains(Rgba c) const { return std::binary_search(keys_.begin(), keys_.end(), Key(c)); }

std::optional<std::string> Palette::CheckImage(const Image& image) const {
    for (int y = 0; y < image.Height(); ++y) {
        const Rgba* row = image.Row(y);
        for (int x = 0; x < image.Width(); ++x) {
            const Rgba c = row[x];
            if (c.a == 0 || Contains(c)) continue;
            const char* why = c.a == 255 ? "is not a palette colour" : "is neither transparent nor opaque";
            return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") " + HexColor(c) + " " + why;
        }
    }
    return std::nullopt;
}

}  // namespace rt
