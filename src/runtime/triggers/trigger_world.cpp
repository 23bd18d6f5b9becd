// SPDX-License-Identifier: MIT
#include "runtime/triggers/trigger_world.h"

#include <algorithm>

#include "runtime/scene/scene.h"
#include "runtime/triggers/trigger_area.h"
#include "runtime/triggers/trigger_handler.h"

namespace rt {

namespace {
// An object's enabled areas, as a range of one list of boxes shared by every shape of the step.
struct Shape {
    SceneObject* object;
    bool body;
    size_t first, last;
};

struct Shapes {
    std::vector<Shape> shapes;
    std::vector<TriggerBox> boxes;

    bool Overlap(const Shape& a, const Shape& b) const {
        for (size_t i = a.first; i < a.last; ++i)
            for (size_t j = b.first; j < b.last; ++j)
                if (boxes[i].Overlaps(boxes[j])) return true;
        return false;
    }
};

// Scene order, skipping hidden subtrees, subtrees without areas and objects on their way out. The world
// transform is carried down the walk, since a map holds hundreds of areas whose parents are shared.
void CollectShapes(SceneObject& object, const Transform2D& parentWorld, Shapes& found) {
    if (!object.ActiveSelf() || object.IsDestroyPending() ||
        object.CountBelow(ComponentKind::TriggerArea) == 0)
        return;
    const Transform2D world = parentWorld.Then(object.LocalTransform());
    Shape shape{&object, false, found.boxes.size(), found.boxes.size()};
    for (auto& c : object.Components()) {
        if (!c->enabled) continue;
        if (c->Kind() == ComponentKind::TriggerArea)
            found.boxes.push_back(static_cast<const TriggerArea*>(c.get())->BoxIn(world));
        else if (c->Kind() == ComponentKind::TriggerBody)
            shape.body = true;
    }
    shape.last = found.boxes.size();
    if (shape.last > shape.first) found.shapes.push_back(shape);
    for (auto& child : object.Children()) CollectShapes(*child, world, found);
}

void Notify(SceneObject& target, SceneObject& other, bool enter) {
    // Gathered first: a handler may add components to its object while it is told.
    std::vector<TriggerHandler*> handlers;
    for (auto& c : target.Components())
        if (auto* handler = dynamic_cast<TriggerHandler*>(c.get()); handler && c->enabled)
            handlers.push_back(handler);
    for (TriggerHandler* handler : handlers)
        enter ? handler->OnTriggerEnter(other) : handler->OnTriggerExit(other);
}

template <class T>
bool Holds(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
}  // namespace

std::vector<TriggerWorld::Contact> TriggerWorld::FindContacts() const {
    Shapes all;
    CollectShapes(scene_.Root(), Transform2D{}, all);
    const std::vector<Shape>& shapes = all.shapes;
    std::vector<Contact> found;
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (!shapes[i].body) continue;
        for (size_t j = 0; j < shapes.size(); ++j) {
            // Two bodies meet once, as the pair led by the earlier of them.
            if (j == i || (shapes[j].body && j < i)) continue;
            if (all.Overlap(shapes[i], shapes[j])) found.push_back({shapes[i].object, shapes[j].object});
        }
    }
    return found;
}

void TriggerWorld::Step() {
    std::vector<Contact> now = FindContacts();
    for (const Contact& c : contacts_)
        if (!Holds(now, c)) reports_.push_back({c, false});
    for (const Contact& c : now)
        if (!Holds(contacts_, c)) reports_.push_back({c, true});
    contacts_ = std::move(now);
    if (!delivering_) Deliver();
}

void TriggerWorld::Deliver() {
    // Cleared however delivery ends, so a handler that throws does not silence the world for good.
    struct Delivering {
        bool& flag;
        explicit Delivering(bool& f) : flag(f) { flag = true; }
        ~Delivering() { flag = false; }
    } delivering(delivering_);
    while (!reports_.empty()) {
        const Report report = reports_.front();
        reports_.pop_front();
        Notify(*report.contact.body, *report.contact.other, report.enter);
        Notify(*report.contact.other, *report.contact.body, report.enter);
    }
}

void TriggerWorld::Forget(const SceneObject& object) {
    auto involves = [&object](const Contact& c) { return c.body == &object || c.other == &object; };
    std::erase_if(contacts_, involves);
    std::erase_if(reports_, [&](const Report& r) { return involves(r.contact); });
}

bool TriggerWorld::AreTouching(const SceneObject& a, const SceneObject& b) const {
    return Holds(contacts_, Contact{const_cast<SceneObject*>(&a), const_cast<SceneObject*>(&b)});
}

}  // namespace rt
