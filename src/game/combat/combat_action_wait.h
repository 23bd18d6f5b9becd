// SPDX-License-Identifier: MIT
#pragma once

#include "game/combat/combat_action.h"

// A pause that lets the player read the last result; the hit and miss icons go when it is over.
class CombatActionWait : public CombatAction {
public:
    float waitTime = 999;
    bool hideIcons = false;  // callers still say whether they meant it; the icons go either way
    bool start = false;

    CombatActionWait(float time, bool hideIcons);

    void StartAction(CombatActionObject* actionObject) override;
    void Tick(float deltaSeconds) override;
};
