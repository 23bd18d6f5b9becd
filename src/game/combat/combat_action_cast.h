// SPDX-License-Identifier: MIT
#pragma once

#include "game/combat/combat_action_result.h"
#include "runtime/core/math.h"

class Combatant;
class Item;
class Spell;

// One spell's effect on one combatant, or a summoning onto a square, and the pause to show it. The
// cost was settled when the spell was committed, so the spell is cast free here.
class CombatActionCast : public CombatActionResult {
public:
    Combatant* caster = nullptr;
    Combatant* target = nullptr;  // none for a summoning, which makes its own
    rt::Vec3 targetPosition;      // where a summoned creature appears or a teleported one goes
    Item* item = nullptr;
    Spell* spell = nullptr;
    int damage = 0;  // handed to the spell as what a hit already drained

    CombatActionCast(Spell* spell, Combatant* caster, Combatant* target, Item* item);
    CombatActionCast(Spell* spell, Combatant* caster, Combatant* target, rt::Vec3 targetPosition, Item* item,
                     int damage);
    CombatActionCast(Spell* spell, Combatant* caster, rt::Vec3 targetPosition, Item* item);

    void StartAction(CombatActionObject* actionObject) override;

    // The strength of a summoned creature: the item's bonus, or half the caster's awareness bonus
    // rounded up, and more for a beastmaster.
    static int SummonBonus(Combatant* caster, const Item* item);

private:
    bool Summon();
    bool Teleport();
    void ShowResult(bool ok);
    void ShowStatus(bool ok);
};
