// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include <optional>

#include "runtime/input/input.h"

// Turns SDL's keyboard and game-controller events into the runtime's keys. The left stick counts
// as the D-pad once pushed past half way, and lets go when it comes back inside a quarter, so a
// stick resting near the threshold does not chatter.
class SdlInputTranslator {
public:
    // Feeds one event to `keys`; returns true when the event was a key or controller event it used.
    bool Translate(const SDL_Event& event, rt::Input& keys);

    static std::optional<rt::Key> KeyOf(const SDL_Keysym& keysym);
    static std::optional<rt::Key> PadKeyOf(Uint8 controllerButton);

private:
    void Stick(rt::Key negative, rt::Key positive, Sint16 value, rt::Input& keys);
    bool Held(rt::Key key) const { return held_[static_cast<size_t>(key)]; }
    void Set(rt::Key key, bool down, rt::Input& keys);

    bool held_[static_cast<size_t>(rt::Key::Count)] = {};  // directions the stick holds down
};
