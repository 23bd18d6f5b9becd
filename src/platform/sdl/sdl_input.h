// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "runtime/input/held_keys.h"
#include "runtime/input/input.h"

// Turns SDL's keyboard and game-controller events into the runtime's keys, and opens and closes the
// controllers as they are plugged in and pulled out. The left stick counts as the D-pad (see HeldKeys).
class SdlInputTranslator {
public:
    SdlInputTranslator() = default;
    SdlInputTranslator(const SdlInputTranslator&) = delete;
    SdlInputTranslator& operator=(const SdlInputTranslator&) = delete;
    ~SdlInputTranslator();

    // Feeds one event to `keys`; returns true when the event was a key or controller event it used.
    bool Translate(const SDL_Event& event, rt::Input& keys);
    // The controllers plugged in and open.
    int OpenControllers() const;

    static std::optional<rt::Key> KeyOf(const SDL_Keysym& keysym);
    static std::optional<rt::Key> PadKeyOf(Uint8 controllerButton);

private:
    // One controller: the device while it is open, and the keys its buttons and stick hold down.
    struct Pad {
        SDL_GameController* device = nullptr;
        rt::HeldKeys held;
    };

    void Open(int deviceIndex);
    void Close(SDL_JoystickID id);

    std::map<SDL_JoystickID, Pad> pads_;
};
