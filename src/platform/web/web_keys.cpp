// SPDX-License-Identifier: MIT
#include "platform/web/web_keys.h"

#include <utility>

namespace {
// Looked up by `code` once letters and digits have had their turn. Numpad0 is listed here because
// DigitAfter cannot report a zero.
constexpr std::pair<const char*, rt::Key> kNamedKeys[] = {
    {"Escape", rt::Key::Escape},     {"Numpad0", rt::Key::Keypad0}, {"Enter", rt::Key::Enter},
    {"NumpadEnter", rt::Key::Enter}, {"Space", rt::Key::Space},     {"Backspace", rt::Key::Backspace},
    {"ArrowUp", rt::Key::Up},        {"ArrowDown", rt::Key::Down},  {"ArrowLeft", rt::Key::Left},
    {"ArrowRight", rt::Key::Right},  {"F1", rt::Key::F1},           {"F11", rt::Key::F11},
    {"F12", rt::Key::F12},           {"AltLeft", rt::Key::LeftAlt}, {"AltRight", rt::Key::RightAlt},
};

// "Digit1".."Digit9" and "Numpad1".."Numpad9": the digit after `prefix`, or 0.
int DigitAfter(const std::string& code, const std::string& prefix) {
    // Exactly one character may follow the prefix, so "Digit10" does not match. Since 0 means no
    // match, the digit 0 is refused too.
    if (code.size() != prefix.size() + 1 || code.compare(0, prefix.size(), prefix) != 0) return 0;
    const char digit = code.back();
    return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

// Relies on the enumerators from Digit1 to Digit9, and from Keypad1 to Keypad9, being consecutive:
// "Digit3" becomes Digit1 + 2.
rt::Key Offset(rt::Key first, int by) { return static_cast<rt::Key>(static_cast<int>(first) + by); }
}  // namespace

// What the key types is tried first and wins over its place. Longer values of `key`, such as
// "Enter", and single characters KeyTyping does not map go on to `code`: the digit row, the
// keypad, then the named keys.
std::optional<rt::Key> WebKeyOf(const std::string& code, const std::string& key) {
    if (key.size() == 1)
        if (auto typing = rt::KeyTyping(key[0])) return typing;
    if (const int digit = DigitAfter(code, "Digit")) return Offset(rt::Key::Digit1, digit - 1);
    if (const int digit = DigitAfter(code, "Numpad")) return Offset(rt::Key::Keypad1, digit - 1);
    for (const auto& [name, mapped] : kNamedKeys)
        if (code == name) return mapped;
    // WebPlatform::Key answers false for such a key and queues nothing, so the page can leave it
    // to the browser.
    return std::nullopt;
}

std::optional<rt::Key> WebPadKeyOf(int button) {
    // The standard layout: A B X Y, the shoulders, the triggers, Back and Start, the sticks, the D-pad.
    switch (button) {
        case 0:
            return rt::Key::PadA;
        case 1:
            return rt::Key::PadB;
        case 2:
            return rt::Key::PadX;
        case 3:
            return rt::Key::PadY;
        case 4:
            return rt::Key::PadLeftShoulder;
        case 5:
            return rt::Key::PadRightShoulder;
        case 8:
            return rt::Key::PadBack;
        case 9:
            return rt::Key::PadStart;
        case 12:
            return rt::Key::PadUp;
        case 13:
            return rt::Key::PadDown;
        case 14:
            return rt::Key::PadLeft;
        case 15:
            return rt::Key::PadRight;
        // PollGamepads asks for buttons 0 to 15 and skips those without a key: the triggers (6, 7)
        // and the stick presses (10, 11). The D-pad's keys are the same ones the left stick drives
        // there.
        default:
            return std::nullopt;
    }
}
