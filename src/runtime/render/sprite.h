// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "runtime/core/math.h"
#include "runtime/graphics/image.h"

namespace rt {

// A picture to draw: a rectangle of an image, its pivot (0..1 from the bottom left) and its scale.
struct Sprite {
    std::shared_ptr<const Image> image;
    IntRect rect;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 16;
    std::string source;  // the file (and cell) it came from, for diagnostics and dumps

    float WidthUnits() const { return rect.w / pixelsPerUnit; }
    float HeightUnits() const { return rect.h / pixelsPerUnit; }
};

using SpriteRef = std::shared_ptr<const Sprite>;

// A sprite over a whole image, e.g. one made at run time from pixels the game wrote.
SpriteRef MakeSprite(std::shared_ptr<const Image> image, Vec2 pivot, float pixelsPerUnit,
                     std::string source = {});

}  // namespace rt
