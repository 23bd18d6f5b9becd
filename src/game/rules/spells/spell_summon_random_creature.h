// SPDX-License-Identifier: MIT
#pragma once

#include "game/rules/spells/spell.h"

// A summoning that calls a different creature from its directory each time.
class SpellSummonRandomCreature : public Spell {
public:
    rt::SceneObject* CreatureDirectory = nullptr;
    std::string randomCreatureText = "random creature";

    void Started() override;
    bool Cast(Combatant* caster, Combatant* target, Item* item, bool free, int drainAmount,
              bool noSaves) override;
    std::string GetShortDescription(Combatant* combatant, Item* item, bool indented,
                                    bool targetVisible) override;

    // Picks one of the active creatures beneath the directory; keeps the last one when there is none.
    void ChooseCreature();

    static void Describe(rt::FieldSet<SpellSummonRandomCreature>& fields) {
        Spell::Describe(fields);
        fields.Add("CreatureDirectory", &SpellSummonRandomCreature::CreatureDirectory)
            .Add("randomCreatureText", &SpellSummonRandomCreature::randomCreatureText);
    }
};
