// SPDX-License-Identifier: MIT
#include "game/encounters/puzzle/encounter_pressure_plate.h"

#include <algorithm>

#include "game/encounters/puzzle/switchable.h"
#include "game/managers/game_manager.h"
#include "game/views/exploration_view.h"
#include "game/world/map_manager.h"
#include "runtime/core/errors.h"
#include "runtime/scene/scene_object.h"

// Turns trigger contacts into a pressed or released signal for the wired objects. Enter and exit
// keep the list of heavy contacts, ignoring anything without IHeavyObject, and then call Activate,
// which sends the result on. Started must have filled `switchables` before a contact can reach
// them.
void EncounterPressurePlate::Describe(rt::FieldSet<EncounterPressurePlate>& fields) {
    fields.Add("switchableObjects", &EncounterPressurePlate::switchableObjects);
}

// A plate on ground nobody can stand on would never be pressed.
void EncounterPressurePlate::Started() {
    switchables = switchables::CollectForTrigger(switchableObjects, Object().Name());
    if (MapManager::groundTilemapStatic &&
        !MapManager::IsLand(MapManager::GetGridPosition(Object().WorldPosition())))
        throw rt::AuthoringError("No heavy object can reach " + Object().Name());
}

void EncounterPressurePlate::OnTriggerEnter(rt::SceneObject& other) {
    if (!other.GetComponent<IHeavyObject>()) return;
    colliders.push_back(&other);
    Activate();
}

void EncounterPressurePlate::OnTriggerExit(rt::SceneObject& other) {
    if (!other.GetComponent<IHeavyObject>()) return;
    auto found = std::find(colliders.begin(), colliders.end(), &other);
    // Removes a single entry, so an object that entered twice holds the plate until its second
    // exit.
    if (found != colliders.end()) colliders.erase(found);
    Activate();
}

// A passage beside the party may just have opened or closed, so the arrows are offered afresh.
void EncounterPressurePlate::Activate() {
    const bool pressed = Pressed();
    // Sent on every heavy contact, changed or not: a second block arriving sends true again, and
    // the first one leaving still sends true.
    for (ISwitchable* switchable : switchables) switchable->SetSwitchState(pressed);
    if (ExplorationView::instance && GameManager::GetView() == ExplorationView::instance)
        ExplorationView::instance->SetButtons();
}
