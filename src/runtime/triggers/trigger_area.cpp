// SPDX-License-Identifier: MIT
#include "runtime/triggers/trigger_area.h"

#include <algorithm>

#include "runtime/scene/scene.h"
#include "runtime/triggers/trigger_world.h"

namespace rt {

// Works out an area's box in world units from its size and offset, and drops its object's contacts
// when the area is destroyed.
TriggerBox TriggerArea::WorldBox() const { return BoxIn(Object().WorldTransform()); }

TriggerBox TriggerArea::BoxIn(const Transform2D& t) const {
    // A negative scale can swap the two corners, so min and max put them back in order.
    const Vec2 p = t.Apply(offset.x - size.x / 2, offset.y - size.y / 2);
    const Vec2 q = t.Apply(offset.x + size.x / 2, offset.y + size.y / 2);
    return {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
}

void TriggerArea::Destroyed() {
    if (HasObject()) GetScene().Triggers().Forget(Object());
}

}  // namespace rt
