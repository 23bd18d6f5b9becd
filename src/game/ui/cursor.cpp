// SPDX-License-Identifier: MIT
#include "game/ui/cursor.h"

#include "runtime/scene/scene_object.h"

// Moves, shows and blinks a marker through its scene object. Created looks up the blink animation
// once, and Animate does nothing when the object has none.
void Cursor::Created() { animator = Object().GetComponent<rt::BlinkAnimation>(); }

rt::Vec3 Cursor::position() const { return Object().WorldPosition(); }

void Cursor::position(const rt::Vec3& worldPosition) { Object().SetWorldPosition(worldPosition); }

void Cursor::SetActive(bool active) { Object().SetActive(active); }

void Cursor::MoveCursor(GridPos direction) {
    // The step is added to the current world position, and z stays as it was.
    position(position() + rt::Vec3{static_cast<float>(direction.x), static_cast<float>(direction.y), 0});
}

void Cursor::Animate(bool run) {
    if (!animator) return;
    if (run)
        animator->Play();
    else
        animator->Stop();
}
