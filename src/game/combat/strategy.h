// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Combatant;
class Spell;

// The monster AI: each step of a monster's turn is one weighted choice between attacking, walking
// towards the party and casting one of its spells, carried out through the same acts a player uses.
class Strategy : public rt::Component {
public:
    static constexpr int BERSERKCYCLESMAX = 100;

    bool defaultStrategy = false;  // this one is the combat view's AI from the start
    int berserkCycles = 0;         // rerolls of a pointless berserk spell, across turns and monsters

    void Created() override;

    // One step; true when it acted (the next step is queued), false when there was nothing to do.
    virtual bool DoTurn(Combatant* combatant);
    // One cell towards the target, never onto an occupied or blocked cell.
    virtual void MoveTowards(Combatant* combatant, Combatant* target);
    std::vector<Spell*> GetCastableSpells(Combatant* combatant);

    static void Describe(rt::FieldSet<Strategy>& fields);
};
