// SPDX-License-Identifier: MIT
#include "game/combat/combat_action.h"

#include <algorithm>

#include "game/combat/combat_view.h"
#include "game/console/quorvik_engine.h"

// Carries a step from start to end between the action and its carrier. The carrier's StartAction
// hands itself to the action, Update passes on the frame time, and the action's EndAction goes
// back to the carrier, which leaves the queue. An override must call this base version before it
// ends, because EndAction finds the carrier through the pointer stored here.
void CombatAction::StartAction(CombatActionObject* actionObject) {
    QuorvikEngine::SetButtons(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr);
    combatActionObject = actionObject;
}

void CombatAction::Tick(float) {}

void CombatAction::EndAction() {
    if (nextAction) nextAction->StartAction();
    if (combatActionObject) combatActionObject->EndAction();
}

void CombatActionObject::Describe(rt::FieldSet<CombatActionObject>& fields) {
    fields.Add("nextAction", &CombatActionObject::nextAction).Add("running", &CombatActionObject::running);
}

void CombatActionObject::Update(float deltaSeconds) {
    // Does not look at running, so a timed action must ignore ticks that come before its start.
    if (action) action->Tick(deltaSeconds);
}

void CombatActionObject::Destroyed() {
    // Overwrites the entry in place, so the other steps keep their positions.
    std::replace(CombatView::actionQueue.begin(), CombatView::actionQueue.end(), this,
                 static_cast<CombatActionObject*>(nullptr));
}

void CombatActionObject::StartAction() {
    running = true;
    if (action) action->StartAction(this);
}

void CombatActionObject::EndAction() {
    running = false;
    CombatView::RemoveAction(this);
}
