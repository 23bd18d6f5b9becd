// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"
#include "runtime/triggers/trigger_handler.h"

class ISwitchable;

// A floor plate: held down while anything heavy (the party, a pushed block) stands on it, and the
// things wired to it follow. It keeps no state: after a load, whatever stands on it presses it again.
class EncounterPressurePlate : public rt::Component, public rt::TriggerHandler {
public:
    std::vector<rt::SceneObject*> colliders;  // one entry per heavy object's contact
    std::vector<rt::SceneObject*> switchableObjects;
    std::vector<ISwitchable*> switchables;

    void Started() override;

    void OnTriggerEnter(rt::SceneObject& other) override;
    void OnTriggerExit(rt::SceneObject& other) override;
    void Activate();
    bool Pressed() const { return !colliders.empty(); }

    static void Describe(rt::FieldSet<EncounterPressurePlate>& fields);
};
