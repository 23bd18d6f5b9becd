// SPDX-License-Identifier: MIT
#include "runtime/render/blink_animation.h"

#include <cmath>

#include "runtime/render/sprite_renderer.h"
#include "runtime/render/text_label.h"
#include "runtime/scene/scene_object.h"

namespace rt {

// Every start begins shown, so a blink switched on is seen at once.
void BlinkAnimation::Play() {
    playing = true;
    phase_ = 0;
    Show(true);
}

void BlinkAnimation::Stop() {
    playing = false;
    // Stopping may fall in the hidden half, so the cycle is rewound and everything shown.
    phase_ = 0;
    Show(true);
}

void BlinkAnimation::Update(float deltaSeconds) {
    // A zero period would make fmod return NaN.
    if (!playing || period <= 0) return;
    // Keeping the remainder carries overshoot into the next cycle: with period 0.6, phase 0.5 plus
    // 0.2 becomes 0.1, which is in the shown half.
    phase_ = std::fmod(phase_ + deltaSeconds, period);
    Show(phase_ < period / 2);
}

void BlinkAnimation::Show(bool visible) {
    if (!HasObject()) return;
    for (auto& component : Object().Components()) {
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(component.get())) sprite->enabled = visible;
        if (auto* label = dynamic_cast<TextLabel*>(component.get())) label->enabled = visible;
    }
}

}  // namespace rt
