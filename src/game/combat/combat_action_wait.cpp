// SPDX-License-Identifier: MIT
#include "game/combat/combat_action_wait.h"

#include "game/managers/data_manager.h"

// Keeps the action open for a given time, counted from StartAction in frame time; even a wait of
// zero ends only at the first Tick after the start.
CombatActionWait::CombatActionWait(float time, bool hideIcons) : waitTime(time), hideIcons(hideIcons) {}

void CombatActionWait::StartAction(CombatActionObject* actionObject) {
    CombatAction::StartAction(actionObject);
    start = true;
}

void CombatActionWait::Tick(float deltaSeconds) {
    if (!start) return;
    waitTime -= deltaSeconds;
    if (waitTime > 0) return;
    DataManager::HideIcons();
    EndAction();
}
