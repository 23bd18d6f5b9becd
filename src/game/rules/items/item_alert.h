// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "runtime/render/sprite.h"

// How a special item tells the party what it did: an alert over the party with an OK button.
struct ItemAlert {
    static void Show(const std::string& text, std::vector<rt::SpriteRef> cast = {});
};
