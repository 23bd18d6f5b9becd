// SPDX-License-Identifier: MIT
#include "runtime/input/held_keys.h"

#include <gtest/gtest.h>

namespace {

using rt::Key;

// Checks that HeldKeys turns repeated pad states into single presses and releases on an Input.
// Each test passes the same pair through a series of calls, since the outcome depends on what is
// already held, and BeginFrame clears the presses of the frame before.
TEST(HeldKeys, EachChangeIsOnePressOrRelease) {
    rt::Input input;
    rt::HeldKeys pad;
    pad.Set(Key::PadA, true, input);
    EXPECT_TRUE(input.GetKeyDown(Key::PadA));
    input.BeginFrame();
    pad.Set(Key::PadA, true, input);  // still held: no second press
    EXPECT_FALSE(input.GetKeyDown(Key::PadA));
    EXPECT_TRUE(input.GetKey(Key::PadA));
    pad.Set(Key::PadA, false, input);
    EXPECT_TRUE(input.GetKeyUp(Key::PadA));
}

TEST(HeldKeys, StickPressesPastHalfWayAndLetsGoInsideAQuarter) {
    struct Step {
        float along;
        bool right, left;
    };
    // The order matters: 0.3 and 0.25 count as right only because 0.5 pressed it first, while 0.49
    // from rest presses nothing.
    const Step steps[] = {{0.49f, false, false}, {0.5f, true, false},   {0.3f, true, false},
                          {0.25f, true, false},  {0.24f, false, false}, {-0.6f, false, true},
                          {-0.2f, false, false}};
    rt::Input input;
    rt::HeldKeys pad;
    for (const Step& step : steps) {
        pad.Stick(Key::PadLeft, Key::PadRight, step.along, input);
        EXPECT_EQ(input.GetKey(Key::PadRight), step.right) << step.along;
        EXPECT_EQ(input.GetKey(Key::PadLeft), step.left) << step.along;
    }
}

TEST(HeldKeys, ReleaseAllLetsGoOfWhatIsHeld) {
    rt::Input input;
    rt::HeldKeys pad;
    pad.Set(Key::PadB, true, input);
    // A positive value presses the second key, PadDown. PadUp is never held, so it must not report
    // a release below.
    pad.Stick(Key::PadUp, Key::PadDown, 1, input);
    input.BeginFrame();
    pad.ReleaseAll(input);
    EXPECT_TRUE(input.GetKeyUp(Key::PadB));
    EXPECT_TRUE(input.GetKeyUp(Key::PadDown));
    EXPECT_FALSE(input.GetKeyUp(Key::PadUp));
}

}  // namespace
