// SPDX-License-Identifier: MIT
#pragma once

#include "game/rules/spells/spell.h"

// Takes gold from the other side: monsters rob the party, adventurers rob monsters.
class SpellStealGold : public Spell {
public:
    // Printed before the gold range in the short description; scene data can replace it through
    // Describe.
    std::string effectText = "Steal Gold";

    bool IsFriendly() override { return false; }
    bool CanBeCast(bool isEnemyAvailable, bool isEnemyTouch, bool, bool, bool combat, bool, Item*) override {
        // Never offered outside combat. Within it, the spell's target setting decides whether an
        // adjacent enemy is needed or one anywhere on the field will do.
        return combat && OffensiveTargetAvailable(isEnemyAvailable, isEnemyTouch);
    }
    bool Cast(Combatant* caster, Combatant* target, Item* item, bool free, int drainAmount,
              bool noSaves) override;
    std::string GetShortDescription(Combatant* combatant, Item* item, bool indented,
                                    bool targetVisible) override;

    static void Describe(rt::FieldSet<SpellStealGold>& fields) {
        Spell::Describe(fields);
        fields.Add("effectText", &SpellStealGold::effectText);
    }
};
