// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

// A width × height array of values indexed [x, y]; a default-made grid is "missing" (empty).
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height, T fill = T{})
        : width_(width),
          height_(height),
          cells_(static_cast<size_t>(width) * height, static_cast<Cell>(fill)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return cells_.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    T Get(int x, int y) const { return static_cast<T>(cells_[Index(x, y)]); }
    void Set(int x, int y, T value) { cells_[Index(x, y)] = static_cast<Cell>(value); }

    // Flags are kept a byte each: the packed std::vector<bool> is slow to read cell by cell, and the
    // visited flags are read on every step.
    using Cell = std::conditional_t<std::is_same_v<T, bool>, uint8_t, T>;
    const Cell* Row(int y) const { return cells_.data() + Index(0, y); }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

    int width_ = 0, height_ = 0;
    std::vector<Cell> cells_;
};
