// SPDX-License-Identifier: MIT
#pragma once

#include "app/game_app.h"
#include "app/options.h"

// Plays the game in the page's canvas, one frame per animation frame of the browser, and returns at
// once: the browser calls back for every frame after. With --headless the frames are those of a
// headless run (its screen size and clock), and the run stops after --frames or the script.
int RunInBrowser(GameApp& app, const AppOptions& options);
