// SPDX-License-Identifier: MIT
#pragma once

#include "soak_options.h"

// Loads the game once, then plays session after session, each in a child process forked from the
// freshly loaded game (so every session starts as a new run of the game would, at no loading cost)
// with an empty user folder, alternately from the title screen and from the quick start. The first
// failing session stops the soak: its input is kept as a script that replays it in the game itself.
// Returns the exit code: 0 when every session ran its course.
int RunSoak(const SoakOptions& options);
