// SPDX-License-Identifier: MIT
#include "runtime/graphics/image.h"

#include <algorithm>
#include <cmath>

#include "runtime/graphics/blend.h"

namespace rt {

namespace {

struct Span {
    int first = 0, last = 0;  // [first, last)
    bool Empty() const { return first >= last; }
};

// Clips [start, start + size) to [0, limit) without overflowing for any int inputs.
Span ClipInt(int start, int size, int limit) {
    if (size <= 0) return {};
    const int64_t lo = std::max<int64_t>(start, 0);
    const int64_t hi = std::min<int64_t>(int64_t{start} + size, limit);
    return {static_cast<int>(lo), static_cast<int>(std::max(lo, hi))};
}

// The pixels whose centres lie in [lo, hi), clipped to [0, limit).
Span CoveredPixels(double lo, double hi, int limit) {
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(lo < hi)) return {};
    const double first = std::clamp(std::ceil(lo - 0.5), 0.0, static_cast<double>(limit));
    const double last = std::clamp(std::ceil(hi - 0.5), 0.0, static_cast<double>(limit));
    return {static_cast<int>(first), static_cast<int>(last)};
}

// Maps destination pixels onto source pixels along one axis.
struct AxisMap {
    double lo = 0, hi = 0;  // destination edges, lo < hi
    int srcStart = 0, srcCount = 0;
    bool mirrored = false;

    // The source index sampled by destination pixel i, which may lie outside the source picture.
    int64_t Sample(int i) const {
        const double u = ((i + 0.5 - lo) * srcCount) / (hi - lo);
        auto k = static_cast<int64_t>(std::clamp(std::floor(u), 0.0, srcCount - 1.0));
        if (mirrored) k = srcCount - 1 - k;
        return srcStart + k;
    }
};

AxisMap MakeAxis(double pos, double size, int srcStart, int srcCount, bool flip) {
    AxisMap m{pos, pos + size, srcStart, srcCount, flip};
    if (size < 0) {
        std::swap(m.lo, m.hi);
        m.mirrored = !flip;
    }
    return m;
}

// Narrows span to the destination pixels whose samples fall inside [0, srcLimit); samples are monotonic.
Span TrimToSource(Span span, const AxisMap& axis, int srcLimit) {
    auto inside = [&](int i) {
        const int64_t s = axis.Sample(i);
        return s >= 0 && s < srcLimit;
    };
    while (!span.Empty() && !inside(span.first)) ++span.first;
    while (!span.Empty() && !inside(span.last - 1)) --span.last;
    return span;
}

void CopyRowUntinted(Rgba* dst, const Rgba* src, const int* cols, int count) {
    for (int i = 0; i < count; ++i) {
        const Rgba p = src[cols[i]];
        if (p.a == 255) {
            dst[i] = p;
        } else if (p.a != 0) {
            BlendOver(dst[i], p);
        }
    }
}

// Two pixels per step while both destination pixels are opaque, which in the frame they are.
void CopyRowTinted(Rgba* dst, const Rgba* src, const int* cols, int count, Rgba tint) {
    const blend_detail::PairLanes tintLanes = blend_detail::WidenPair(tint, tint);
    int i = 0;
    for (; i + 1 < count; i += 2) {
        if (dst[i].a == 255 && dst[i + 1].a == 255) {
            TintOntoOpaquePair(dst + i, src[cols[i]], src[cols[i + 1]], tintLanes);
        } else {
            BlendOver(dst[i], Multiply(src[cols[i]], tint));
            BlendOver(dst[i + 1], Multiply(src[cols[i + 1]], tint));
        }
    }
    if (i < count) BlendOver(dst[i], Multiply(src[cols[i]], tint));
}

}  // namespace

Image::Image(int width, int height, Rgba fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, fill) {}

void Image::Fill(Rgba c) {
    Touch();
    std::fill(pixels_.begin(), pixels_.end(), c);
}

void Image::FillRect(int x, int y, int w, int h, Rgba c) {
    const Span cols = ClipInt(x, w, width_), rows = ClipInt(y, h, height_);
    if (cols.Empty() || rows.Empty() || c.a == 0) return;
    for (int row = rows.first; row < rows.last; ++row) {
        Rgba* p = Row(row);
        if (c.a == 255) {
            std::fill(p + cols.first, p + cols.last, c);
        } else {
            for (int col = cols.first; col < cols.last; ++col) BlendOver(p[col], c);
        }
    }
}

void Image::BlitScaled(const Image& src, IntRect srcRect, float dstX, float dstY, float dstW, float dstH,
                       Color tint, bool flipX) {
    if (&src == this) {  // reading while writing the same pixels would smear them
        const Image copy = src;
        BlitScaled(copy, srcRect, dstX, dstY, dstW, dstH, tint, flipX);
        return;
    }
    const Rgba t = ToRgba(tint);
    if (srcRect.w <= 0 || srcRect.h <= 0 || t.a == 0) return;
    const AxisMap ax = MakeAxis(dstX, dstW, srcRect.x, srcRect.w, flipX);
    const AxisMap ay = MakeAxis(dstY, dstH, srcRect.y, srcRect.h, false);
    const Span cols = TrimToSource(CoveredPixels(ax.lo, ax.hi, width_), ax, src.Width());
    const Span rows = TrimToSource(CoveredPixels(ay.lo, ay.hi, height_), ay, src.Height());
    if (cols.Empty() || rows.Empty()) return;

    // Every row samples the same source columns, so they are worked out once per blit.
    thread_local std::vector<int> sourceCols;
    const int count = cols.last - cols.first;
    sourceCols.resize(count);
    for (int i = 0; i < count; ++i) sourceCols[i] = static_cast<int>(ax.Sample(cols.first + i));

    const bool plain = t == Rgba{255, 255, 255, 255};
    const bool mirrored = count > 1 && sourceCols[0] > sourceCols[count - 1];
    const int* colsBegin = sourceCols.data();
    const int* colsEnd = colsBegin + count;
    int previousRow = -1;
    for (int y = rows.first; y < rows.last; ++y) {
        const int sourceRow = static_cast<int>(ay.Sample(y));
        const Rgba* from = src.Row(sourceRow);
        Rgba* to = Row(y) + cols.first;
        // Only the destination columns that sample a visible run of the source row are touched.
        for (const Run& run : src.VisibleRuns(sourceRow)) {
            auto inRun = [&](int c) { return mirrored ? c >= run.end : c < run.begin; };
            auto beforeEnd = [&](int c) { return mirrored ? c >= run.begin : c < run.end; };
            const int first = static_cast<int>(std::partition_point(colsBegin, colsEnd, inRun) - colsBegin);
            const int last = static_cast<int>(std::partition_point(colsBegin, colsEnd, beforeEnd) - colsBegin);
            if (last <= first) continue;
            // An opaque run under an opaque tint overwrites what is below, so a row that samples the
            // same source row as the one above is a plain copy of it: enlarged art costs one row in n.
            if (run.opaque && t.a == 255 && sourceRow == previousRow) {
                std::copy(to - width_ + first, to - width_ + last, to + first);
            } else if (plain) {
                CopyRowUntinted(to + first, from, colsBegin + first, last - first);
            } else {
                CopyRowTinted(to + first, from, colsBegin + first, last - first, t);
            }
        }
        previousRow = sourceRow;
    }
}

const std::vector<Image::Run>& Image::VisibleRuns(int y) const {
    constexpr int kRunGap = 32;
    if (runs_.empty()) {
        runs_.resize(height_);
        for (int row = 0; row < height_; ++row) {
            const Rgba* pixels = pixels_.data() + Index(0, row);
            for (int x = 0; x < width_;) {
                while (x < width_ && pixels[x].a == 0) ++x;
                const int begin = x;
                bool opaque = true;
                for (; x < width_ && pixels[x].a != 0; ++x) opaque = opaque && pixels[x].a == 255;
                if (x == begin) continue;
                // Short gaps are cheaper to step over pixel by pixel than to look up: dithered art
                // would otherwise be thousands of tiny runs.
                auto& runs = runs_[row];
                if (!runs.empty() && begin - runs.back().end < kRunGap)
                    runs.back() = {runs.back().begin, x, false};
                else
                    runs.push_back({begin, x, opaque});
            }
        }
    }
    return runs_[y];
}

}  // namespace rt
