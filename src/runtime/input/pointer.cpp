// SPDX-License-Identifier: MIT
#include "runtime/input/pointer.h"

#include <cmath>

#include "runtime/scene/scene.h"

namespace rt {

// Finds which scene object lies under a scene-space point and tells its handlers about hover and
// press changes. Move, Press and Release run a hit test and pass the result to Hover, which sends
// exit and enter notifications only when the target differs. The router remembers the hovered and
// pressed objects between calls, so both are looked up in the scene again before an exit or
// release is sent to them.
void PointerArea::Describe(FieldSet<PointerArea>& fields) {
    fields.Add("size", &PointerArea::size, kSceneSizeRange)
        .Add("offset", &PointerArea::offset, kSceneOffsetRange)
        .Add("order", &PointerArea::order);
}

bool PointerArea::Contains(const Vec2& world) const {
    const Transform2D t = Object().WorldTransform();
    // A negative scale or a turn can swap the transformed corners, hence the min and max below.
    // The lower bounds are inclusive and the upper ones exclusive: an unscaled area of width 2
    // centred at x = 5 takes 4 but not 6, so neighbours sharing an edge don't both match.
    const Vec2 p0 = t.Apply(offset.x - size.x / 2, offset.y - size.y / 2);
    const Vec2 p1 = t.Apply(offset.x + size.x / 2, offset.y + size.y / 2);
    return world.x >= std::min(p0.x, p1.x) && world.x < std::max(p0.x, p1.x) && world.y >= std::min(p0.y, p1.y) &&
           world.y < std::max(p0.y, p1.y);
}

SceneObject* PointerRouter::HitTest(Scene& scene, const Vec2& world) {
    SceneObject* best = nullptr;
    int bestOrder = 0;
    for (PointerArea* area : scene.Root().GetComponentsInChildren<PointerArea>(false)) {
        if (!area->enabled || !area->Contains(world)) continue;
        // The null check lets a first match with a negative order win. With orders 2, 2, 1 the
        // second area is kept.
        if (!best || area->order >= bestOrder) {
            best = &area->Object();
            bestOrder = area->order;
        }
    }
    return best;
}

namespace {
// The router keeps pointers to objects across frames; one destroyed meanwhile must not be touched.
bool StillInScene(Scene& scene, SceneObject* object) {
    // Only addresses are compared; the object itself is never dereferenced.
    if (!object) return false;
    bool found = false;
    scene.Root().Visit([&](const SceneObject& o) {
        if (&o == object) found = true;
        return !found;
    });
    return found;
}

template <class F>
void Notify(SceneObject* object, F&& call) {
    if (!object) return;
    for (auto& c : object->Components())
        if (auto* handler = dynamic_cast<PointerHandler*>(c.get()); handler && c->IsActiveAndEnabled())
            call(*handler);
}
}  // namespace

void PointerRouter::Hover(Scene& scene, SceneObject* target) {
    // An object that has gone gets no exit call; it is simply forgotten.
    if (!StillInScene(scene, hovered_)) hovered_ = nullptr;
    if (target == hovered_) return;
    Notify(hovered_, [](PointerHandler& h) { h.OnPointerExit(); });
    hovered_ = target;
    Notify(hovered_, [](PointerHandler& h) { h.OnPointerEnter(); });
}

void PointerRouter::Move(Scene& scene, const Vec2& world) { Hover(scene, HitTest(scene, world)); }

void PointerRouter::Press(Scene& scene, const Vec2& world) {
    SceneObject* target = HitTest(scene, world);
    Hover(scene, target);
    pressed_ = target;
    Notify(pressed_, [](PointerHandler& h) { h.OnPointerDown(); });
}

void PointerRouter::Release(Scene& scene, const Vec2& world) {
    SceneObject* target = HitTest(scene, world);
    if (StillInScene(scene, pressed_)) {
        const bool over = target == pressed_;
        Notify(pressed_, [over](PointerHandler& h) { h.OnPointerUp(over); });
    }
    // Cleared even if the object has gone, so a later release can't report this press again.
    pressed_ = nullptr;
    Hover(scene, target);
}

// The pressed object is kept, so a release after leaving still reaches it.
void PointerRouter::Leave(Scene& scene) { Hover(scene, nullptr); }

}  // namespace rt
