// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace rt {
class SceneObject;
}

// Something a lever, a tripwire or a floor plate drives: a floor cell that opens, a pair of gates.
class ISwitchable {
public:
    virtual ~ISwitchable() = default;
    virtual void SetSwitchState(bool active) = 0;
    virtual bool GetSwitchState() = 0;
    virtual void FlipSwitch() = 0;
};

// What weighs enough to hold a floor plate down: the party and the blocks it pushes.
class IHeavyObject {
public:
    virtual ~IHeavyObject() = default;
};

namespace switchables {

// The switchable of every object in order; objects without one are skipped.
std::vector<ISwitchable*> Collect(const std::vector<rt::SceneObject*>& objects);
// As Collect, but a trigger that drives nothing is an authoring slip: it raises "No switchable for "
// followed by the owner's name.
std::vector<ISwitchable*> CollectForTrigger(const std::vector<rt::SceneObject*>& objects,
                                            const std::string& owner);

}  // namespace switchables
