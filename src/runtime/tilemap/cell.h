// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>

namespace rt {

// An integer cell of a tile map: x to the right, y upwards, z the layer.
struct Cell {
    int x = 0, y = 0, z = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
    Cell operator+(const Cell& o) const { return {x + o.x, y + o.y, z + o.z}; }
};

// The cells min..max, both ends included; empty when nothing is set.
struct CellBounds {
    Cell min, max;
    bool empty = true;
    bool Contains(const Cell& c) const {
        return !empty && c.x >= min.x && c.x <= max.x && c.y >= min.y && c.y <= max.y && c.z >= min.z &&
               c.z <= max.z;
    }
    void Include(const Cell& c) {
        if (empty) {
            min = max = c;
            empty = false;
            return;
        }
        min = {std::min(min.x, c.x), std::min(min.y, c.y), std::min(min.z, c.z)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y), std::max(max.z, c.z)};
    }
    int Width() const { return empty ? 0 : max.x - min.x + 1; }
    int Height() const { return empty ? 0 : max.y - min.y + 1; }
};

// Integer division and remainder rounding towards minus infinity, so cell -1 lies in chunk -1.
constexpr int FloorDiv(int value, int divisor) {
    const int q = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? q - 1 : q;
}
constexpr int FloorMod(int value, int divisor) { return value - FloorDiv(value, divisor) * divisor; }

}  // namespace rt

template <>
struct std::hash<rt::Cell> {
    size_t operator()(const rt::Cell& c) const noexcept {
        // Odd multipliers spread neighbouring cells across buckets.
        size_t h = static_cast<size_t>(static_cast<unsigned>(c.x)) * 0x9E3779B1u;
        h ^= static_cast<size_t>(static_cast<unsigned>(c.y)) * 0x85EBCA77u + (h << 6) + (h >> 2);
        h ^= static_cast<size_t>(static_cast<unsigned>(c.z)) * 0xC2B2AE3Du + (h << 6) + (h >> 2);
        return h;
    }
};
