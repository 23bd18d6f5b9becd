// SPDX-License-Identifier: MIT
#include "runtime/scene/scene.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/scene/component.h"
#include "runtime/scene/component_registry.h"
#include "runtime/triggers/trigger_world.h"

namespace rt {

// Runs the life of the object tree: activation, the frame step, copying and delayed destruction.
// Tick updates components, advances routines, steps the triggers and last removes the objects that
// Destroy has merely queued, so those stay valid until FlushDestroyed. Instantiate builds a whole
// copy before handing it to Activate, which calls Started only once the scene has started.
Scene::Scene(SceneServices services)
    : services_(services),
      root_(std::make_unique<SceneObject>(*this, "")),
      triggers_(std::make_unique<TriggerWorld>(*this)) {}

Scene::~Scene() {
    // Components may cancel routines while they are destroyed, so routines outlive the objects.
    root_.reset();
}

namespace {
std::vector<Component*> ComponentsBeneath(SceneObject& object) {
    return object.GetComponentsInChildren<Component>(true);
}
}  // namespace

void Scene::Activate(SceneObject& object) {
    auto components = ComponentsBeneath(object);
    // All Created hooks run before the first Started, so a Started hook can count on its siblings
    // having been created.
    for (Component* c : components) c->Created();
    if (started_)
        for (Component* c : components) c->Started();
}

void Scene::Start() {
    if (started_) return;
    // Set before the hooks run, so that an object instantiated by one of them gets its Started
    // from Activate. The list below is gathered before the first hook, so it does not get a second
    // one.
    started_ = true;
    for (Component* c : ComponentsBeneath(*root_)) c->Started();
}

void Scene::Tick(float deltaSeconds) {
    // Gathered up front because an Update may add objects while the loop runs; their components
    // wait for the next frame.
    std::vector<Component*> live;
    root_->Visit([&](const SceneObject& o) {
        if (!o.ActiveSelf()) return false;
        for (auto& c : o.Components())
            if (c->enabled) live.push_back(c.get());
        return true;
    });
    // Checked again because an earlier Update in this frame may have disabled, deactivated or
    // destroyed this one.
    for (Component* c : live)
        if (c->IsActiveAndEnabled() && !c->Object().IsDestroyPending()) c->Update(deltaSeconds);
    routines_.Advance(deltaSeconds);
    triggers_->Step();
    FlushDestroyed();
}

SceneObject& Scene::Instantiate(const SceneObject& source, SceneObject& parent) {
    if (!services_.registry) throw std::logic_error("instantiating needs a component registry");
    CopyContext context;
    std::vector<std::pair<const Component*, Component*>> pairs;
    // First the objects and empty components, so references inside the copy can be redirected.
    std::function<void(const SceneObject&, SceneObject&)> copyTree = [&](const SceneObject& from,
                                                                        SceneObject& to) {
        context.objects[&from] = &to;
        to.SetActive(from.ActiveSelf());
        to.localPosition = from.localPosition;
        to.localScale = from.localScale;
        to.quarterTurns = from.quarterTurns;
        for (auto& c : from.Components()) {
            Component& made = to.Attach(services_.registry->Clone(*c, context));
            pairs.emplace_back(c.get(), &made);
        }
        for (auto& child : from.Children()) copyTree(*child, to.AddChild(child->Name()));
    };
    SceneObject& copy = parent.AddChild(source.Name());
    copyTree(source, copy);
    // Needs the complete maps: a field on the copy's root that refers to a child must find that
    // child's copy.
    for (auto& [from, to] : pairs) services_.registry->CopyFields(*from, *to, context);
    // Comes last so that the Created hooks see the copied field values.
    Activate(copy);
    return copy;
}

void Scene::Destroy(SceneObject& object) {
    // A second call for the same object is ignored, so it is queued once; the root is never
    // queued.
    if (object.destroyPending_ || &object == root_.get()) return;
    object.destroyPending_ = true;
    destroyQueue_.push_back(&object);
}

void Scene::FlushDestroyed() {
    if (destroyQueue_.empty()) return;
    // Whatever touched an object about to go hears it leave while it still exists.
    triggers_->Step();
    // A Destroy made during the loop goes into the emptied queue and waits for the next flush,
    // leaving this iteration undisturbed.
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (SceneObject* object : queue) {
        // An ancestor destroyed earlier in this loop took this one with it.
        bool alive = false;
        // Compares addresses without touching the object, which may already be gone. With a parent
        // and then its child queued, detaching the parent makes the search for the child fail, and
        // it is skipped.
        root_->Visit([&](const SceneObject& o) {
            if (&o == object) alive = true;
            return !alive;
        });
        if (!alive || !object->Parent()) continue;
        // Stopped first, so that no pending action outlives the component that owns it.
        for (Component* c : ComponentsBeneath(*object)) routines_.StopAllOf(c);
        object->Parent()->DetachChild(*object);
    }
}

}  // namespace rt
