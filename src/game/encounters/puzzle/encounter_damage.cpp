// SPDX-License-Identifier: MIT
#include "game/encounters/puzzle/encounter_damage.h"

#include "game/audio/audio_manager.h"
#include "game/encounters/puzzle/puzzle_effects.h"
#include "game/rules/rules_ranges.h"
#include "game/world/party.h"

void EncounterDamage::Describe(rt::FieldSet<EncounterDamage>& fields) {
    fields.Add("damage", &EncounterDamage::damage, rules_range::kDamage);
}

// Closed first, so that the defeat screen, if it comes, returns straight to exploration.
void EncounterDamage::Show() {
    Close();
    puzzle_effects::WoundParty(damage);
    if (Party::instance && Party::instance->IsDead()) {
        AudioManager::PlaySound(AudioManager::soundDeath);
        puzzle_effects::ShowDefeat();
    } else {
        AudioManager::PlaySound(AudioManager::soundHit);
    }
}
