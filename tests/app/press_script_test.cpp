// SPDX-License-Identifier: MIT
#include "app/press_script.h"

#include <gtest/gtest.h>

namespace {

// Feeds short scripts to PressScript and checks which frame each action lands on. KeysFrom and
// Timeline both walk the frames from 1 upwards and flatten what At returns into a list that a test
// can compare: KeysFrom keeps the keys alone, Timeline words the presses, dumps and screenshots.
// At can return null for a frame, so both look at the pointer before they loop.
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
    // Four typed characters and three key lines make seven keys; asking for 10 frames also shows
    // that no key follows them.
    EXPECT_EQ(KeysFrom(script, 10),
              (std::vector<rt::Key>{rt::Key::M, rt::Key::O, rt::Key::Minus, rt::Key::Apostrophe,
                                    rt::Key::Backspace, rt::Key::Z, rt::Key::Enter}));
    // KeysFrom drops the frame numbers, so this is what ties seven keys to seven frames.
    EXPECT_EQ(script.LastFrame(), 7);
}

TEST(PressScriptTest, TypeAndKeyRefuseWhatNoKeyTypes) {
    PressScript script;
    // The message names the first character refused: the letters of Mira pass, the 2 does not.
    EXPECT_EQ(script.AddScript("type Mira2\n", "s.txt"),
              "s.txt:1: type knows letters, '-' and '\'', not '2'");
    EXPECT_NE(script.AddScript("type\n", "s.txt"), std::nullopt);
    EXPECT_NE(script.AddScript("key zz\n", "s.txt"), std::nullopt);
}

// What each frame does, in order: "press 0", "dump d.json", "wait" for a frame with nothing.
std::vector<std::string> Timeline(const PressScript& script) {
    std::vector<std::string> frames;
    for (int frame = 1; frame <= script.LastFrame(); ++frame) {
        std::string what;
        if (const auto* actions = script.At(frame))
            for (const ScriptAction& action : *actions) {
                if (!what.empty()) what += ", ";
                if (action.kind == ScriptAction::Kind::PressButton)
                    what += "press " + std::to_string(action.button);
                if (action.kind == ScriptAction::Kind::Dump) what += "dump " + action.file;
                if (action.kind == ScriptAction::Kind::Screenshot) what += "screenshot " + action.file;
            }
        // A frame that holds only Key actions would read "wait" too, since no branch above words
        // them.
        frames.push_back(what.empty() ? "wait" : what);
    }
    return frames;
}

// A capture shows the game as the lines above it leave it, never the press of the line below.
TEST(PressScriptTest, ACaptureComesBeforeTheInputOfTheLinesAfterIt) {
    struct Case {
        const char* script;
        std::vector<std::string> frames;
    };
    // In the first case frame 1 stays empty, the screenshot falls on frame 2 and the press on
    // frame 3. A capture shares the frame of a press above it, while a press after a capture moves
    // to the next frame.
    const Case cases[] = {
        {"wait 2\nscreenshot a.png\npress 0\n", {"wait", "screenshot a.png", "press 0"}},
        {"press 4\ndump a.json\npress 5\n", {"press 4, dump a.json", "press 5"}},
        {"dump a.json\npress 1\n", {"dump a.json", "press 1"}},
        {"press 3\ndump a.json\nscreenshot b.png\n", {"press 3, dump a.json, screenshot b.png"}},
    };
    for (const Case& c : cases) {
        PressScript script;
        ASSERT_EQ(script.AddScript(c.script, "s.txt"), std::nullopt);
        EXPECT_EQ(Timeline(script), c.frames) << c.script;
    }
}

}  // namespace
