// SPDX-License-Identifier: MIT
#pragma once

#include "game/combat/combat_grid.h"
#include "runtime/core/math.h"
#include "runtime/render/blink_animation.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

// A marker moved over cast slots, letters, formation places and combat cells; it may blink.
class Cursor : public rt::Component {
public:
    rt::BlinkAnimation* animator = nullptr;  // the blink on the cursor's own object, if it has one

    void Created() override;

    rt::Vec3 position() const;
    void position(const rt::Vec3& worldPosition);
    void SetActive(bool active);
    // One cell of the battlefield per step; a cell is one scene unit.
    void MoveCursor(GridPos direction);
    void Animate(bool run);

    static void Describe(rt::FieldSet<Cursor>&) {}
};
