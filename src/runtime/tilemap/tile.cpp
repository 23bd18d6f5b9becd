// SPDX-License-Identifier: MIT
#include "runtime/tilemap/tile.h"

#include <algorithm>
#include <cmath>

namespace rt {

// Gives a tile its printable name and picks its picture for a given time.
std::string Tile::QualifiedName() const {
    return tileset + "/" + (name.empty() ? "#" + std::to_string(id) : name);
}

const SpriteRef& Tile::SpriteAt(double seconds) const {
    double cycle = 0;
    for (const Frame& f : animation) cycle += f.seconds;
    if (cycle <= 0) return sprite;
    // With frames of 0.2 and 0.3 seconds, time 0.75 wraps to 0.25, which is past the first frame
    // and shows the second.
    double t = std::fmod(std::max(seconds, 0.0), cycle);
    for (const Frame& f : animation) {
        if (t < f.seconds) return f.sprite;
        t -= f.seconds;
    }
    return animation.back().sprite;
}

}  // namespace rt
