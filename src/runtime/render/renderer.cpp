// SPDX-License-Identifier: MIT
#include "runtime/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/render/camera.h"
#include "runtime/render/occlusion.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/render/text_label.h"
#include "runtime/scene/scene.h"
#include "runtime/text/draw_text.h"
#include "runtime/tilemap/tilemap_renderer.h"

namespace rt {

void Renderer::FrameSize(const Camera& camera, float pixelsPerUnit, int* width, int* height) {
    const float h = 2 * camera.orthographicSize * pixelsPerUnit;
    *height = std::max(1, static_cast<int>(std::lround(h)));
    *width = std::max(1, static_cast<int>(std::lround(h * camera.aspect)));
}

FrameMapping Renderer::Mapping(const Camera& camera, float pixelsPerUnit, int width, int height) {
    const Vec3 centre = camera.Object().WorldPosition();
    return {{centre.x, centre.y}, pixelsPerUnit, width, height};
}

namespace {
struct Drawable {
    int order;
    const SpriteRenderer* sprite;
    const TextLabel* text;
    const TilemapRenderer* tilemap;
    Transform2D world;  // its object's, worked out once on the way down the tree
    IntRect clip = {};  // what later opaque pictures leave showing
};

// Where an unturned sprite lands in the frame, as BlitScaled's destination rectangle.
struct Placement {
    float x, y, w, h;
};

Placement Place(const Sprite& sprite, const Transform2D& t, const FrameMapping& m) {
    const float w = sprite.WidthUnits(), h = sprite.HeightUnits();
    const float x0 = -sprite.pivot.x * w, y0 = -sprite.pivot.y * h;
    // Frame y grows downwards, so the sprite's top edge (local y0 + h) gives the destination's top.
    const Vec2 topLeft = m.ToFrame(t.a * x0 + t.tx, t.d * (y0 + h) + t.ty);
    const Vec2 bottomRight = m.ToFrame(t.a * (x0 + w) + t.tx, t.d * y0 + t.ty);
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

// The frame rectangles an opaque sprite paints over completely: the whole of it, or the opaque bands
// along its edges (a bezel's frame, a housing around a hole).
void AddCovers(const SpriteRenderer& renderer, const Transform2D& t, const FrameMapping& m,
               const Image& frame, std::vector<IntRect>& covers) {
    const Sprite& sprite = *renderer.sprite;
    if (t.b != 0 || t.c != 0 || ToRgba(renderer.color).a != 255) return;
    const OpaqueEdges e = sprite.image->OpaqueEdgesOf(sprite.rect);
    const IntRect r = e.rect;
    const IntRect parts[4] = {{r.x, r.y, r.w, e.top},
                              {r.x, r.y + r.h - e.bottom, r.w, e.bottom},
                              {r.x, r.y, e.left, r.h},
                              {r.x + r.w - e.right, r.y, e.right, r.h}};
    const Placement p = Place(sprite, t, m);
    for (const IntRect& part : parts) {
        const IntRect cover = frame.BlitCover(sprite.rect, p.x, p.y, p.w, p.h, renderer.flipX, part);
        if (!cover.Empty()) covers.push_back(cover);
        if (e.top == r.h) break;  // the first band is the whole picture
    }
}

// Walks from the top drawable down, so each one's clip leaves out what everything above it covers;
// gives back what the background still shows.
std::vector<IntRect> ClipBehindCovers(std::vector<Drawable>& drawables, const FrameMapping& m,
                                      const Image& frame) {
    std::vector<IntRect> covers;
    IntRect clip{0, 0, frame.Width(), frame.Height()};
    for (auto d = drawables.rbegin(); d != drawables.rend(); ++d) {
        d->clip = clip = CutAway(clip, covers);
        if (d->sprite) AddCovers(*d->sprite, d->world, m, frame, covers);
    }
    return Uncovered(CutAway(clip, covers), covers);
}

// False only when none of the sprite's picture can land in the frame; a pixel of slack on every side
// keeps pictures that just touch an edge, so leaving the others out changes no pixel.
bool MayShow(const Sprite& sprite, const Transform2D& t, const FrameMapping& m) {
    const float w = sprite.WidthUnits(), h = sprite.HeightUnits();
    const float x0 = -sprite.pivot.x * w, y0 = -sprite.pivot.y * h;
    const Vec2 corners[4] = {m.ToFrame(t.Apply(x0, y0)), m.ToFrame(t.Apply(x0 + w, y0)),
                             m.ToFrame(t.Apply(x0, y0 + h)), m.ToFrame(t.Apply(x0 + w, y0 + h))};
    const auto [minX, maxX] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return !(maxX < -1 || minX > m.width + 1 || maxY < -1 || minY > m.height + 1);
}

bool HoldsDrawables(const SceneObject& o) {
    return o.CountBelow(ComponentKind::Sprite) + o.CountBelow(ComponentKind::Text) +
               o.CountBelow(ComponentKind::Tilemap) >
           0;
}

// Scene order, skipping hidden subtrees, subtrees with nothing to draw and sprites out of view, so a
// world of many objects costs little more than what is on screen. Transforms are composed on the way
// down, the same products WorldTransform forms on the way up.
void Collect(const SceneObject& o, const Transform2D* parent, const FrameMapping& m,
             std::vector<Drawable>& drawables) {
    if (!o.ActiveSelf() || !HoldsDrawables(o)) return;
    const Transform2D local = Transform2D::Local(o.localPosition, o.localScale, o.quarterTurns);
    const Transform2D world = parent ? parent->Then(local) : local;
    for (auto& c : o.Components()) {
        if (!c->enabled) continue;
        switch (c->Kind()) {
            case ComponentKind::Sprite:
                if (auto* s = static_cast<const SpriteRenderer*>(c.get());
                    s->sprite && MayShow(*s->sprite, world, m))
                    drawables.push_back({s->sortingOrder, s, nullptr, nullptr, world});
                break;
            case ComponentKind::Text:
                if (auto* t = static_cast<const TextLabel*>(c.get()); !t->text.empty())
                    drawables.push_back({t->sortingOrder, nullptr, t, nullptr, world});
                break;
            case ComponentKind::Tilemap: {
                auto* map = static_cast<const TilemapRenderer*>(c.get());
                drawables.push_back({map->sortingOrder, nullptr, nullptr, map, world});
                break;
            }
            default:
                break;
        }
    }
    for (auto& child : o.Children()) Collect(*child, &world, m, drawables);
}

std::vector<Drawable> CollectDrawables(Scene& scene, const FrameMapping& m) {
    std::vector<Drawable> drawables;
    Collect(scene.Root(), nullptr, m, drawables);
    std::stable_sort(drawables.begin(), drawables.end(),
                     [](const Drawable& l, const Drawable& r) { return l.order < r.order; });
    return drawables;
}

// Turned sprites (the side bars) are rare: sample them back through the inverse transform.
void BlitTurned(const Sprite& sprite, const Transform2D& t, const FrameMapping& m, Color tint, Image& frame,
                IntRect clip) {
    const float w = sprite.WidthUnits(), h = sprite.HeightUnits();
    const float x0 = -sprite.pivot.x * w, y0 = -sprite.pivot.y * h;
    const Vec2 corners[4] = {t.Apply(x0, y0), t.Apply(x0 + w, y0), t.Apply(x0, y0 + h),
                             t.Apply(x0 + w, y0 + h)};
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (auto& c : corners) {
        const Vec2 f = m.ToFrame(c.x, c.y);
        minX = std::min(minX, f.x), maxX = std::max(maxX, f.x);
        minY = std::min(minY, f.y), maxY = std::max(maxY, f.y);
    }
    const float det = t.a * t.d - t.b * t.c;
    if (det == 0) return;
    const int px0 = std::max(clip.x, static_cast<int>(std::ceil(minX - 0.5f)));
    const int px1 = std::min({frame.Width(), clip.x + clip.w, static_cast<int>(std::ceil(maxX - 0.5f))});
    const int py0 = std::max(clip.y, static_cast<int>(std::ceil(minY - 0.5f)));
    const int py1 = std::min({frame.Height(), clip.y + clip.h, static_cast<int>(std::ceil(maxY - 0.5f))});
    const Rgba tintBytes = ToRgba(tint);
    for (int py = py0; py < py1; ++py) {
        for (int px = px0; px < px1; ++px) {
            const Vec2 world = m.ToWorld(px + 0.5f, py + 0.5f);
            const float dx = world.x - t.tx, dy = world.y - t.ty;
            const float lx = (t.d * dx - t.c * dy) / det, ly = (-t.b * dx + t.a * dy) / det;
            const int sx = static_cast<int>(std::floor((lx - x0) / w * sprite.rect.w));
            const int sy = static_cast<int>(std::floor((1 - (ly - y0) / h) * sprite.rect.h));
            if (sx < 0 || sy < 0 || sx >= sprite.rect.w || sy >= sprite.rect.h) continue;
            Rgba s = sprite.image->At(sprite.rect.x + sx, sprite.rect.y + sy);
            s = {static_cast<uint8_t>(s.r * tintBytes.r / 255), static_cast<uint8_t>(s.g * tintBytes.g / 255),
                 static_cast<uint8_t>(s.b * tintBytes.b / 255),
                 static_cast<uint8_t>(s.a * tintBytes.a / 255)};
            frame.FillRect(px, py, 1, 1, s);
        }
    }
}
}  // namespace

// Pixels that a later opaque picture paints over are never drawn: under the console's housing and
// bezel that is nearly half the frame. Text is small and is drawn whole unless hidden entirely.
void Renderer::Render(Scene& scene, const Camera& camera, float pixelsPerUnit, Image& frame) {
    const FrameMapping mapping = Mapping(camera, pixelsPerUnit, frame.Width(), frame.Height());
    std::vector<Drawable> drawables = CollectDrawables(scene, mapping);
    for (const IntRect& showing : ClipBehindCovers(drawables, mapping, frame))
        frame.Fill(ToRgba(camera.background), showing);
    for (const Drawable& d : drawables) {
        if (d.clip.Empty()) continue;
        if (d.sprite)
            DrawSprite(*d.sprite, d.world, mapping, frame, d.clip);
        else if (d.tilemap)
            d.tilemap->Draw(mapping, frame, d.clip);
        else
            DrawText(*d.text, d.world, mapping, frame);
    }
}

void Renderer::DrawSprite(const SpriteRenderer& renderer, const Transform2D& t, const FrameMapping& m,
                          Image& frame, IntRect clip) {
    const Sprite& sprite = *renderer.sprite;
    if (t.b != 0 || t.c != 0) {
        BlitTurned(sprite, t, m, renderer.color, frame, clip);
        return;
    }
    const Placement p = Place(sprite, t, m);
    frame.BlitScaled(*sprite.image, sprite.rect, p.x, p.y, p.w, p.h, renderer.color, renderer.flipX, clip);
}

}  // namespace rt

namespace rt {

void Renderer::DrawText(const TextLabel& label, const Transform2D& t, const FrameMapping& m, Image& frame) {
    // Font pixels snap to whole frame pixels so text stays crisp at any keypad scale.
    const float scale = label.fontScale * t.ScaleY() * m.pixelsPerUnit / 32.0f;
    const int pixelScale = std::max(1, static_cast<int>(std::lround(scale)));
    const float fontPixelsPerUnit = m.pixelsPerUnit * t.ScaleY() / pixelScale;
    const TextLayout& layout = label.Layout(fontPixelsPerUnit);
    const float boxW = label.boxSize.x > 0 ? label.boxSize.x * t.ScaleX() * m.pixelsPerUnit
                                           : static_cast<float>(layout.Width() * pixelScale);
    const float boxH = label.boxSize.y > 0 ? label.boxSize.y * t.ScaleY() * m.pixelsPerUnit
                                           : static_cast<float>(layout.Height() * pixelScale);
    const Vec2 centre = t.Apply(label.offset.x, label.offset.y);
    const Vec2 c = m.ToFrame(centre.x, centre.y);
    const int originX = static_cast<int>(std::lround(c.x - boxW / 2));
    const int originY = static_cast<int>(std::lround(c.y - boxH / 2));
    rt::DrawText(frame, layout, originX, originY, pixelScale, Color{1, 1, 1, 1});
}

}  // namespace rt
