// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/core/math.h"
#include "runtime/graphics/image.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

namespace rt {

struct FrameMapping;
class Tilemap;

// Draws the Tilemap on its object: every layer, lowest first, tinted by a colour with alpha. A tile
// sits on its cell's bottom-left corner at the size of its picture (16 pixels a cell for the world
// art), so larger pictures reach up and right. The object's scale and quarter turns place and size the
// cells; pictures are never mirrored or turned.
class TilemapRenderer : public Component {
public:
    TilemapRenderer() : Component(ComponentKind::Tilemap) {}
    Color color{1, 1, 1, 1};
    int sortingOrder = 0;

    // Only the cells in view (inside clip) are visited, so a huge map costs what a screenful costs.
    void Draw(const FrameMapping& mapping, Image& frame, IntRect clip = kNoClip) const;

    static void Describe(FieldSet<TilemapRenderer>& fields) {
        fields.Add("color", &TilemapRenderer::color).Add("sortingOrder", &TilemapRenderer::sortingOrder);
    }
};

}  // namespace rt
