// SPDX-License-Identifier: MIT
#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

#include "runtime/core/math.h"

namespace rt {

struct IntRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(const IntRect&, const IntRect&) = default;
};

// Stands for "the whole picture" where a clip rectangle is asked for.
inline constexpr IntRect kNoClip{0, 0, 1 << 30, 1 << 30};

// How many rows and columns along each edge of a rectangle of a picture are entirely opaque; a fully
// opaque rectangle has all four equal to its size.
struct OpaqueEdges {
    IntRect rect;  // the rectangle looked at, clipped to the picture
    int top = 0, bottom = 0, left = 0, right = 0;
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
    // Sets every pixel of area (clipped to the picture) to c, without blending.
    void Fill(Rgba c, IntRect area);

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
    // Only destination pixels inside clip are written.
    void BlitScaled(const Image& src, IntRect srcRect, float dstX, float dstY, float dstW, float dstH,
                    Color tint = {}, bool flipX = false, IntRect clip = kNoClip);

    // The destination pixels that BlitScaled with the same placement paints from the source pixels in
    // part (a rectangle inside srcRect), so a renderer can tell what an opaque picture hides.
    IntRect BlitCover(IntRect srcRect, float dstX, float dstY, float dstW, float dstH, bool flipX,
                      IntRect part) const;

    // The opaque rows and columns along the edges of rect (clipped to the picture); remembered for the
    // last rectangle asked about until the picture changes. It may fall short, never over: a row
    // whose visible run holds a translucent pixel, or a short gap, adds no band on either side.
    OpaqueEdges OpaqueEdgesOf(IntRect rect) const;

    friend bool operator==(const Image& l, const Image& r) {
        return l.width_ == r.width_ && l.height_ == r.height_ && l.pixels_ == r.pixels_;
    }

    // The runs of visible (not fully transparent) pixels of a row, as [begin, end) columns. Worked out
    // on first use and forgotten when the picture changes, so blits can skip transparent stretches.
    struct Run {
        int begin, end;
        bool opaque;   // every pixel of the run has alpha 255
        bool uniform;  // every pixel of the run is the same colour
        bool stencil;  // every visible pixel of the run is the same colour, with clear ones among them
    };
    const std::vector<Run>& VisibleRuns(int y) const;

private:
    void Touch() {
        if (!runs_.empty()) runs_.clear();
        edgesKnown_ = false;
    }

    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

    int width_ = 0, height_ = 0;
    std::vector<Rgba> pixels_;
    mutable std::vector<std::vector<Run>> runs_;
    mutable bool edgesKnown_ = false;
    mutable IntRect edgesRect_;
    mutable OpaqueEdges edges_;
};

}  // namespace rt
