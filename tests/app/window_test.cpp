// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "app/window_preferences.h"
#include "platform/sdl/window_fit.h"
#include "runtime/storage/preferences.h"

namespace {

// Checks the size and place ChooseWindow picks for given displays, and that a stored placement
// comes back from the preferences unchanged. Fresh stands for a start with nothing remembered,
// Remembered for a windowed placement with a known place. The fit tests all pass the same frame
// size and title bar, so their expected numbers depend only on the displays and the remembered
// placement.
constexpr int kFrameW = 288, kFrameH = 512;  // the console's portrait aspect
constexpr int kTitleBar = 40;

WindowPlacement Fresh() { return {}; }
WindowPlacement Remembered(int x, int y, int w, int h) { return {x, y, w, h, true, false}; }

TEST(WindowFit, OpensAtTheLargestSizeOfTheFrameThatFitsTheUsableArea) {
    // The title bar comes off the height first: 1024 - 40 leaves 984, and 984 * 288 / 512 = 553.5
    // is cut to 553. In the last case a width of 400 needs only 400 * 512 / 288 = 711 of the
    // height.
    const struct {
        ScreenArea display;
        int width, height;
    } cases[] = {
        {{0, 0, 1280, 1024}, 553, 984},  // the title bar and the keypad's bottom row both on screen
        {{0, 0, 1920, 1200}, 652, 1160},
        {{0, 30, 1920, 1050}, 568, 1010},  // a panel on top takes its share
        {{0, 0, 400, 2000}, 400, 711},     // a narrow display: the width runs out first
    };
    for (const auto& c : cases) {
        const WindowPlacement w = ChooseWindow(Fresh(), {c.display}, kFrameW, kFrameH, kTitleBar);
        EXPECT_EQ(w.width, c.width) << c.display.width << "x" << c.display.height;
        EXPECT_EQ(w.height, c.height) << c.display.width << "x" << c.display.height;
        // The title bar lies above w.y, so its top edge is what must stay inside the display.
        EXPECT_GE(w.y - kTitleBar, c.display.y);
        EXPECT_LE(w.y + w.height, c.display.y + c.display.height);
        EXPECT_FALSE(w.placed);
    }
}

TEST(WindowFit, NeverSmallerThanTheMinimumNorBiggerThanTheDisplay) {
    const std::vector<ScreenArea> display{{0, 0, 1280, 1024}};
    const WindowPlacement tiny =
        ChooseWindow(Remembered(10, 10, 50, 60), display, kFrameW, kFrameH, kTitleBar);
    EXPECT_EQ(tiny.width, kMinimumWindowWidth);
    EXPECT_EQ(tiny.height, kMinimumWindowHeight);
    const WindowPlacement huge =
        ChooseWindow(Remembered(0, 0, 9000, 9000), display, kFrameW, kFrameH, kTitleBar);
    EXPECT_EQ(huge.width, 1280);
    // Each axis is limited by itself, without keeping the frame's aspect: 9000 by 9000 becomes
    // 1280 by 984.
    EXPECT_EQ(huge.height, 1024 - kTitleBar);
    const WindowPlacement small = ChooseWindow(Fresh(), {{0, 0, 320, 240}}, kFrameW, kFrameH, kTitleBar);
    EXPECT_EQ(small.width, kMinimumWindowWidth);
    EXPECT_EQ(small.height, kMinimumWindowHeight);
}

TEST(WindowFit, ARememberedPlaceIsKeptOnlyWhileTheWindowCanStillBeGrabbed) {
    const std::vector<ScreenArea> displays{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    const WindowPlacement second =
        ChooseWindow(Remembered(2000, 100, 500, 800), displays, kFrameW, kFrameH, kTitleBar);
    EXPECT_TRUE(second.placed);
    EXPECT_EQ(second.x, 2000);
    EXPECT_EQ(second.width, 500);
    // The second display has gone: back to the middle of the first.
    const WindowPlacement gone =
        ChooseWindow(Remembered(2000, 100, 500, 800), {displays[0]}, kFrameW, kFrameH, kTitleBar);
    EXPECT_FALSE(gone.placed);
    // The place is dropped but the size is kept, which centres the window at x = 710.
    EXPECT_EQ(gone.x, (1920 - 500) / 2);
    EXPECT_EQ(gone.width, 500);
    // The window would reach down to y = 500 and still be seen, but its title bar would lie above
    // the display.
    const WindowPlacement above =
        ChooseWindow(Remembered(100, -300, 500, 800), displays, kFrameW, kFrameH, kTitleBar);
    EXPECT_FALSE(above.placed);
}

TEST(WindowPreferences, SizePlaceAndFullscreenComeBackAsStored) {
    rt::Preferences preferences;
    // With nothing stored, a width of 0 says that no size is remembered.
    EXPECT_EQ(LoadWindowPlacement(preferences).width, 0);
    EXPECT_FALSE(LoadWindowPlacement(preferences).placed);
    // A negative x is a real place, as on a display left of the first one, and has to survive
    // storing.
    StoreWindowPlacement(preferences, {-20, 35, 600, 900, true, true});
    const WindowPlacement back = LoadWindowPlacement(preferences);
    EXPECT_EQ(back.x, -20);
    EXPECT_EQ(back.y, 35);
    EXPECT_EQ(back.width, 600);
    EXPECT_EQ(back.height, 900);
    EXPECT_TRUE(back.placed);
    EXPECT_TRUE(back.fullscreen);
}

}  // namespace
