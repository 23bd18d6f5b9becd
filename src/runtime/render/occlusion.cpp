// SPDX-License-Identifier: MIT
#include "runtime/render/occlusion.h"

#include <algorithm>

namespace rt {

namespace {
// Works out which part of a rectangle stays visible behind opaque covers, using half-open edges so
// that widths are plain differences. CutAway keeps a single rectangle and trims it with Cut until
// no cover changes it, so its result may still include hidden pixels. Uncovered is exact and
// returns several pieces, splitting what remains around one cover after another.
struct Edges {
    int left, top, right, bottom;
    bool Empty() const { return left >= right || top >= bottom; }
};

// Cuts one cover's band off the edges; true when anything changed.
bool Cut(Edges& e, const IntRect& cover) {
    const Edges c{cover.x, cover.y, cover.x + cover.w, cover.y + cover.h};
    const Edges before = e;
    if (c.left <= e.left && c.right >= e.right) {
        // For an area spanning 0 to 80 vertically, a full-width cover from 0 to 20 moves top to
        // 20. The min stops top from passing bottom when the cover reaches further.
        if (c.top <= e.top && c.bottom > e.top) e.top = std::min(c.bottom, e.bottom);
        if (c.bottom >= e.bottom && c.top < e.bottom) e.bottom = std::max(c.top, e.top);
    }
    if (c.top <= e.top && c.bottom >= e.bottom) {
        if (c.left <= e.left && c.right > e.left) e.left = std::min(c.right, e.right);
        if (c.right >= e.right && c.left < e.right) e.right = std::max(c.left, e.left);
    }
    return e.left != before.left || e.top != before.top || e.right != before.right ||
           e.bottom != before.bottom;
}
}  // namespace

IntRect CutAway(IntRect area, const std::vector<IntRect>& covers) {
    Edges e{area.x, area.y, area.x + area.w, area.y + area.h};
    // Repeats because order matters: in a 100x80 area, a left band covering only rows 20 to 80
    // cuts nothing until a top band has removed rows 0 to 20. Edges only move inwards, so the loop
    // ends.
    for (bool changed = !e.Empty(); changed && !e.Empty();) {
        changed = false;
        for (const IntRect& cover : covers)
            if (!cover.Empty() && Cut(e, cover)) changed = true;
    }
    if (e.Empty()) return {};
    return {e.left, e.top, e.right - e.left, e.bottom - e.top};
}

std::vector<IntRect> Uncovered(IntRect area, const std::vector<IntRect>& covers) {
    std::vector<IntRect> parts, next;
    if (!area.Empty()) parts.push_back(area);
    for (const IntRect& cover : covers) {
        if (cover.Empty()) continue;
        // A 4x4 cover at (3,3) in a 10x10 area leaves bands of 30, 30, 12 and 12 pixels, which is
        // 100 less 16.
        next.clear();
        for (const IntRect& r : parts) {
            const int left = std::max(r.x, cover.x), right = std::min(r.x + r.w, cover.x + cover.w);
            const int top = std::max(r.y, cover.y), bottom = std::min(r.y + r.h, cover.y + cover.h);
            if (left >= right || top >= bottom) {
                next.push_back(r);
                continue;
            }
            // Whole-width bands above and below the cover, then what is beside it.
            if (top > r.y) next.push_back({r.x, r.y, r.w, top - r.y});
            if (bottom < r.y + r.h) next.push_back({r.x, bottom, r.w, r.y + r.h - bottom});
            if (left > r.x) next.push_back({r.x, top, left - r.x, bottom - top});
            if (right < r.x + r.w) next.push_back({right, top, r.x + r.w - right, bottom - top});
        }
        parts.swap(next);
    }
    return parts;
}

}  // namespace rt
