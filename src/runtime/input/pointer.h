// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/core/math.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

namespace rt {

class Scene;
class SceneObject;

// A rectangle that catches the pointer, centred on its object (size in scene units before scaling).
class PointerArea : public Component {
public:
    Vec2 size{1, 1};
    Vec2 offset{};
    int order = 0;  // the higher order wins where areas overlap; ties go to the later object

    bool Contains(const Vec2& world) const;
    static void Describe(FieldSet<PointerArea>& fields);
};

// Implemented by components that react to the pointer on their object's PointerArea.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown() {}
    // Sent to the object where the press began, wherever the pointer is now.
    virtual void OnPointerUp(bool overObject) { (void)overObject; }
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
};

// Turns pointer positions (in scene units) into press, release, enter and leave notifications.
class PointerRouter {
public:
    void Move(Scene& scene, const Vec2& world);
    void Press(Scene& scene, const Vec2& world);
    void Release(Scene& scene, const Vec2& world);
    // The pointer left the window: whatever it hovered is left.
    void Leave(Scene& scene);

    static SceneObject* HitTest(Scene& scene, const Vec2& world);

private:
    void Hover(Scene& scene, SceneObject* target);
    SceneObject* hovered_ = nullptr;
    SceneObject* pressed_ = nullptr;
};

}  // namespace rt
