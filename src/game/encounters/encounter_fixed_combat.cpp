// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_fixed_combat.h"

#include "game/combat/combat_view.h"
#include "game/rules/combatant.h"
#include "game/rules/spells/spell.h"

void EncounterFixedCombat::Describe(rt::FieldSet<EncounterFixedCombat>& fields) {
    FixedFight::Describe(fields);
    fields.Add("text", &EncounterFixedCombat::text)
        .Add("spellsAtStartOnEnemies", &EncounterFixedCombat::spellsAtStartOnEnemies)
        .Add("defaultState", &EncounterFixedCombat::defaultState);
}

// The spells always take hold: no caster pays for them and no monster saves against them.
void EncounterFixedCombat::Engaged() {
    if (spellsAtStartOnEnemies.empty()) return;
    for (Combatant* monster : CombatView::combatants) {
        if (!monster || monster->isPlayer()) continue;
        for (Spell* spell : spellsAtStartOnEnemies) {
            if (spell && (spell->type == SpellType::Enhance || spell->type == SpellType::Afflict))
                spell->Cast(nullptr, monster, nullptr, false, 0, true);
            monster->UpdateCombatant();
        }
    }
}
