// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/core/math.h"
#include "runtime/graphics/image.h"

namespace rt {

// "#rrggbbaa", the form palette messages use.
std::string HexColor(Rgba c);

// The opaque colours art may use. Every pixel of a picture is one of them or fully transparent.
class Palette {
public:
    Palette() = default;
    // Only the colours' RGB matter: palette colours are opaque by definition.
    explicit Palette(std::vector<Rgba> colors);

    const std::vector<Rgba>& Colors() const { return colors_; }
    // True for an exact palette colour with alpha 255.
    bool Contains(Rgba c) const;
    // Nothing when the picture is clean, else a message about the first offending pixel (row by row).
    std::optional<std::string> CheckImage(const Image& image) const;

private:
    std::vector<Rgba> colors_;
    std::vector<uint32_t> keys_;  // sorted, for lookup
};

}  // namespace rt
