// SPDX-License-Identifier: MIT
#include "runtime/input/input.h"

namespace rt {

// Maps characters to keys and back, relying on Key::A to Key::Z being consecutive: 'c' becomes
// 'C', two past Key::A.
std::optional<Key> KeyTyping(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
    if (c == '-') return Key::Minus;
    if (c == '\'') return Key::Apostrophe;
    return std::nullopt;
}

// Letters come back as capitals, so 'q' through KeyTyping and back gives 'Q'.
std::optional<char> TypedBy(Key key) {
    if (key >= Key::A && key <= Key::Z)
        return static_cast<char>('A' + (static_cast<int>(key) - static_cast<int>(Key::A)));
    if (key == Key::Minus) return '-';
    if (key == Key::Apostrophe) return '\'';
    return std::nullopt;
}

}  // namespace rt
