// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "game/rules/rules_enums.h"
#include "runtime/graphics/image.h"
#include "runtime/render/sprite.h"

// The little framed strip of coloured squares drawn over a combatant, one square per active effect.
class EffectIndicator {
public:
    static constexpr int kSize = 16;
    static constexpr int kMaxShown = 6;

    // Transparent 16 x 16 picture; only the first six effects fit.
    static rt::Image Draw(const std::vector<SpellEffect>& effects);
    static rt::SpriteRef MakeSprite(const std::vector<SpellEffect>& effects);
};
