// SPDX-License-Identifier: MIT
#pragma once

#include <bitset>

#include "runtime/input/input.h"

namespace rt {

// The keys one device (a gamepad) holds down, so that each change of a button or stick is exactly one
// press or release of the input. A stick counts as its two directions once pushed past half way, and
// lets go when it comes back inside a quarter, so a stick resting near the threshold does not chatter.
class HeldKeys {
public:
    void Set(Key key, bool down, Input& keys);
    // `along` from -1 (fully towards `negative`) to 1 (fully towards `positive`).
    void Stick(Key negative, Key positive, float along, Input& keys);
    // Lets go of everything held (the device is gone).
    void ReleaseAll(Input& keys);

private:
    std::bitset<static_cast<size_t>(Key::Count)> held_;
};

}  // namespace rt
