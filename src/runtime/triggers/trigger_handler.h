// SPDX-License-Identifier: MIT
#pragma once

namespace rt {

class SceneObject;

// Implemented by components that want to hear when their object's trigger area begins or stops
// overlapping another object's (see TriggerWorld).
class TriggerHandler {
public:
    virtual ~TriggerHandler() = default;
    virtual void OnTriggerEnter(SceneObject& other) { (void)other; }
    virtual void OnTriggerExit(SceneObject& other) { (void)other; }
};

}  // namespace rt
