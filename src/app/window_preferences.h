// SPDX-License-Identifier: MIT
#pragma once

#include "platform/sdl/window_fit.h"

namespace rt {
class Preferences;
}

// The window's size, place and fullscreen as stored between runs; nothing stored gives a window
// never placed.
WindowPlacement LoadWindowPlacement(const rt::Preferences& preferences);
void StoreWindowPlacement(rt::Preferences& preferences, const WindowPlacement& placement);
