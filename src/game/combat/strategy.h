// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "runtime/core/math.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Combatant;
class Spell;

// What one step of a monster's turn comes to, before anything is carried out.
struct StrategyStep {
    enum class Kind {
        None,    // nothing worth doing: the turn ends
        Attack,  // at `aim`; `target` is whom it is meant for, when one stands there
        Move,    // one cell, towards `target`
        Cast,    // `spell` on `target` (none for summons and areas), aimed at `aim`
        Reroll,  // a pointless berserk spell was drawn: roll again
        GiveUp,  // rolled again too often: the rest of the turn is dropped
    };
    Kind kind = Kind::None;
    rt::Vec3 aim{};
    Combatant* target = nullptr;
    Spell* spell = nullptr;
};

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
    // The weighted choice of DoTurn and its aim; it draws from the random source and changes nothing.
    StrategyStep ChooseStep(Combatant* combatant);

    template <class T>
    static void Describe(rt::FieldSet<T>& fields) {
        fields.Add("defaultStrategy", &Strategy::defaultStrategy);
    }

protected:
    // One cell over, by whole scene units.
    static void Step(Combatant* combatant, int dx, int dy);

private:
    void TakeStep(Combatant* combatant, Combatant* target);
};
