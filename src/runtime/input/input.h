// SPDX-License-Identifier: MIT
#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "runtime/core/math.h"

namespace rt {

enum class Key {
    Escape,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    Enter, F11, LeftAlt, RightAlt,
    Backspace, Minus, Apostrophe,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // Beside the keypad: the digit row, the arrows, and the function keys for help and screenshots.
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Up, Down, Left, Right, Space, F1, F12,
    // A gamepad's buttons, with its left stick pushed far enough counting as the D-pad.
    PadUp, PadDown, PadLeft, PadRight, PadA, PadB, PadX, PadY, PadLeftShoulder, PadRightShoulder, PadStart,
    PadBack,
    Count
};

// The key that types a character: a letter in either case, '-' or '\''; none for anything else.
std::optional<Key> KeyTyping(char c);
// The character a typing key stands for (letters in upper case); none for the other keys.
std::optional<char> TypedBy(Key key);

// The keyboard as seen by one frame: which keys went down, went up, or are held.
class Input {
public:
    void BeginFrame() {
        down_.reset();
        up_.reset();
    }
    void PressKey(Key key) {
        down_.set(Index(key));
        held_.set(Index(key));
    }
    void ReleaseKey(Key key) {
        up_.set(Index(key));
        held_.reset(Index(key));
    }
    bool GetKeyDown(Key key) const { return down_.test(Index(key)); }
    bool GetKeyUp(Key key) const { return up_.test(Index(key)); }
    bool GetKey(Key key) const { return held_.test(Index(key)); }

private:
    static size_t Index(Key key) { return static_cast<size_t>(key); }
    std::bitset<static_cast<size_t>(Key::Count)> down_, up_, held_;
};

}  // namespace rt
