// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/core/math.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

namespace rt {

// An axis-aligned box in scene units.
struct TriggerBox {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    // Boxes that only share an edge do not overlap: neighbouring cells never touch.
    bool Overlaps(const TriggerBox& o) const {
        return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY;
    }
};

// A box that notices other trigger areas, centred on its object (plus offset) and scaled with it;
// size and offset are in units before scaling. Areas only meet areas of objects with a TriggerBody.
class TriggerArea : public Component {
public:
    TriggerArea() : Component(ComponentKind::TriggerArea) {}
    Vec2 size{1, 1};
    Vec2 offset{};

    TriggerBox WorldBox() const;
    // The box under its object's world transform, for callers that already know it.
    TriggerBox BoxIn(const Transform2D& world) const;
    // An area going away for good takes its contacts with it.
    void Destroyed() override;

    static void Describe(FieldSet<TriggerArea>& fields) {
        fields.Add("size", &TriggerArea::size, kSceneSizeRange)
            .Add("offset", &TriggerArea::offset, kSceneOffsetRange);
    }
};

// Marks an object whose trigger areas move (the party, a push-block): only pairs with at least one
// body are tested, so the hundreds of still areas on a map never test each other.
class TriggerBody : public Component {
public:
    TriggerBody() : Component(ComponentKind::TriggerBody) {}
    static void Describe(FieldSet<TriggerBody>&) {}
};

}  // namespace rt
