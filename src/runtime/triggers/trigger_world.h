// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace rt {

class Scene;
class SceneObject;

// Finds which objects' trigger areas overlap and tells both objects when a contact begins or ends.
//
// A contact is a pair of objects, at least one with a TriggerBody, whose enabled TriggerAreas overlap;
// objects that are hidden, disabled or about to be destroyed have no areas. Each Step compares the
// contacts now with those of the last step: every contact that ended is reported first, then every
// new one, each list in scene order. A report calls OnTriggerExit / OnTriggerEnter on every enabled
// TriggerHandler of the moving object, then of the other one (an object just hidden still hears its
// exits). The scene steps after each frame's updates and routines and again before it destroys
// objects; game code steps right after a move so that entering happens with the move.
class TriggerWorld {
public:
    explicit TriggerWorld(Scene& scene) : scene_(scene) {}

    // A handler that steps again while reports are being delivered has its reports queued behind
    // the ones already due, so every object hears its contacts in the order they changed.
    void Step();
    // Forgets the object's contacts without reporting them (the object itself is going away).
    void Forget(const SceneObject& object);

    bool AreTouching(const SceneObject& a, const SceneObject& b) const;
    size_t ContactCount() const { return contacts_.size(); }

private:
    struct Contact {
        SceneObject* body;
        SceneObject* other;
        // The same two objects, whichever leads: a pair of bodies may swap places in scene order.
        friend bool operator==(const Contact& l, const Contact& r) {
            return (l.body == r.body && l.other == r.other) || (l.body == r.other && l.other == r.body);
        }
    };
    struct Report {
        Contact contact;
        bool enter;
    };

    std::vector<Contact> FindContacts() const;
    void Deliver();

    Scene& scene_;
    std::vector<Contact> contacts_;
    std::deque<Report> reports_;
    bool delivering_ = false;
};

}  // namespace rt
