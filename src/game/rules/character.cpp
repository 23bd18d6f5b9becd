// SPDX-License-Identifier: MIT
#include "game/rules/character.h"

#include <algorithm>

#include "game/encounters/encounter_inn.h"
#include "game/managers/data_manager.h"
#include "game/rules/items/item.h"
#include "game/rules/spells/spell.h"
#include "game/views/level_up_view.h"
#include "game/world/party.h"
#include "runtime/core/random.h"
#include "runtime/scene/scene_object.h"

// The originals equal the current class, template and picture throughout play; saves keep both.
void Character::Started() {
    characterClassOriginal = characterClass;
    spriteOriginal = sprite;
    characterTemplateOriginal = characterTemplate;
}

std::string Character::Label() { return characterName; }
bool Character::isPlayer() { return true; }

int Character::Moves() {
    // The Quick effect adds its full strength, while the ability counts once however many sources
    // grant it. Quick 2, the ability and one item with 1 extra move give 1 + 2 + 1 + 1 = 5.
    int moves = 1 + GetEffect(SpellEffect::Quick) + (HasAbility(Ability::extraMove) ? 1 : 0);
    for (Item* item : GetEquippedItems()) moves += item->extraMoves;
    return moves;
}

int Character::Attacks() {
    // Unlike Quick in Moves, Berserk adds a single attack whatever its strength.
    int attacks =
        1 + (HasAbility(Ability::extraAttack) ? 1 : 0) + (GetEffect(SpellEffect::Berserk) > 0 ? 1 : 0);
    for (Item* item : GetEquippedItems()) attacks += item->extraAttacks;
    return attacks;
}

// Ranged is true only with a weapon in the slot, which is what allows itemWeapon to be followed
// here.
rt::SpriteRef Character::ProjectileSprite() { return Ranged() ? itemWeapon->projectileSprite : nullptr; }
int Character::SP() { return spActual; }
// Integer division rounds down, so level 5 gives 2.
int Character::GetPotency() { return level() / 2; }
int Character::GetResistance() { return GetResistance(nullptr); }
int Character::ArmorClass() { return ArmorClass(nullptr); }
bool Character::Ranged() { return itemWeapon && itemWeapon->rangedMaxDamage > 0; }
Spell* Character::HitSpell() { return itemWeapon ? itemWeapon->hitSpell : nullptr; }
// Overspending stops at zero and reports nothing; whether the points suffice is decided beforehand
// in CanCast.
void Character::SpendSP(int points) { spActual = std::max(0, spActual - points); }

void Character::DoRestore(int sp, bool overshoot) {
    if (sp <= 0 || isDead()) return;
    spActual += sp;
    // The cap applies to the total, so points left above full by an earlier overshoot go too: 12
    // of 10, restored by 1, ends at 10.
    if (!overshoot) spActual = std::min(spActual, spFull);
}

void Character::EndCombat() {
    Object().SetActive(true);
    // Covers everything carried, not just what is worn, since an item may have been taken off
    // after its spell was used.
    for (Item* item : inventory) item->combatSpellUsed = false;
}

bool Character::HasAbility(Ability ability) { return AbilityPresent(ability); }

bool Character::AbilityPresent(Ability ability) const {
    const auto all = GetAbilities();
    return std::find(all.begin(), all.end(), ability) != all.end();
}

int Character::HitModifier() {
    int modifier = GetAccuracyBonus() + GetEffect(SpellEffect::Eagleeyed) - GetEffect(SpellEffect::Blinded);
    // A weapon's quality always counts for hitting, even without a to-hit bonus of its own.
    for (Item* item : GetEquippedItems())
        if (item->type == WearableType::Weapon) modifier += item->toHitBonus + item->bonus;
    return modifier;
}

int Character::GetDamage(AttackType attackType) {
    int low = 1, high = 1;
    if (const Item* weapon = itemWeapon) {
        // A melee attack with a weapon whose melee maximum and bonus add up to zero falls through
        // to the ranged numbers.
        const bool melee = attackType == AttackType::melee && weapon->meleeMaxDamage + weapon->bonus != 0;
        low = (melee ? weapon->meleeMinDamage : weapon->rangedMinDamage) + weapon->bonus;
        high = (melee ? weapon->meleeMaxDamage : weapon->rangedMaxDamage) + weapon->bonus;
    }
    // Strength counts for melee, ranged and unarmed attacks alike. Melee 2 to 6 with bonus 1 and
    // strength bonus 2 rolls 5 to 9. Nothing is clamped here, so a negative strength bonus can
    // hand RollDamage a range below 1.
    low += GetStrengthBonus();
    high += GetStrengthBonus();
    return RollDamage(low, high);
}

bool Character::CanCast(bool isEnemyAvailable, bool isEnemyTouch, bool canSummon, bool canTeleport,
                        bool combat) {
    if (isDead()) return false;
    // One castable spell is enough. Empty entries in the list are skipped, and the overload below
    // applies the full test to each of the others.
    return std::any_of(spells.begin(), spells.end(), [&](Spell* spell) {
        return spell && CanCast(spell, isEnemyAvailable, isEnemyTouch, canSummon, canTeleport, combat);
    });
}

bool Character::CanCast(Spell* spell, bool isEnemyAvailable, bool isEnemyTouch, bool canSummon,
                        bool canTeleport, bool combat) {
    if (isDead() || !spell || !KnowsSpell(spell)) return false;
    // Spell points are compared last and may be used up exactly: a cost of 4 passes with 4 left.
    return spell->CanBeCast(isEnemyAvailable, isEnemyTouch, canSummon, canTeleport, combat, false, nullptr) &&
           spell->spellPoints <= spActual;
}

bool Character::KnowsSpell(const Spell* spell) const {
    return std::find(spells.begin(), spells.end(), spell) != spells.end();
}

// The level is never stored, so changing xp is the only way to change it and the two cannot
// disagree.
int Character::level() const { return DataManager::GetCharacterLevel(xp); }

bool Character::GainExperience(int expGained, bool suppressLeveling) {
    if (isDead()) return false;
    // The level is read on both sides of the addition because it follows from xp; a gain that
    // crosses several levels is passed on as one old and new pair.
    const int oldLevel = level();
    xp += expGained;
    const int newLevel = level();
    if (newLevel == oldLevel) return false;
    if (suppressLeveling && newLevel > oldLevel) {
        // The gain is not refused but cut: xp becomes one less than the table entry at oldLevel,
        // and the rest is lost. With an entry of 900, the character stops at 899.
        xp = DataManager::levels[oldLevel] - 1;
        return false;
    }
    LevelUpView::PushLevelUps(this, oldLevel, newLevel);
    return true;
}

std::vector<Ability> Character::GetAbilities() const {
    // Works on a copy, so abilities lent by equipment never enter the character's own list, which
    // is the one to save. An ability from two sources appears twice, which is harmless to
    // AbilityPresent.
    std::vector<Ability> all = abilities;
    for (const Item* item : GetEquippedItems())
        all.insert(all.end(), item->abilities.begin(), item->abilities.end());
    return all;
}

int Character::EquipmentSum(const Item* itemToSwap, int (*number)(const Item&)) const {
    // The swap item stands in for whatever is worn of its type and need not be carried. With a
    // worn weapon of 1 and a hat of 2, the sum is 3; swapping in a weapon of 3 gives 3 + 2 = 5. An
    // item already worn is counted once.
    int sum = itemToSwap ? number(*itemToSwap) : 0;
    for (const Item* item : GetEquippedItems())
        if (!itemToSwap || item->type != itemToSwap->type) sum += number(*item);
    return sum;
}

int Character::InspiredBonus() const {
    // The ability is looked up in what is worn now, even when the caller previews a swap. Only
    // inspirers currently in the party count, so the bonus changes as members join and leave.
    if (!AbilityPresent(Ability::inspired) || !Party::instance) return 0;
    const auto present = std::count_if(inspiredBy.begin(), inspiredBy.end(),
                                       [](const Character* c) { return Party::instance->IsInParty(c); });
    return static_cast<int>(present) * DataManager::INSPIREDABILITYBONUS;
}

namespace {
// Turns an item attribute into a plain function, the form EquipmentSum takes as its argument.
template <ItemAttributes A>
int Number(const Item& item) {
    return item.GetAttribute(A);
}
}  // namespace

int Character::GetStrength(const Item* swap) const {
    return attributeStrength + EquipmentSum(swap, Number<ItemAttributes::StrengthBonus>) + InspiredBonus();
}
int Character::GetAccuracy(const Item* swap) const {
    return attributeAccuracy + EquipmentSum(swap, Number<ItemAttributes::AccuracyBonus>) + InspiredBonus();
}
int Character::GetToughness(const Item* swap) const {
    return attributeToughness + EquipmentSum(swap, Number<ItemAttributes::ToughnessBonus>) + InspiredBonus();
}
int Character::GetAwareness(const Item* swap) const {
    return attributeAwareness + EquipmentSum(swap, Number<ItemAttributes::AwarenessBonus>) + InspiredBonus();
}

int Character::GetAttribute(Attribute attribute, const Item* swap) const {
    switch (attribute) {
        case Attribute::strength:
            return GetStrength(swap);
        case Attribute::accuracy:
            return GetAccuracy(swap);
        case Attribute::toughness:
            return GetToughness(swap);
        case Attribute::awareness:
            return GetAwareness(swap);
    }
    return 0;
}

// Returns a reference so that a caller can raise the stored value itself. Awareness is returned
// after the switch because a reference needs something to refer to whatever value comes in.
int& Character::BaseAttribute(Attribute attribute) {
    switch (attribute) {
        case Attribute::strength:
            return attributeStrength;
        case Attribute::accuracy:
            return attributeAccuracy;
        case Attribute::toughness:
            return attributeToughness;
        case Attribute::awareness:
            break;
    }
    return attributeAwareness;
}

int Character::AttributeBonus(int attributeValue) {
    // Cutting towards zero makes a wide middle band: values 9 to 12 all give 0, while 8 gives -1
    // and 14 gives 1.
    return static_cast<int>(static_cast<float>(attributeValue - 1) / 2.4f - 4.0f);
}

int Character::GetStrengthBonus(const Item* swap) const { return AttributeBonus(GetStrength(swap)); }
int Character::GetAccuracyBonus(const Item* swap) const { return AttributeBonus(GetAccuracy(swap)); }
int Character::GetToughnessBonus(const Item* swap) const { return AttributeBonus(GetToughness(swap)); }
int Character::GetAwarenessBonus(const Item* swap) const { return AttributeBonus(GetAwareness(swap)); }

int Character::ArmorClass(const Item* swap) const {
    // The swap item can count twice over, through its own armour class and through any awareness
    // it adds to the bonus. GetResistance does the same with toughness.
    return GetAwarenessBonus(swap) + EquipmentSum(swap, Number<ItemAttributes::ArmorClass>) +
           GetEffect(SpellEffect::Protected) - GetEffect(SpellEffect::Sluggish);
}

int Character::GetResistance(const Item* swap) const {
    return GetToughnessBonus(swap) + GetEffect(SpellEffect::Resistant) +
           EquipmentSum(swap, Number<ItemAttributes::Resistance>);
}

// Rolls anew on each call and stores nothing, so a caller must keep the number it shows. There is
// no lower limit: toughness 1 has a bonus of -4, which can make the gain negative.
int Character::GetNextLevelHP() const { return rt::Random::Range(1, 9) + GetToughnessBonus(); }
int Character::GetNextLevelSP() const { return rt::Random::Range(1, 6) + GetAwarenessBonus(); }

void Character::ReturnHome() {
    Object().SetWorldPosition({});
    // The character leaves the party before the inn takes it in, so it is not handed over while
    // still a member.
    if (Party::instance) Party::instance->RemoveFromParty(this);
    if (home) home->ReturnCharacter(this);
}

void Character::LeaveHome() {
    Object().SetWorldPosition({});
    // The home pointer is not cleared here; ReturnHome relies on it to find the inn again.
    if (home) home->RemoveCharacter(this);
}
