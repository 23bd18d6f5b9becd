// SPDX-License-Identifier: MIT
#include "runtime/scene/component.h"

#include "runtime/scene/scene.h"
#include "runtime/scene/scene_object.h"

namespace rt {

// Connects a component to its scene through the object that holds it, and registers timed actions
// under the component itself so that they can be stopped together.
Component::~Component() = default;

Scene& Component::GetScene() const { return object_->GetScene(); }

bool Component::IsActiveAndEnabled() const { return enabled && object_ && object_->ActiveInHierarchy(); }

int Component::StartRoutine(float seconds, std::function<void()> action) {
    return GetScene().GetRoutines().Start(this, seconds, std::move(action));
}

void Component::StopRoutine(int id) { GetScene().GetRoutines().Stop(id); }

void Component::StopAllRoutines() {
    // Without an object there is no scene to reach, so there is nothing to stop.
    if (object_) GetScene().GetRoutines().StopAllOf(this);
}

}  // namespace rt
