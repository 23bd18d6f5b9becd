// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

namespace rt {

// Draws a sprite at its object's place, tinted by a colour with alpha.
class SpriteRenderer : public Component {
public:
    SpriteRenderer() : Component(ComponentKind::Sprite) {}
    SpriteRef sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    int sortingOrder = 0;

    static void Describe(FieldSet<SpriteRenderer>& fields) {
        fields.Add("sprite", &SpriteRenderer::sprite)
            .Add("color", &SpriteRenderer::color)
            .Add("flipX", &SpriteRenderer::flipX)
            .Add("sortingOrder", &SpriteRenderer::sortingOrder);
    }
};

}  // namespace rt
