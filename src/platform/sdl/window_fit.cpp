// SPDX-License-Identifier: MIT
#include "platform/sdl/window_fit.h"

#include <algorithm>

namespace {
// How much of the window's top edge must stay on a display for it to be grabbed and moved.
constexpr int kReachable = 64;

// The row y must lie inside the area, and the window must overlap it sideways by 64 pixels, or by
// its whole width if narrower. On an area 1920 wide starting at 0, a window 800 wide at x = 1880
// overlaps by 40 and is turned down. A window wholly to one side gives a negative overlap, which
// fails because callers pass a width of at least 1.
bool TopEdgeOn(const ScreenArea& area, int x, int y, int width) {
    const int overlap = std::min(x + width, area.x + area.width) - std::max(x, area.x);
    return y >= area.y && y < area.y + area.height && overlap >= std::min(kReachable, width);
}

void Centre(const ScreenArea& area, WindowPlacement& window) {
    window.x = area.x + (area.width - window.width) / 2;
    window.y = area.y + (area.height - window.height) / 2;
}
}  // namespace

WindowPlacement ChooseWindow(const WindowPlacement& remembered, const std::vector<ScreenArea>& areas,
                             int frameWidth, int frameHeight, int decoration) {
    const ScreenArea main = areas.empty() ? ScreenArea{0, 0, 1024, 768} : areas.front();
    WindowPlacement window = remembered;
    // Stays on the main display unless a display holds the remembered place; `main` is a copy, so
    // this is valid even when `areas` is empty.
    const ScreenArea* home = &main;
    window.placed = false;
    if (remembered.placed)
        for (const ScreenArea& area : areas)
            if (TopEdgeOn(area, remembered.x, remembered.y, std::max(remembered.width, 1))) {
                home = &area;
                window.placed = true;
                break;
            }
    // Raising the room to the minimum keeps the lower bound of the clamps below from exceeding the
    // upper, which std::clamp requires.
    const int roomW = std::max(kMinimumWindowWidth, home->width);
    const int roomH = std::max(kMinimumWindowHeight, home->height - decoration);
    if (remembered.width <= 0 || remembered.height <= 0) {
        // The largest whole size of the frame's aspect: whichever of width and height runs out first.
        const long long w = roomW, h = roomH;
        // Compares the aspects by cross-multiplying, in long long so the products do not overflow
        // int. With room 1920 x 1040 and a 3:4 frame, 7680 > 3120, so height runs out first and
        // the window is 780 x 1040.
        if (frameWidth > 0 && frameHeight > 0 && w * frameHeight > h * frameWidth) {
            window.height = roomH;
            window.width = static_cast<int>(h * frameWidth / frameHeight);
        } else {
            window.width = roomW;
            window.height = frameWidth > 0 ? static_cast<int>(w * frameHeight / frameWidth) : roomH;
        }
    }
    window.width = std::clamp(window.width, kMinimumWindowWidth, roomW);
    window.height = std::clamp(window.height, kMinimumWindowHeight, roomH);
    if (!window.placed) {
        Centre(*home, window);
        // Centre ignored the title bar; moving down by half of it centres bar and window together.
        // With height 1080, window 1040 and decoration 40, y goes from 20 to 40.
        window.y += decoration / 2;
    }
    return window;
}
