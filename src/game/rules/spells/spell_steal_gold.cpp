// SPDX-License-Identifier: MIT
#include "game/rules/spells/spell_steal_gold.h"

#include <algorithm>

#include "game/audio/audio_manager.h"
#include "game/combat/creature.h"
#include "game/rules/spells/spell_texts.h"
#include "game/world/party.h"
#include "runtime/core/random.h"

// Pays the cost, then moves the party's gold up or down depending on which side the caster is on.
// A creature's bonus shifts both ends of the roll; other casters add nothing. Between members of
// one side no gold changes hands, yet the cast still succeeds.
bool SpellStealGold::Cast(Combatant* caster, Combatant* target, Item* item, bool free, int, bool) {
    if (!caster || !PayCost(caster, item, free, spellPoints)) return false;
    if (!target) return false;
    const auto* creature = dynamic_cast<const Creature*>(caster);
    const int extra = creature ? creature->bonus : 0;
    Party* party = Party::instance;
    if (party && caster->isPlayer() != target->isPlayer()) {
        const int amount = rt::Random::Range(minAmount + extra, maxAmount + extra + 1);
        // A thief can take no more than the purse holds: a roll of 50 against 30 gold takes 30 and
        // leaves zero.
        if (caster->isPlayer())
            party->gold += amount;
        else
            party->gold -= std::min(amount, party->gold);
    }
    AudioManager::PlaySound(AudioManager::soundAfflict);
    return true;
}

std::string SpellStealGold::GetShortDescription(Combatant*, Item*, bool indented, bool) {
    return SpellTexts::Line(
               indented, effectText + " " + std::to_string(minAmount) + " - " + std::to_string(maxAmount)) +
           SpellTexts::FastLine(*this, indented);
}
