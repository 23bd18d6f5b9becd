// SPDX-License-Identifier: MIT
#include "game/combat/combat_action_turn.h"

#include "game/combat/combat_view.h"
#include "game/rules/combatant.h"

// Hands control to the combat view, one call per action. Each override starts the base action
// first and reaches EndAction whether or not its call was made, so a missing view, or a monster's
// turn in the player variant, does not hold up the chain.
void CombatActionDoTurn::StartAction(CombatActionObject* actionObject) {
    CombatAction::StartAction(actionObject);
    if (CombatView::instance) CombatView::instance->DoTurn();
    EndAction();
}

void CombatActionDoTurnPlayer::StartAction(CombatActionObject* actionObject) {
    CombatAction::StartAction(actionObject);
    Combatant* selected = CombatView::selectedCombatant();
    if (CombatView::instance && selected && selected->isPlayer()) CombatView::instance->DoTurn();
    EndAction();
}

void CombatActionStartCombatant::StartAction(CombatActionObject* actionObject) {
    CombatAction::StartAction(actionObject);
    if (CombatView::instance) CombatView::instance->StartCombatant();
    EndAction();
}

void CombatActionNextCombatant::StartAction(CombatActionObject* actionObject) {
    CombatAction::StartAction(actionObject);
    // Called on the class, so unlike the other steps it needs no view instance.
    CombatView::NextCombatant();
    EndAction();
}
