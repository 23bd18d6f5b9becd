// SPDX-License-Identifier: MIT
#include "runtime/input/input.h"

#include <gtest/gtest.h>

namespace {

// Checks that letters, hyphen and apostrophe map to a key and back to the same character. Lower
// case finds the same key as upper case, while digits, space, Enter and Keypad4 have no
// counterpart.
TEST(InputTest, EveryTypingKeyStandsForOneCharacterAndBack) {
    for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ-'")) {
        const auto key = rt::KeyTyping(c);
        ASSERT_TRUE(key) << c;
        EXPECT_EQ(rt::TypedBy(*key), c);
    }
    EXPECT_EQ(rt::KeyTyping('q'), rt::Key::Q);
    EXPECT_EQ(rt::KeyTyping('1'), std::nullopt);
    EXPECT_EQ(rt::KeyTyping(' '), std::nullopt);
    EXPECT_EQ(rt::TypedBy(rt::Key::Enter), std::nullopt);
    EXPECT_EQ(rt::TypedBy(rt::Key::Keypad4), std::nullopt);
}

}  // namespace
