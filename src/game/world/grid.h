// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

// A width × height array of values indexed [x, y]; a default-made grid is "missing" (empty).
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height, T fill = T{})
        : width_(width), height_(height), cells_(static_cast<size_t>(width) * height, fill) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return cells_.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    T Get(int x, int y) const { return cells_[Index(x, y)]; }
    void Set(int x, int y, T value) { cells_[Index(x, y)] = value; }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

    int width_ = 0, height_ = 0;
    std::vector<T> cells_;
};
