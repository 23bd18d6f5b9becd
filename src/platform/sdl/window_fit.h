// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

// Where the window goes and how big it is, as the preferences remember it between runs.
struct WindowPlacement {
    int x = 0, y = 0;
    int width = 0, height = 0;  // 0: never placed, so the window opens at its fitted size
    bool placed = false;        // x and y hold a place the player chose
    bool fullscreen = false;
};

struct ScreenArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// The smallest window: the console at half its frame's pixels, where text is still one pixel a dot.
constexpr int kMinimumWindowWidth = 288, kMinimumWindowHeight = 416;

// The window to open on displays whose usable areas are `areas` (the first is the main display),
// leaving `decoration` pixels of height for the title bar the window manager adds.
// Without a remembered size: the largest size of the frame's aspect (frameWidth:frameHeight) that fits
// the main display. A remembered size is kept but held between the minimum and the display holding
// it; a remembered place is kept only while the window's top edge stays on a display, else the
// window is centred.
WindowPlacement ChooseWindow(const WindowPlacement& remembered, const std::vector<ScreenArea>& areas,
                             int frameWidth, int frameHeight, int decoration);
