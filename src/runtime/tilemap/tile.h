// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "runtime/render/sprite.h"

namespace rt {

// A named picture from a tileset that tile maps place in their cells. Owned by a TileLibrary, so a
// tile keeps its address for the life of the library and maps and scene data can point at it.
struct Tile {
    struct Frame {
        SpriteRef sprite{};
        float seconds = 0;
    };

    std::string name{};              // the tile's own name; empty when its tileset gave it none
    std::string tileset{};           // the name of the tileset it belongs to
    int id = 0;                      // its number inside the tileset
    SpriteRef sprite{};              // the still picture
    std::vector<Frame> animation{};  // frames shown in turn; empty for a still tile

    // "tileset/name", or "tileset/#id" for an unnamed tile: how diagnostics and dumps name it.
    std::string QualifiedName() const;
    // The picture to show at a moment of scene time (the still picture when there is no animation).
    const SpriteRef& SpriteAt(double seconds) const;
};

}  // namespace rt
