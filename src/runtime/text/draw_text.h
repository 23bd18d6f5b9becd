// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/core/math.h"
#include "runtime/graphics/image.h"
#include "runtime/text/text_layout.h"

namespace rt {

// Draws a layout with its box's top-left at (originX, originY). Each font pixel becomes a
// pixelScale x pixelScale block in glyph colour x tint, blended source-over and clipped to the
// target. Bold glyphs also ink the font pixel to the right of every inked one.
void DrawText(Image& target, const TextLayout& layout, int originX, int originY, int pixelScale, Color tint);

}  // namespace rt
