// SPDX-License-Identifier: MIT
#pragma once

#include "game/rules/spells/spell.h"

// Conjures gold into the party's purse; stronger casters and better items conjure more.
class SpellDropGold : public Spell {
public:
    std::string effectText = "Drop Gold";

    bool IsFriendly() override { return true; }
    bool CanBeCast(bool, bool, bool, bool, bool, bool, Item*) override { return true; }
    bool Cast(Combatant* caster, Combatant* target, Item* item, bool free, int drainAmount,
              bool noSaves) override;
    std::string GetShortDescription(Combatant* combatant, Item* item, bool indented,
                                    bool targetVisible) override;

    static void Describe(rt::FieldSet<SpellDropGold>& fields) {
        Spell::Describe(fields);
        fields.Add("effectText", &SpellDropGold::effectText);
    }
};
