// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

namespace rt {

class SceneObject;
class Scene;

// A behaviour attached to a scene object. The scene calls the hooks:
// Created when the object is loaded or instantiated, Started when the scene starts (or right after
// creation once the scene runs), Update once per frame while enabled and active in the hierarchy.
class Component {
public:
    virtual ~Component();

    virtual void Created() {}
    virtual void Started() {}
    virtual void Update(float /*deltaSeconds*/) {}
    // Called before the component is destroyed with its object.
    virtual void Destroyed() {}

    SceneObject& Object() const { return *object_; }
    Scene& GetScene() const;
    bool HasObject() const { return object_ != nullptr; }

    bool enabled = true;
    bool IsActiveAndEnabled() const;

    // The registered type name (set by the registry when it makes the component).
    const std::string& TypeName() const { return typeName_; }

    // Runs `action` after `seconds` of scene time, unless the component is destroyed first.
    // Returns an id for StopRoutine.
    int StartRoutine(float seconds, std::function<void()> action);
    void StopRoutine(int id);
    void StopAllRoutines();

private:
    friend class SceneObject;
    friend class ComponentRegistry;
    SceneObject* object_ = nullptr;
    std::string typeName_;
};

}  // namespace rt
