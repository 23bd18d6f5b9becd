// SPDX-License-Identifier: MIT
#pragma once

#include "game/combat/combat_action.h"

// The turn-flow steps: each does its one thing inside its start and ends there, so a chain of them
// (next combatant, start of turn, first decision) runs within one frame.

// Lets the combatant whose turn it is take, or go on with, its turn.
class CombatActionDoTurn : public CombatAction {
public:
    void StartAction(CombatActionObject* actionObject) override;
};

// The same, but only for a combatant on the party's side.
class CombatActionDoTurnPlayer : public CombatAction {
public:
    void StartAction(CombatActionObject* actionObject) override;
};

class CombatActionStartCombatant : public CombatAction {
public:
    void StartAction(CombatActionObject* actionObject) override;
};

class CombatActionNextCombatant : public CombatAction {
public:
    void StartAction(CombatActionObject* actionObject) override;
};
