// SPDX-License-Identifier: MIT
#include "runtime/tilemap/tilemap_renderer.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/renderer.h"
#include "runtime/scene/scene.h"
#include "runtime/tilemap/tile.h"
#include "runtime/tilemap/tilemap.h"

namespace rt {

namespace {
// Pictures larger than a cell reach this many cells beyond it, so cells just outside the view are
// still visited in case their tile shows inside.
constexpr int kOverhang = 2;

struct CellRange {
    int minX, minY, maxX, maxY;
};

// The cells under the clip, found by taking its corners back into the map's own frame.
CellRange VisibleCells(const Transform2D& t, const FrameMapping& m, IntRect clip) {
    const float det = t.a * t.d - t.b * t.c;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    const int left = std::max(clip.x, 0), right = std::min(clip.x + clip.w, m.width);
    const int top = std::max(clip.y, 0), bottom = std::min(clip.y + clip.h, m.height);
    const float xs[2] = {static_cast<float>(left), static_cast<float>(right)};
    const float ys[2] = {static_cast<float>(top), static_cast<float>(bottom)};
    for (float fx : xs) {
        for (float fy : ys) {
            const Vec2 w = m.ToWorld(fx, fy);
            const float dx = w.x - t.tx, dy = w.y - t.ty;
            const float lx = (t.d * dx - t.c * dy) / det, ly = (-t.b * dx + t.a * dy) / det;
            minX = std::min(minX, lx), maxX = std::max(maxX, lx);
            minY = std::min(minY, ly), maxY = std::max(maxY, ly);
        }
    }
    auto clampToInt = [](float v) { return static_cast<int>(std::clamp(std::floor(v), -1e9f, 1e9f)); };
    return {clampToInt(minX) - kOverhang, clampToInt(minY) - kOverhang, clampToInt(maxX) + 1,
            clampToInt(maxY) + 1};
}
}  // namespace

void TilemapRenderer::Draw(const FrameMapping& m, Image& frame, IntRect clip) const {
    const Tilemap* map = Object().GetComponent<Tilemap>();
    if (!map || map->TileCount() == 0) return;
    const Transform2D t = Object().WorldTransform();
    if (t.a * t.d - t.b * t.c == 0) return;
    const CellRange r = VisibleCells(t, m, clip);
    const double now = GetScene().GetRoutines().Now();
    for (int z : map->Layers()) {
        map->ForEachTile(z, r.minX, r.minY, r.maxX, r.maxY, [&](const Cell& cell, const Tile* tile) {
            const SpriteRef& picture = tile->SpriteAt(now);
            if (!picture) return;
            const Sprite& s = *picture;
            // Edges come from whole cell corners, so neighbouring tiles meet without gaps or overlaps.
            const float x0 = static_cast<float>(cell.x), y0 = static_cast<float>(cell.y);
            const Vec2 a = t.Apply(x0, y0 + s.HeightUnits()), b = t.Apply(x0 + s.WidthUnits(), y0);
            const Vec2 p = m.ToFrame(a.x, a.y), q = m.ToFrame(b.x, b.y);
            const float left = std::min(p.x, q.x), top = std::min(p.y, q.y);
            frame.BlitScaled(*s.image, s.rect, left, top, std::max(p.x, q.x) - left, std::max(p.y, q.y) - top,
                             color, false, clip);
        });
    }
}

}  // namespace rt
