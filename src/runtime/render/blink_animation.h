// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

namespace rt {

// Blinks the pictures and texts on its own object: shown for the first half of every period, hidden
// for the second. Stopped, they stay shown.
class BlinkAnimation : public Component {
public:
    float period = 0.6f;  // seconds of one shown-and-hidden cycle
    bool playing = false;

    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    void Update(float deltaSeconds) override;

    static void Describe(FieldSet<BlinkAnimation>& fields) {
        fields.Add("period", &BlinkAnimation::period, {0.01, 3'600}).Add("playing", &BlinkAnimation::playing);
    }

private:
    void Show(bool visible);
    float phase_ = 0;
};

}  // namespace rt
