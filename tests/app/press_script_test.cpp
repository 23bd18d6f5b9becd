// SPDX-License-Identifier: MIT
#include "app/press_script.h"

#include <gtest/gtest.h>

namespace {

std::vector<rt::Key> KeysFrom(const PressScript& script, int frames) {
    std::vector<rt::Key> keys;
    for (int frame = 1; frame <= frames; ++frame)
        if (const auto* actions = script.At(frame))
            for (const ScriptAction& action : *actions)
                if (action.kind == ScriptAction::Kind::Key) keys.push_back(action.key);
    return keys;
}

TEST(PressScriptTest, TypeGivesOneKeyAFrameAndKeyNamesTheTypingKeys) {
    PressScript script;
    ASSERT_EQ(script.AddScript("type Mo-'\nkey backspace\nkey z\nkey enter\n", "s.txt"), std::nullopt);
    EXPECT_EQ(KeysFrom(script, 10),
              (std::vector<rt::Key>{rt::Key::M, rt::Key::O, rt::Key::Minus, rt::Key::Apostrophe,
                                    rt::Key::Backspace, rt::Key::Z, rt::Key::Enter}));
    EXPECT_EQ(script.LastFrame(), 7);
}

TEST(PressScriptTest, TypeAndKeyRefuseWhatNoKeyTypes) {
    PressScript script;
    EXPECT_EQ(script.AddScript("type Mira2\n", "s.txt"),
              "s.txt:1: type knows letters, '-' and '\'', not '2'");
    EXPECT_NE(script.AddScript("type\n", "s.txt"), std::nullopt);
    EXPECT_NE(script.AddScript("key zz\n", "s.txt"), std::nullopt);
}

}  // namespace
