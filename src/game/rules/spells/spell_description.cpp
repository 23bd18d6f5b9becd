// SPDX-License-Identifier: MIT
// What the spell lists and the information screen say about a spell.
#include "game/combat/creature.h"
#include "game/managers/text_container.h"
#include "game/rules/spells/spell.h"

// Builds the text shown for a spell, as lines that each start with a line break.
// GetShortDescription picks the wording by type and takes its numbers from the same range methods
// that Cast uses, so caster and item bonuses show up in them. GetDescription puts level and cost
// in front of that.
std::string Spell::GetShortDescription(Combatant* combatant, Item* item, bool indented, bool targetVisible) {
    const std::string start = "\n" + std::string(indented ? "   " : "");
    const std::string kind = TextContainer::TextSpellType(type, effect);
    std::string text;
    switch (type) {
        case SpellType::Heal:
        case SpellType::Damage:
        case SpellType::Drain:
        case SpellType::Restore:
            text = start + TextContainer::SpellInfoEffect + kind + " " +
                   std::to_string(GetSpellRangeMin(combatant, item)) + " - " +
                   std::to_string(GetSpellRangeMax(combatant, item));
            break;
        case SpellType::Summon:
            // A summoning spell with no creature set shows the bare label.
            text = start + TextContainer::SpellInfoSummons + (creature ? creature->Label() : std::string());
            break;
        default:
            text = start + TextContainer::SpellInfoEffect + kind;
            break;
    }
    // Summoning names a creature instead of a target, so the target line is left out.
    if (type != SpellType::Summon && targetVisible)
        text += start + TextContainer::SpellInfoTarget + TextContainer::TextSpellTarget(target);
    if (isFast) text += start + TextContainer::SpellInfoFast;
    return text;
}

std::string Spell::GetDescription(Combatant* combatant, Item* item) {
    // No line break follows the cost, because the short description begins with its own.
    return TextContainer::SpellInfoLevel + std::to_string(level) + "\n" +
           TextContainer::SpellInfoCastingCost + std::to_string(spellPoints) +
           GetShortDescription(combatant, item, false, true);
}
