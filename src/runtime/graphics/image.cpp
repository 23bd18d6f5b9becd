// SPDX-License-Identifier: MIT
#include "runtime/graphics/image.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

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

// The pixels whose centres lie in [lo, hi), clipped to [first, last).
Span CoveredPixels(double lo, double hi, Span within) {
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(lo < hi) || within.Empty()) return {};
    const double first =
        std::clamp(std::ceil(lo - 0.5), static_cast<double>(within.first), static_cast<double>(within.last));
    const double last =
        std::clamp(std::ceil(hi - 0.5), static_cast<double>(within.first), static_cast<double>(within.last));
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

// Narrows span to the destination pixels whose samples fall inside source; samples are monotonic.
Span TrimToSource(Span span, const AxisMap& axis, Span source) {
    auto inside = [&](int i) {
        const int64_t s = axis.Sample(i);
        return s >= source.first && s < source.last;
    };
    while (!span.Empty() && !inside(span.first)) ++span.first;
    while (!span.Empty() && !inside(span.last - 1)) --span.last;
    return span;
}

// The destination pixels a blit reaches along one axis, inside the clip and the picture.
Span Reach(const AxisMap& axis, int clipStart, int clipSize, int limit, Span source) {
    return TrimToSource(CoveredPixels(axis.lo, axis.hi, ClipInt(clipStart, clipSize, limit)), axis, source);
}

// A stretch of destination columns, as offsets from the blit's first column, that samples one source
// column: enlarged art has one per source pixel rather than one per destination pixel.
struct Segment {
    int source, first, last;
};

void BuildSegments(const AxisMap& axis, Span cols, std::vector<Segment>& segments) {
    segments.clear();
    for (int i = cols.first; i < cols.last; ++i) {
        const int source = static_cast<int>(axis.Sample(i)), offset = i - cols.first;
        if (!segments.empty() && segments.back().source == source)
            segments.back().last = offset + 1;
        else
            segments.push_back({source, offset, offset + 1});
    }
}

// For a source column c, how many of a blit's segments sample columns left of c: a run's segments are
// then found by two lookups instead of two searches, which mattered for dithered art of many runs.
class SegmentIndex {
public:
    void Build(const std::vector<Segment>& segments) {
        lo_ = hi_ = 0;
        below_.clear();
        if (segments.empty()) return;
        lo_ = std::min(segments.front().source, segments.back().source);
        hi_ = std::max(segments.front().source, segments.back().source) + 1;
        below_.assign(static_cast<size_t>(hi_ - lo_) + 1, 0);
        for (const Segment& s : segments) ++below_[static_cast<size_t>(s.source - lo_) + 1];
        for (size_t k = 1; k < below_.size(); ++k) below_[k] += below_[k - 1];
    }
    int Below(int column) const { return below_[static_cast<size_t>(std::clamp(column, lo_, hi_) - lo_)]; }

private:
    int lo_ = 0, hi_ = 0;
    std::vector<int> below_;
};

// The builtin, as std::bit_cast is missing from the libc++ of the browser build.
uint32_t Word(Rgba p) { return __builtin_bit_cast(uint32_t, p); }

// Pixel by pixel, for blits that do not enlarge: there every segment is one pixel wide, and dithered
// art changes colour at nearly every one.
void PaintPixels(Rgba* to, const Rgba* from, const Segment* segment, const Segment* end, Rgba tint,
                 bool tinted) {
    for (; segment != end; ++segment) {
        const Rgba pixel = from[segment->source];
        if (pixel.a != 0) BlendOver(to[segment->first], tinted ? Multiply(pixel, tint) : pixel);
    }
}

// Paints the segments of one source row, one colour at a time: neighbouring segments that sample equal
// pixels become one span, so a row of a single colour is a single fill or blend.
void PaintSegments(Rgba* to, const Rgba* from, const Segment* segment, const Segment* end, Rgba tint,
                   bool tinted) {
    while (segment != end) {
        const uint32_t word = Word(from[segment->source]);
        const int first = segment->first;
        int last = segment->last;
        for (++segment; segment != end && Word(from[segment->source]) == word; ++segment)
            last = segment->last;
        const Rgba pixel = __builtin_bit_cast(Rgba, word);
        BlendOverSpan(to + first, last - first, tinted ? Multiply(pixel, tint) : pixel);
    }
}

// Dithered shading: one colour scattered over clear pixels. At full size an opaque colour is chosen
// four pixels at a time, and a translucent one blended onto two at a time and kept where the source
// shows, which spares a mispredicted branch per pixel; enlarged, each segment is a span of its own.
void PaintStencil(Rgba* to, const Rgba* from, const Segment* segment, const Segment* end, Rgba colour) {
    using namespace blend_detail;
    const int count = static_cast<int>(end - segment);
    const bool oneToOne =
        (end - 1)->last - segment->first == count && (end - 1)->source - segment->source == count - 1;
    if (!oneToOne) {
        for (; segment != end; ++segment)
            if (from[segment->source].a != 0)
                BlendOverSpan(to + segment->first, segment->last - segment->first, colour);
        return;
    }
    to += segment->first;
    from += segment->source;
    if (colour.a == 255) {
        const uint32_t word = Word(colour);
        using Words = uint32_t __attribute__((vector_size(16)));
        const Words colourWords = {word, word, word, word};
        int i = 0;
        for (; i + 4 <= count; i += 4) {
            Words source, below;
            std::memcpy(&source, static_cast<const void*>(from + i), sizeof source);
            std::memcpy(&below, static_cast<const void*>(to + i), sizeof below);
            const Words shows = (source >> 24) != 0;  // all ones where the source shows
            below = (colourWords & shows) | (below & ~shows);
            std::memcpy(static_cast<void*>(to + i), &below, sizeof below);
        }
        for (; i < count; ++i)
            if (from[i].a != 0) to[i] = colour;
        return;
    }
    const Rgba solid{colour.r, colour.g, colour.b, 255};
    const PairLanes source = WidenPair(solid, solid) * static_cast<uint16_t>(colour.a);
    const auto keep = static_cast<uint16_t>(255 - colour.a);
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        if (to[i].a != 255 || to[i + 1].a != 255) {  // only a frame still being built has clear pixels
            for (int k = i; k < i + 2; ++k)
                if (from[k].a != 0) BlendOver(to[k], colour);
            continue;
        }
        const uint16_t first = from[i].a != 0 ? 0xffff : 0, second = from[i + 1].a != 0 ? 0xffff : 0;
        const PairLanes mask = {first, first, first, first, second, second, second, second};
        const PairLanes below = LoadPair(to + i);
        StorePair((DivLanes(source + below * keep) & mask) | (below & ~mask), to + i);
    }
    if (i < count && from[i].a != 0) BlendOver(to[i], colour);
}

}  // namespace

Image::Image(int width, int height, Rgba fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, fill) {}

void Image::Fill(Rgba c) {
    Touch();
    FillPixels(pixels_.data(), pixels_.size(), c);
}

void Image::FillRect(int x, int y, int w, int h, Rgba c) {
    const Span cols = ClipInt(x, w, width_), rows = ClipInt(y, h, height_);
    if (cols.Empty() || rows.Empty() || c.a == 0) return;
    for (int row = rows.first; row < rows.last; ++row) {
        Rgba* p = Row(row);
        if (c.a == 255) {
            FillPixels(p + cols.first, cols.last - cols.first, c);
        } else {
            for (int col = cols.first; col < cols.last; ++col) BlendOver(p[col], c);
        }
    }
}

void Image::Fill(Rgba c, IntRect area) {
    const Span cols = ClipInt(area.x, area.w, width_), rows = ClipInt(area.y, area.h, height_);
    if (cols.Empty()) return;
    for (int row = rows.first; row < rows.last; ++row)
        FillPixels(Row(row) + cols.first, static_cast<size_t>(cols.last - cols.first), c);
}

void Image::BlitScaled(const Image& src, IntRect srcRect, float dstX, float dstY, float dstW, float dstH,
                       Color tint, bool flipX, IntRect clip) {
    if (&src == this) {  // reading while writing the same pixels would smear them
        const Image copy = src;
        BlitScaled(copy, srcRect, dstX, dstY, dstW, dstH, tint, flipX, clip);
        return;
    }
    const Rgba t = ToRgba(tint);
    if (srcRect.w <= 0 || srcRect.h <= 0 || t.a == 0) return;
    const AxisMap ax = MakeAxis(dstX, dstW, srcRect.x, srcRect.w, flipX);
    const AxisMap ay = MakeAxis(dstY, dstH, srcRect.y, srcRect.h, false);
    const Span cols = Reach(ax, clip.x, clip.w, width_, {0, src.Width()});
    const Span rows = Reach(ay, clip.y, clip.h, height_, {0, src.Height()});
    if (cols.Empty() || rows.Empty()) return;

    // Every row samples the same source columns, so they are worked out once per blit.
    thread_local std::vector<Segment> segments;
    BuildSegments(ax, cols, segments);
    const bool tinted = t != Rgba{255, 255, 255, 255};
    const bool enlarged = static_cast<int>(segments.size()) < cols.last - cols.first;
    const bool mirrored = segments.size() > 1 && segments.front().source > segments.back().source;
    thread_local SegmentIndex index;
    index.Build(segments);
    const int total = static_cast<int>(segments.size());
    const Segment* segmentsBegin = segments.data();
    // The segments each visible run of a source row reaches; enlarged art repeats a source row on
    // several destination rows, which then share them.
    struct Piece {
        const Run* run;
        const Segment *first, *last;
    };
    thread_local std::vector<Piece> pieces;
    pieces.clear();
    int previousRow = -1;
    for (int y = rows.first; y < rows.last; ++y) {
        const int sourceRow = static_cast<int>(ay.Sample(y));
        const Rgba* from = src.Row(sourceRow);
        Rgba* to = Row(y) + cols.first;
        const bool repeated = sourceRow == previousRow;
        if (!repeated) {
            pieces.clear();
            for (const Run& run : src.VisibleRuns(sourceRow)) {
                // Mirrored, the segments run from the right-hand source column to the left-hand one.
                const int firstIndex = mirrored ? total - index.Below(run.end) : index.Below(run.begin);
                const int lastIndex = mirrored ? total - index.Below(run.begin) : index.Below(run.end);
                const Segment* first = segmentsBegin + firstIndex;
                const Segment* last = segmentsBegin + lastIndex;
                if (last != first) pieces.push_back({&run, first, last});
            }
        }
        // Only the destination columns that sample a visible run of the source row are touched.
        for (const auto& [run, first, last] : pieces) {
            // An opaque run under an opaque tint overwrites what is below, so a row that samples the
            // same source row as the one above is a plain copy of it: enlarged art costs one row in n.
            if (run->opaque && t.a == 255 && repeated) {
                std::copy(to - width_ + first->first, to - width_ + (last - 1)->last, to + first->first);
            } else if (run->uniform) {
                const Rgba pixel = from[run->begin];
                BlendOverSpan(to + first->first, (last - 1)->last - first->first,
                              tinted ? Multiply(pixel, t) : pixel);
            } else if (run->stencil) {
                const Rgba pixel = from[run->begin];
                PaintStencil(to, from, first, last, tinted ? Multiply(pixel, t) : pixel);
            } else if (enlarged) {
                PaintSegments(to, from, first, last, t, tinted);
            } else {
                PaintPixels(to, from, first, last, t, tinted);
            }
        }
        previousRow = sourceRow;
    }
}

IntRect Image::BlitCover(IntRect srcRect, float dstX, float dstY, float dstW, float dstH, bool flipX,
                         IntRect part) const {
    if (srcRect.w <= 0 || srcRect.h <= 0 || part.Empty()) return {};
    const AxisMap ax = MakeAxis(dstX, dstW, srcRect.x, srcRect.w, flipX);
    const AxisMap ay = MakeAxis(dstY, dstH, srcRect.y, srcRect.h, false);
    const Span cols = Reach(ax, 0, width_, width_, {part.x, part.x + part.w});
    const Span rows = Reach(ay, 0, height_, height_, {part.y, part.y + part.h});
    if (cols.Empty() || rows.Empty()) return {};
    return {cols.first, rows.first, cols.last - cols.first, rows.last - rows.first};
}

OpaqueEdges Image::OpaqueEdgesOf(IntRect rect) const {
    const Span cols = ClipInt(rect.x, rect.w, width_), rows = ClipInt(rect.y, rect.h, height_);
    const IntRect r{cols.first, rows.first, cols.last - cols.first, rows.last - rows.first};
    if (edgesKnown_ && edgesRect_ == r) return edges_;
    OpaqueEdges edges{r};
    if (!r.Empty()) {
        edges.left = edges.right = r.w;
        bool allOpaque = true;
        for (int y = rows.first; y < rows.last; ++y) {
            int prefix = 0, suffix = 0;  // opaque pixels from the left and from the right edge
            for (const Run& run : VisibleRuns(y)) {
                if (!run.opaque) continue;
                if (run.begin <= cols.first && run.end > cols.first)
                    prefix = std::min(run.end, cols.last) - cols.first;
                if (run.begin < cols.last && run.end >= cols.last)
                    suffix = cols.last - std::max(run.begin, cols.first);
            }
            edges.left = std::min(edges.left, prefix);
            edges.right = std::min(edges.right, suffix);
            const bool full = prefix == r.w;
            if (allOpaque && full) ++edges.top;
            allOpaque = allOpaque && full;
            edges.bottom = full ? edges.bottom + 1 : 0;
        }
    }
    edgesKnown_ = true;
    edgesRect_ = r;
    edges_ = edges;
    return edges;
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
                bool opaque = true, uniform = true;
                for (; x < width_ && pixels[x].a != 0; ++x) {
                    opaque = opaque && pixels[x].a == 255;
                    uniform = uniform && pixels[x] == pixels[begin];
                }
                if (x == begin) continue;
                // Short gaps are cheaper to step over pixel by pixel than to look up: dithered art
                // would otherwise be thousands of tiny runs.
                auto& runs = runs_[row];
                if (!runs.empty() && begin - runs.back().end < kRunGap) {
                    Run& last = runs.back();
                    const bool sameColour =
                        (last.uniform || last.stencil) && uniform && pixels[last.begin] == pixels[begin];
                    last = {last.begin, x, false, false, sameColour};
                } else {
                    runs.push_back({begin, x, opaque, uniform, false});
                }
            }
        }
    }
    return runs_[y];
}

}  // namespace rt
