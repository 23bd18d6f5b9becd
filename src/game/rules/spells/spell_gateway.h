// SPDX-License-Identifier: MIT
#pragma once

#include "game/rules/spells/spell.h"

// Carries the party home to its respawn point, for a third of its gold.
class SpellGateway : public Spell {
public:
    std::string effectText = "Gateway";

    bool IsFriendly() override { return true; }
    bool CanBeCast(bool, bool, bool, bool, bool combat, bool, Item*) override { return !combat; }
    bool Cast(Combatant* caster, Combatant* target, Item* item, bool free, int drainAmount,
              bool noSaves) override;
    std::string GetShortDescription(Combatant* combatant, Item* item, bool indented,
                                    bool targetVisible) override;

    static void Describe(rt::FieldSet<SpellGateway>& fields) {
        Spell::Describe(fields);
        fields.Add("effectText", &SpellGateway::effectText);
    }
};
