// SPDX-License-Identifier: MIT
#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

#include "runtime/core/math.h"

namespace rt {

struct IntRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const IntRect&, const IntRect&) = default;
};

static_assert(sizeof(Rgba) == 4, "pixels are uploaded as tightly packed RGBA8");

// An RGBA8 picture, row-major with the top row first: the layout textures and PNG rows use.
class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    const Rgba& At(int x, int y) const {
        assert(Contains(x, y));
        return pixels_[Index(x, y)];
    }
    Rgba& At(int x, int y) {
        assert(Contains(x, y));
        Touch();
        return pixels_[Index(x, y)];
    }
    void SetPixel(int x, int y, Rgba c) {
        if (!Contains(x, y)) return;
        Touch();
        pixels_[Index(x, y)] = c;
    }
    void Fill(Rgba c);

    const Rgba* Data() const { return pixels_.data(); }
    Rgba* Data() {
        Touch();
        return pixels_.data();
    }
    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }
    Rgba* Row(int y) {
        Touch();
        return pixels_.data() + Index(0, y);
    }
    const Rgba* Row(int y) const { return pixels_.data() + Index(0, y); }

    // A rectangle of colour, blended source-over when it is translucent; clipped to the picture.
    void FillRect(int x, int y, int w, int h, Rgba c);

    // Nearest-neighbour copy of srcRect onto the destination rectangle given by its pixel edges.
    // A destination pixel is covered when its centre lies inside; a negative size mirrors that axis.
    // Source pixels are multiplied by tint and blended source-over; pixels outside src are skipped.
    void BlitScaled(const Image& src, IntRect srcRect, float dstX, float dstY, float dstW, float dstH,
                    Color tint = {}, bool flipX = false);

    friend bool operator==(const Image& l, const Image& r) {
        return l.width_ == r.width_ && l.height_ == r.height_ && l.pixels_ == r.pixels_;
    }

    // The runs of visible (not fully transparent) pixels of a row, as [begin, end) columns. Worked out
    // on first use and forgotten when the picture changes, so blits can skip transparent stretches.
    struct Run {
        int begin, end;
        bool opaque;  // every pixel of the run has alpha 255
    };
    const std::vector<Run>& VisibleRuns(int y) const;

private:
    void Touch() {
        if (!runs_.empty()) runs_.clear();
    }

    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

    int width_ = 0, height_ = 0;
    std::vector<Rgba> pixels_;
    mutable std::vector<std::vector<Run>> runs_;
};

}  // namespace rt
