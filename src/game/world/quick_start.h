// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

// For development and tests: a new game straight into exploration with a ready party (the player's
// adventurer and the first two companions of the roster), skipping the title and character creation.
// Returns why it cannot start, if it cannot.
std::optional<std::string> QuickStart();
