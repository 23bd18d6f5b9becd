// SPDX-License-Identifier: MIT
#include "game/rules/spells/spell_drop_gold.h"

#include <algorithm>

#include "game/audio/audio_manager.h"
#include "game/combat/creature.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/rules/spells/spell_texts.h"
#include "game/world/party.h"
#include "runtime/core/random.h"

namespace {
// Adds rolled gold to the party's purse once the cost is paid. The bonus comes from the item if
// there is one, otherwise from the character's levels above the spell or the creature's own bonus,
// and it shifts both ends of the roll.
int GoldBonus(const Spell& spell, Combatant* caster, const Item* item) {
    int bonus = 0;
    if (item)
        bonus = item->bonus;
    else if (auto* character = dynamic_cast<Character*>(caster))
        bonus = character->level() - spell.level;
    else if (auto* creature = dynamic_cast<Creature*>(caster))
        bonus = creature->bonus;
    // A negative bonus counts as zero, so a weak caster or poor item never lowers the authored
    // amounts.
    return std::max(bonus, 0);
}
}  // namespace

bool SpellDropGold::Cast(Combatant* caster, Combatant*, Item* item, bool free, int, bool) {
    if (!caster || !PayCost(caster, item, free, spellPoints)) return false;
    const int bonus = GoldBonus(*this, caster, item);
    // With amounts 10 to 20 and a bonus of 3, Range is given 13 and 24.
    const int gold = rt::Random::Range(minAmount + bonus, maxAmount + bonus + 1);
    if (Party::instance) Party::instance->gold += gold;
    AudioManager::PlaySound(AudioManager::soundAfflict);
    return true;
}

std::string SpellDropGold::GetShortDescription(Combatant* combatant, Item* item, bool indented, bool) {
    return SpellTexts::Line(indented, effectText + " " + std::to_string(GetSpellRangeMin(combatant, item)) +
                                          " - " + std::to_string(GetSpellRangeMax(combatant, item))) +
           SpellTexts::FastLine(*this, indented);
}
