// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include "runtime/render/sprite.h"

// What the save and load screens show of one saved game; built when the slots are listed, never saved.
struct SaveStatePreview {
    rt::SpriteRef vignette;                // the picture of the party's saved map cell
    std::array<rt::SpriteRef, 3> party{};  // the adventurer and members two and three, each possibly none
    std::string name;
    std::string levelAndClass;
};
