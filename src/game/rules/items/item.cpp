// SPDX-License-Identifier: MIT
#include "game/rules/items/item.h"

#include <algorithm>

#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/rules/rounding.h"
#include "game/rules/spells/spell.h"
#include "runtime/core/random.h"
#include "runtime/scene/scene.h"

// Works out what an item is called, who can use it, what it is worth and what it adds to its
// wearer. The charges are rolled here, both limits included, and from then on show in the label,
// set the way the value is computed and run down in SpendCharge. The bonus likewise feeds the
// label, the value and the attributes, so changing it affects all three.
void Item::Created() { charges = rt::Random::Range(chargesMin, chargesMax + 1); }

std::string Item::BaseLabel() const {
    std::string label = itemName;
    // A negative number brings its own minus sign, so only the positive case writes one. A bonus
    // of 0 is not shown.
    if (bonus > 0)
        label += " +" + std::to_string(bonus);
    else if (bonus < 0)
        label += " " + std::to_string(bonus);
    if (charges > 0) label += " [" + std::to_string(charges) + "]";
    return label;
}

std::string Item::GetLabel() { return BaseLabel(); }

std::string Item::GetLongLabel() {
    return GetLabel() + (legendary ? "\n" + TextContainer::InfoItemLegendary : std::string());
}

bool Item::CanUseClass(const Character* character) const {
    if (!character) return false;
    // The gifted ability overrides the item's list of classes.
    if (character->AbilityPresent(Ability::gifted)) return true;
    return std::find(isUsableBy.begin(), isUsableBy.end(), character->characterClass) != isUsableBy.end();
}

bool Item::CanUse(Character* character, bool isEnemyAvailable, bool isEnemyInTouch, bool canSummon,
                  bool canTeleport, bool combat) {
    if (!character) return false;
    // Outside combat a special item needs no spell. In combat it falls through to the spell checks
    // like any other.
    if (specialUseItem && !combat && CanUseClass(character)) return true;
    if (!CanUseClass(character)) return false;
    // Either spell is enough. The combat spell counts only during combat, while the ordinary one
    // is asked in both cases and told which it is.
    return (combat &&
            CombatSpellReady(character, isEnemyAvailable, isEnemyInTouch, canSummon, canTeleport)) ||
           (spell &&
            spell->CanBeCast(isEnemyAvailable, isEnemyInTouch, canSummon, canTeleport, combat, false, this));
}

bool Item::CombatSpellReady(Character* character, bool isEnemyAvailable, bool isEnemyInTouch, bool canSummon,
                            bool canTeleport) {
    // The item must be equipped, not merely carried, and its combat spell still unused.
    return character && combatSpell && !combatSpellUsed && character->isEquipped(this) &&
           combatSpell->CanBeCast(isEnemyAvailable, isEnemyInTouch, canSummon, canTeleport, true, false,
                                  nullptr);
}

// Charges are worth their spell many times over; quality compounds; poor quality halves in steps.
int Item::getValue() const {
    // Each charge counts the base value once, plus half of it per point of bonus: 3 charges at
    // base 10 with bonus 1 give 15 + 30 = 45. The steps below do not apply to charged items.
    if (charges >= 1)
        return RoundHalfEven(static_cast<float>(charges * baseValue * bonus) * 0.5f +
                             static_cast<float>(charges * baseValue));
    int value = baseValue;
    // At most one of the two loops runs, depending on the sign of bonus. Rounding happens at every
    // step: base 10 with bonus 2 goes to 18, then 32; with bonus -2 it goes to 7, then 5.
    for (int step = 0; step < bonus; ++step) value = RoundHalfEven(static_cast<float>(value) * 1.8f);
    for (int step = 0; step < -bonus; ++step) value = RoundHalfEven(static_cast<float>(value) / 1.5f);
    return value;
}

// Multiplying before the integer division keeps the percentage from being lost: 50 percent of 45
// gives 22. The price never drops below 1.
int Item::getShopValue(int modPerCent) const { return std::max(modPerCent * getValue() / 100, 1); }

void Item::UseSpecial(Character*) {}

bool Item::HasAbility(Ability ability) const {
    return std::find(abilities.begin(), abilities.end(), ability) != abilities.end();
}

int Item::GetAttribute(ItemAttributes attribute) const {
    const bool weapon = type == WearableType::Weapon;
    // A weapon adds its bonus even to a field of 0, and other items give 0 for these attributes.
    auto weaponNumber = [&](int field) { return weapon ? field + bonus : 0; };
    // A field of 0 stays 0 whatever the bonus, so armour with armorClass 2, resistance 0 and bonus
    // 1 gives 3 and 0.
    auto nonZero = [&](int field) { return field != 0 ? field + bonus : 0; };
    switch (attribute) {
        case ItemAttributes::MeleeMaxDamage:
            return weaponNumber(meleeMaxDamage);
        case ItemAttributes::MeleeMinDamage:
            return weaponNumber(meleeMinDamage);
        case ItemAttributes::RangedMaxDamage:
            return weaponNumber(rangedMaxDamage);
        case ItemAttributes::RangedMinDamage:
            return weaponNumber(rangedMinDamage);
        case ItemAttributes::ToHitBonus:
            return weaponNumber(toHitBonus);
        case ItemAttributes::ArmorClass:
            return nonZero(armorClass);
        case ItemAttributes::Resistance:
            return nonZero(resistance);
        case ItemAttributes::AwarenessBonus:
            return nonZero(awarenessBonus);
        case ItemAttributes::AccuracyBonus:
            return nonZero(accuracyBonus);
        case ItemAttributes::StrengthBonus:
            return nonZero(strengthBonus);
        case ItemAttributes::ToughnessBonus:
            return nonZero(toughnessBonus);
    }
    return 0;
}

void Item::SpendCharge(Character* holder) {
    // With 2 charges the first call leaves 1 and returns; the second reaches 0 and goes on to
    // remove the item.
    --charges;
    if (charges > 0) return;
    // A holder takes the item out through RemoveItem; without one the scene object is destroyed
    // directly. Callers should treat the item as gone afterwards.
    if (holder)
        holder->RemoveItem(this, true);
    else
        GetScene().Destroy(Object());
}
