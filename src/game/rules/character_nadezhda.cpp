// SPDX-License-Identifier: MIT
#include "game/rules/character_nadezhda.h"

#include "game/rules/character_fields.h"
#include "game/rules/spells/spell.h"

// Gives a character one extra spell, which she casts on herself when combat starts, provided the
// spell is set.
void CharacterNadezhda::Describe(rt::FieldSet<CharacterNadezhda>& fields) {
    Character::Describe(fields);
    fields.Add("spellWine", &CharacterNadezhda::spellWine);
}

void CharacterNadezhda::StartCombat() {
    Character::StartCombat();
    if (!spellWine) return;
    spellWine->Cast(this, this, nullptr, true, 0, true);
    // Redraws the effect strip after the cast.
    UpdateCombatant();
}
