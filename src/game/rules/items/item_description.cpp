// SPDX-License-Identifier: MIT
// The information screen's text for an item.
#include <string>

#include "game/managers/text_container.h"
#include "game/rules/items/item.h"
#include "game/rules/spells/spell.h"

namespace {
// Adds no separator between label and number, so any spacing has to be part of the label text.
std::string Line(const std::string& label, int number) { return label + std::to_string(number) + "\n"; }

// The comma goes in front of every name but the first: two classes give "(a, b)". An empty list
// would give "()", which is why GetDescription tests for it first.
std::string ClassList(const std::vector<CharacterClass>& classes) {
    std::string names;
    for (CharacterClass c : classes) names += (names.empty() ? "" : ", ") + TextContainer::CharClass(c);
    return "(" + names + ")\n";
}
}  // namespace

std::string Item::GetDescription(Combatant* combatant, Item*) {
    std::string text;
    if (!isUsableBy.empty()) text += ClassList(isUsableBy);
    // The raw maximum decides whether the line appears, while the printed range comes from
    // GetAttribute. The ranged line below works the same way.
    if (meleeMaxDamage > 0)
        text += TextContainer::InfoItemMelee + std::to_string(GetAttribute(ItemAttributes::MeleeMinDamage)) +
                " - " + std::to_string(GetAttribute(ItemAttributes::MeleeMaxDamage)) + "\n";
    if (rangedMaxDamage > 0)
        text += TextContainer::InfoItemRanged +
                std::to_string(GetAttribute(ItemAttributes::RangedMinDamage)) + " - " +
                std::to_string(GetAttribute(ItemAttributes::RangedMaxDamage)) + "\n";
    if (combatSpell)
        text += TextContainer::InfoItemOncePerCombat +
                combatSpell->GetShortDescription(combatant, this, true, true) + "\n";
    if (hitSpell)
        text += TextContainer::InfoItemOnHit + "\n     " +
                TextContainer::TextSpellType(hitSpell->type, hitSpell->effect) + "\n";
    // Only weapons show to-hit, and here the bonus counts even if toHitBonus is 0: 0 with bonus 2
    // prints 2.
    if (type == WearableType::Weapon && toHitBonus + bonus != 0)
        text += Line(TextContainer::InfoItemToHit, toHitBonus + bonus);
    // The order of this table is the order of the lines on the screen.
    const std::pair<int, const std::string*> numbers[] = {
        {armorClass, &TextContainer::InfoItemAC},
        {resistance, &TextContainer::InfoItemResistance},
        {strengthBonus, &TextContainer::InfoItemStrength},
        {accuracyBonus, &TextContainer::InfoItemAccuracy},
        {toughnessBonus, &TextContainer::InfoItemToughness},
        {awarenessBonus, &TextContainer::InfoItemAwareness}};
    // The bonus improves only numbers the item already has: 2 with bonus 1 prints 3, 0 with bonus
    // 1 prints nothing, and 2 with bonus -2 cancels out and is left out.
    for (const auto& [number, label] : numbers)
        if (number != 0 && number + bonus != 0) text += Line(*label, number + bonus);
    if (extraMoves > 0) text += Line(TextContainer::InfoItemExtraMoves, extraMoves);
    if (extraAttacks > 0) text += Line(TextContainer::InfoItemExtraAttacks, extraAttacks);
    if (spell)
        text += TextContainer::InfoItemCharges + std::to_string(charges) +
                spell->GetShortDescription(combatant, this, false, true) + "\n";
    if (!flavorText.empty()) text += TextContainer::ColorYellow + flavorText + "</color>\n";
    return text;
}
