// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

// For development and tests: a new game straight into exploration with a ready party (the player's
// adventurer and the first two companions of the roster), skipping the title and character creation.
// Returns why it cannot start, if it cannot.
std::optional<std::string> QuickStart();

// For soaks and tests: every entry of every region's tables, the town's included, fights at this
// chance in 1001 per step, so that random play meets fights often.
void SetFightChanceEverywhere(int chance);
