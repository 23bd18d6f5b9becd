// SPDX-License-Identifier: MIT
#include "app/window_preferences.h"

#include "runtime/storage/preferences.h"

namespace {
// Copies a WindowPlacement to and from the preferences under fixed key names; after renaming one,
// values stored under the old name are no longer read. Storing skips a size or place that the
// placement lacks, so the one stored earlier survives.
const char* const kX = "WindowX";
const char* const kY = "WindowY";
const char* const kWidth = "WindowWidth";
const char* const kHeight = "WindowHeight";
const char* const kFullscreen = "WindowFullscreen";
}  // namespace

WindowPlacement LoadWindowPlacement(const rt::Preferences& preferences) {
    WindowPlacement placement;
    placement.width = preferences.GetInt(kWidth, 0);
    placement.height = preferences.GetInt(kHeight, 0);
    // Asks for the keys rather than the values, as 0 is a valid coordinate; both must be there.
    placement.placed = preferences.HasKey(kX) && preferences.HasKey(kY);
    placement.x = preferences.GetInt(kX, 0);
    placement.y = preferences.GetInt(kY, 0);
    placement.fullscreen = preferences.GetInt(kFullscreen, 0) == 1;
    return placement;
}

void StoreWindowPlacement(rt::Preferences& preferences, const WindowPlacement& placement) {
    // Loading gives 0 for a size never stored, and that is not written back.
    if (placement.width > 0 && placement.height > 0) {
        preferences.SetInt(kWidth, placement.width);
        preferences.SetInt(kHeight, placement.height);
    }
    if (placement.placed) {
        preferences.SetInt(kX, placement.x);
        preferences.SetInt(kY, placement.y);
    }
    preferences.SetInt(kFullscreen, placement.fullscreen ? 1 : 0);
}
