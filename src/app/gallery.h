// SPDX-License-Identifier: MIT
#pragma once

#include <string>

class GameApp;
namespace rt {
class Platform;
}

// Draws each window operation, each alert and each text page into a screenshot of its own in `dir`
// (named after what it shows), so every screen can be reviewed by looking at it. Returns the exit code.
int RunGallery(GameApp& app, rt::Platform& platform, const std::string& dir);
