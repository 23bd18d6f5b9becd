// SPDX-License-Identifier: MIT
#include "runtime/render/sprite.h"

namespace rt {

// Wraps a whole image in a shared sprite; the image must not be null, because its size is read
// here.
SpriteRef MakeSprite(std::shared_ptr<const Image> image, Vec2 pivot, float pixelsPerUnit,
                     std::string source) {
    auto sprite = std::make_shared<Sprite>();
    // Must come before the move below, which empties the pointer.
    sprite->rect = {0, 0, image->Width(), image->Height()};
    sprite->image = std::move(image);
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->source = std::move(source);
    return sprite;
}

}  // namespace rt
