// SPDX-License-Identifier: MIT
#include "game/combat/creature.h"

#include <algorithm>
#include <cmath>

#include "game/managers/text_container.h"
#include "game/rules/spells/spell.h"
#include "runtime/core/random.h"
#include "runtime/scene/scene.h"

// Templates and the copies made for a fight alike: each one is a fresh individual.
void Creature::Created() { hpFull = hpActual = rt::Random::Range(hpMin, hpMax + 1); }

// Being rooted is not considered here; StartCombatant sets the moves to 0 for that.
int Creature::Moves() { return numMoves + GetEffect(SpellEffect::Quick); }

// Berserk adds exactly one attack, however strong the effect is.
int Creature::Attacks() { return numAttacks + (GetEffect(SpellEffect::Berserk) > 0 ? 1 : 0); }

// Half the level, rounded down.
int Creature::GetPotency() {
    // A fixed potency is returned as it is, without the bonus. Otherwise level 5 with bonus 2
    // gives 2 + 2 = 4.
    return potency != -1 ? potency : static_cast<int>(std::floor(level * 0.5)) + bonus;
}

int Creature::GetResistance() { return resistance + GetEffect(SpellEffect::Resistant) + bonus; }

int Creature::HitModifier() {
    // Unlike resistance and armour class, this leaves the bonus out.
    return hitModifier + GetEffect(SpellEffect::Eagleeyed) - GetEffect(SpellEffect::Blinded);
}

int Creature::ArmorClass() {
    return armorClass + GetEffect(SpellEffect::Protected) - GetEffect(SpellEffect::Sluggish) + bonus;
}

// Copies exist for one fight only.
void Creature::EndCombat() { GetScene().Destroy(Object()); }

bool Creature::HasAbility(Ability ability) {
    return std::find(abilities.begin(), abilities.end(), ability) != abilities.end();
}

// A creature without a melee attack, or one hitting an area, always uses its ranged numbers.
int Creature::GetDamage(AttackType attackType) {
    const bool ranged = attackType == AttackType::ranged || Area() || meleeMaxDamage == 0;
    // The bonus shifts both ends, so a range of 2 to 5 with bonus 1 becomes 3 to 6.
    int low = (ranged ? rangeMinDamage : meleeMinDamage) + bonus;
    int high = (ranged ? rangeMaxDamage : meleeMaxDamage) + bonus;
    return RollDamage(low, high);
}

// A fight's copy decides what it can do; outside a fight a creature casts nothing.
bool Creature::CanCast(bool isEnemyAvailable, bool isEnemyTouch, bool canSummon, bool canTeleport,
                       bool combat) {
    if (!combat) return false;
    // One castable spell is enough, and empty entries are skipped. The combat argument can be a
    // plain true because the other case has already returned.
    return std::any_of(spells.begin(), spells.end(), [&](Spell* spell) {
        return spell &&
               spell->CanBeCast(isEnemyAvailable, isEnemyTouch, canSummon, canTeleport, true, false, nullptr);
    });
}

bool Creature::CanCast(Spell* spell, bool isEnemyAvailable, bool isEnemyTouch, bool canSummon,
                       bool canTeleport, bool combat) {
    // Only spells from the creature's own list qualify. Unlike the overload above, this one passes
    // the combat flag on for the spell to judge.
    if (!spell || std::find(spells.begin(), spells.end(), spell) == spells.end()) return false;
    return spell->CanBeCast(isEnemyAvailable, isEnemyTouch, canSummon, canTeleport, combat, false, nullptr);
}

std::string Creature::GetLongLabel() {
    return creatureName + "\n" + TextContainer::InfoHitPoints + std::to_string(hpActual) + "/" +
           std::to_string(hpFull);
}

std::string Creature::GetDescription(Combatant*, Item*) {
    const std::string effects = EffectsLine();
    // The line break is added only when there are effects, so the description never starts with an
    // empty line.
    return (effects.empty() ? effects : effects + "\n") + TextContainer::Yellow(description);
}

int Creature::GetSpellWeight(const Spell* spell) const {
    if (!spell) return 0;
    // The two lists are matched by index and may differ in length; a spell beyond the last weight
    // gets 0.
    for (size_t i = 0; i < spells.size() && i < spellWeights.size(); ++i)
        if (spells[i] == spell) return spellWeights[i];
    return 0;
}

void Creature::SetBonus(int newBonus) {
    // Only the difference is applied, so setting the same bonus twice does not add up. Going from
    // 1 to 3 turns 6 of 8 hit points into 8 of 10.
    const int change = newBonus - bonus;
    hpFull = std::max(hpFull + change, 1);
    hpActual = std::max(hpActual + change, 1);
    bonus = newBonus;
}

bool Creature::CanSummon() const {
    return std::any_of(spells.begin(), spells.end(),
                       [](const Spell* spell) { return spell && spell->type == SpellType::Summon; });
}

bool Creature::WoundKills(int damage, int& dealt) {
    // Must be read before the wound, or a hit on a creature already dead would count as a kill.
    const bool wasAlive = !isDead();
    // The qualified call runs the base version directly, even if a subclass overrides Wound.
    dealt = Combatant::Wound(damage);
    return wasAlive && isDead();
}

// A chance of 30 succeeds on draws 1 to 30; 0 never succeeds and 100 always does.
bool Creature::PercentChance(int chance) { return chance >= rt::Random::Range(1, 101); }
