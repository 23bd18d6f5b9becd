// SPDX-License-Identifier: MIT
#include "runtime/scene/scene_object.h"

#include <algorithm>

#include "runtime/scene/component.h"
#include "runtime/scene/scene.h"

namespace rt {

// Keeps the scene tree, in which an object owns its children and components and points back at its
// parent. AddChild, DetachChild and SetParent change the links, and Attach adds components;
// kindsBelow_ has to follow each change, so AddCounts carries the difference up to the root and
// CountBelow needs no walk. Find and Path translate between objects and slash-separated paths,
// while the world transform is composed along the parent chain.
SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children go first, so a component never outlives the objects beneath it.
    children_.clear();
    // The components themselves are freed only after this body ends, so all of this object's
    // components still exist while each gets its Destroyed call.
    for (auto& c : components_) c->Destroyed();
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void SceneObject::SetActive(bool active) { active_ = active; }

// A new child has no components, so its counts are zero and nothing needs adding further up.
SceneObject& SceneObject::AddChild(std::string name) {
    auto child = std::make_unique<SceneObject>(*scene_, std::move(name));
    child->parent_ = this;
    children_.push_back(std::move(child));
    return *children_.back();
}

std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    auto owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    // Runs on the old parent and its ancestors only; the detached subtree keeps its own counts,
    // which SetParent then adds to the new chain. Moving a subtree with 2 of a kind takes an
    // ancestor's 5 down to 3.
    AddCounts(owned->kindsBelow_, -1);
    return owned;
}

void SceneObject::AddCounts(const KindCounts& counts, int sign) {
    static_assert(std::tuple_size_v<KindCounts> == static_cast<size_t>(ComponentKind::Count));
    for (SceneObject* o = this; o; o = o->parent_)
        for (size_t k = 0; k < counts.size(); ++k) {
            // The counters are unsigned, so the sign picks between adding and subtracting instead
            // of being multiplied in.
            if (sign > 0)
                o->kindsBelow_[k] += counts[k];
            else
                o->kindsBelow_[k] -= counts[k];
        }
}

void SceneObject::SetParent(SceneObject& parent) {
    // The root has no parent that could hand over its ownership, so it stays where it is.
    if (parent_ == &parent || !parent_) return;
    for (const SceneObject* p = &parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    auto owned = parent_->DetachChild(*this);
    owned->parent_ = &parent;
    parent.AddCounts(owned->kindsBelow_, 1);
    parent.children_.push_back(std::move(owned));
}

// Empty parts and "." are skipped, so "/A//B" equals "/A/B". Stepping above the root gives null
// and ends the loop, and among siblings of the same name the first one wins.
SceneObject* SceneObject::Find(std::string_view path) {
    SceneObject* node = this;
    if (!path.empty() && path.front() == '/') {
        while (node->parent_) node = node->parent_;
        path.remove_prefix(1);
    }
    while (!path.empty() && node) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            node = node->parent_;
            continue;
        }
        SceneObject* next = nullptr;
        for (auto& child : node->children_)
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        node = next;
    }
    return node;
}

// A loop, not a recursion, so that it holds for any tree, also one built in code rather than loaded.
std::string SceneObject::Path() const {
    // Collected from this object upwards and joined in reverse. The root is left out, so its own
    // path is empty, which matches Find starting just beneath it.
    std::vector<const SceneObject*> chain;
    size_t length = 0;
    for (const SceneObject* o = this; o->parent_; o = o->parent_) {
        chain.push_back(o);
        length += o->name_.size() + 1;
    }
    std::string path;
    path.reserve(length);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) path.append("/").append((*it)->name_);
    return path;
}

// Recursive, as the scene loader keeps trees shallow.
Transform2D SceneObject::WorldTransform() const {
    return parent_ ? parent_->WorldTransform().Then(LocalTransform()) : LocalTransform();
}

void SceneObject::SetWorldPosition(const Vec3& position) {
    if (!parent_) {
        localPosition = position;
        return;
    }
    const Transform2D p = parent_->WorldTransform();
    const float det = p.a * p.d - p.b * p.c;
    // A zero scale on x or y somewhere above flattens the map, so no inverse exists; the local
    // position is left as it was.
    if (det == 0) return;
    const float dx = position.x - p.tx, dy = position.y - p.ty;
    // Applies the inverse of the parent's 2x2 part. With a parent at (10, 0), turned once at scale
    // 1, a target of (10, 5) gives dx 0, dy 5, det 1 and so the local position (5, 0).
    localPosition.x = (p.d * dx - p.c * dy) / det;
    localPosition.y = (-p.b * dx + p.a * dy) / det;
    localPosition.z = position.z - p.tz;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    KindCounts one{};
    if (component->Kind() != ComponentKind::Other) one[static_cast<size_t>(component->Kind())] = 1;
    AddCounts(one, 1);
    components_.push_back(std::move(component));
    return *components_.back();
}

}  // namespace rt
