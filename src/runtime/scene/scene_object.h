// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/math.h"
#include "runtime/scene/transform.h"

namespace rt {

class Component;
class Scene;
enum class ComponentKind : uint8_t;

// A node of the scene: a name, an active flag, a local transform, components and ordered children.
class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Scene& GetScene() const { return *scene_; }

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    SceneObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    SceneObject& AddChild(std::string name);
    // Moves this object under a new parent, keeping its local transform.
    void SetParent(SceneObject& parent);
    // The object at a slash-separated path: absolute from the scene root when it starts with '/',
    // otherwise relative to this object; ".." steps up. Null when nothing is there.
    SceneObject* Find(std::string_view path);
    std::string Path() const;

    Vec3 localPosition{};
    Vec3 localScale{1, 1, 1};
    int quarterTurns = 0;  // rotation about z in steps of 90 degrees, counter-clockwise

    Transform2D LocalTransform() const { return Transform2D::Local(localPosition, localScale, quarterTurns); }
    Transform2D WorldTransform() const;
    Vec3 WorldPosition() const { return WorldTransform().Origin(); }
    void SetWorldPosition(const Vec3& position);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Components of a kind on this object and beneath it, enabled or not, active or not.
    uint32_t CountBelow(ComponentKind kind) const { return kindsBelow_[static_cast<size_t>(kind)]; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // Components of a type on this object and beneath it, inactive ones included, in scene order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = true) const {
        std::vector<T*> found;
        Visit([&](const SceneObject& o) {
            if (!includeInactive && !o.ActiveInHierarchy()) return false;
            for (auto& c : o.components_)
                if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
            return true;
        });
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = true) const {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    // Depth-first walk in scene order; returning false from the visitor skips that object's children.
    template <class F>
    void Visit(F&& visitor) const {
        if (!visitor(*this)) return;
        for (auto& child : children_) child->Visit(visitor);
    }

    bool IsDestroyPending() const { return destroyPending_; }

private:
    friend class Scene;
    std::unique_ptr<SceneObject> DetachChild(SceneObject& child);
    using KindCounts = std::array<uint32_t, 6>;
    // Adds (or, with sign -1, takes away) a subtree's counts on this object and all above it.
    void AddCounts(const KindCounts& counts, int sign);

    Scene* scene_;
    std::string name_;
    bool active_ = true;
    bool destroyPending_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    KindCounts kindsBelow_{};
};

}  // namespace rt
