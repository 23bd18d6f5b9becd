// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace rt {

class SceneObject;
class Scene;

// The few kinds of component that the renderer and the trigger world look for on every object of the
// scene, every frame: told once, by the component's constructor, so those walks need no casts, and
// counted by each object for its subtree, so they pass over subtrees that hold none.
enum class ComponentKind : uint8_t { Other, Sprite, Text, Tilemap, TriggerArea, TriggerBody, Count };

// A behaviour attached to a scene object. The scene calls the hooks:
// Created when the object is loaded or instantiated, Started when the scene starts (or right after
// creation once the scene runs), Update once per frame while enabled and active in the hierarchy.
class Component {
public:
    Component() = default;
    explicit Component(ComponentKind kind) : kind_(kind) {}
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
    ComponentKind Kind() const { return kind_; }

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
    ComponentKind kind_ = ComponentKind::Other;
};

}  // namespace rt
