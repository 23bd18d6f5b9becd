// SPDX-License-Identifier: MIT
#pragma once

#include "game/combat/combat_action_result.h"

class Combatant;

// One attack roll of one combatant on another, its damage or its miss, and the pause to show it.
class CombatActionAttack : public CombatActionResult {
public:
    Combatant* attacker = nullptr;
    Combatant* target = nullptr;
    bool supressHitSpell = false;  // a blast does not carry the on-hit spell

    CombatActionAttack(Combatant* attacker, Combatant* target, bool supressHitSpell);

    void StartAction(CombatActionObject* actionObject) override;

    // A d20 plus the hit modifier must beat the armour class, which grows by a third of the distance
    // for a target that is not next to the attacker; a 1 always misses.
    static bool Hits(int roll, Combatant* attacker, Combatant* target);

private:
    void Hit();
    void Miss();
    void QueueHitSpell();
};
