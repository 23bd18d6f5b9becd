// SPDX-License-Identifier: MIT
#include "game/rules/effect_indicator.h"

#include <algorithm>
#include <memory>

#include "game/managers/data_manager.h"

namespace {
// The strip is laid out from the bottom-left corner upwards; images store their top row first.
void Put(rt::Image& image, int x, int y, rt::Rgba colour) {
    // With a size of 16, y 0 lands in image row 15.
    image.SetPixel(x, EffectIndicator::kSize - 1 - y, colour);
}

// All four edges are inclusive. The upright sides leave out the bottom and top rows, since the
// level edges draw the corners.
void Frame(rt::Image& image, int left, int right, int bottom, int top, rt::Rgba colour) {
    for (int y = bottom + 1; y < top; ++y) {
        Put(image, left, y, colour);
        Put(image, right, y, colour);
    }
    for (int x = left; x <= right; ++x) {
        Put(image, x, bottom, colour);
        Put(image, x, top, colour);
    }
}
}  // namespace

rt::Image EffectIndicator::Draw(const std::vector<SpellEffect>& effects) {
    rt::Image image(kSize, kSize);
    const int n = std::min(static_cast<int>(effects.size()), kMaxShown);
    if (n == 0) return image;
    // Each square is 2 pixels wide. For 3 effects w is 6: white frame from x 0 to 9, black from 1
    // to 8, squares from 2 to 7. Six effects reach x 15, the last column, so a larger kMaxShown
    // needs a larger kSize.
    const int w = 2 * n;
    Frame(image, 0, w + 3, 0, 5, rt::ToRgba(DataManager::GetColor(C64Color::white)));
    Frame(image, 1, w + 2, 1, 4, rt::ToRgba(DataManager::GetColor(C64Color::black)));
    for (int k = 0; k < n; ++k) {
        const rt::Rgba colour = rt::ToRgba(DataManager::GetColor(effects[k]));
        for (int dx = 0; dx < 2; ++dx)
            for (int y = 2; y <= 3; ++y) Put(image, 2 + 2 * k + dx, y, colour);
    }
    return image;
}

rt::SpriteRef EffectIndicator::MakeSprite(const std::vector<SpellEffect>& effects) {
    return rt::MakeSprite(std::make_shared<rt::Image>(Draw(effects)), {0.5f, 0.5f}, kSize, "spell effect");
}
