// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>

// A cell of the battlefield; y grows upwards. One cell is one scene unit.
struct GridPos {
    int x = 0, y = 0;
    friend bool operator==(const GridPos&, const GridPos&) = default;
};

// An integer rectangle of cells; a negative width or height reaches the other way.
struct GridRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool Contains(GridPos c) const {
        return std::min(x, x + width) <= c.x && c.x < std::max(x, x + width) &&
               std::min(y, y + height) <= c.y && c.y < std::max(y, y + height);
    }
    friend bool operator==(const GridRect&, const GridRect&) = default;
};
