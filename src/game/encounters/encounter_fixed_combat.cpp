// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_fixed_combat.h"

#include "game/combat/combat_view.h"
#include "game/encounters/encounter_fixed_combat_fields.h"
#include "game/rules/combatant.h"
#include "game/rules/spells/spell.h"

template void EncounterFixedCombat::Describe(rt::FieldSet<EncounterFixedCombat>& fields);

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
