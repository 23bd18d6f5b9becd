// SPDX-License-Identifier: MIT
#include "runtime/input/held_keys.h"

#include <utility>

namespace rt {

namespace {
// Turns device state into key presses and releases. Stick and ReleaseAll go through Set, which
// drops reports that change nothing, so held_ and the Input are updated together.
constexpr float kStickPressed = 0.5f;
constexpr float kStickReleased = 0.25f;
}  // namespace

void HeldKeys::Set(Key key, bool down, Input& keys) {
    const size_t k = static_cast<size_t>(key);
    if (held_.test(k) == down) return;
    held_.set(k, down);
    if (down)
        keys.PressKey(key);
    else
        keys.ReleaseKey(key);
}

void HeldKeys::Stick(Key negative, Key positive, float along, Input& keys) {
    for (auto [key, sign] : {std::pair{negative, -1.0f}, std::pair{positive, 1.0f}}) {
        const float push = along * sign;
        // Between the two thresholds neither line acts: at 0.4 a held key stays held and a
        // released one stays released.
        if (push >= kStickPressed) Set(key, true, keys);
        if (push < kStickReleased) Set(key, false, keys);
    }
}

void HeldKeys::ReleaseAll(Input& keys) {
    for (size_t k = 0; k < held_.size(); ++k)
        if (held_.test(k)) Set(static_cast<Key>(k), false, keys);
}

}  // namespace rt
