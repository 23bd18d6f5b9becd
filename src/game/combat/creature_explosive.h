// SPDX-License-Identifier: MIT
#pragma once

#include "game/combat/creature.h"

// A creature that blows up when killed, or of its own accord at the end of a turn, hurting everyone
// next to it with the blast and its spell.
class CreatureExplosive : public Creature {
public:
    Spell* explodeSpell = nullptr;  // cast on everyone next to it; its picture flashes over the blast
    int minExplodeDamage = 0;
    int maxExplodeDamage = 0;  // 0 or less: the blast itself deals no damage
    int chanceAtDeath = 100;   // percent
    int chanceAtEndOfTurn = 0;

    int Wound(int damage) override;
    // The ageing of its effects comes only with the turn in which it blows up.
    void EndTurn() override;

    // Queues the blast right behind the running step, so that it plays before anything else waiting.
    void Explode();

    static void Describe(rt::FieldSet<CreatureExplosive>& fields);
};
