// SPDX-License-Identifier: MIT
#include "game/rules/spells/spell_gateway.h"

#include "game/audio/audio_manager.h"
#include "game/rules/spells/spell_texts.h"
#include "game/world/party.h"

// Takes a third of the party's gold and respawns the party, after the usual spell cost is paid.
bool SpellGateway::Cast(Combatant* caster, Combatant*, Item* item, bool free, int, bool) {
    if (!caster || !PayCost(caster, item, free, spellPoints)) return false;
    AudioManager::PlaySound(AudioManager::soundAfflict);
    if (Party* party = Party::instance) {
        // Integer division rounds the fee down: 100 gold loses 33, and 2 gold loses nothing.
        party->gold -= party->gold / 3;
        party->Respawn(false);
    }
    return true;
}

std::string SpellGateway::GetShortDescription(Combatant*, Item*, bool indented, bool) {
    return SpellTexts::Line(indented, effectText) + SpellTexts::FastLine(*this, indented);
}
