// SPDX-License-Identifier: MIT
#include "game/rules/spells/spell.h"

#include <algorithm>

#include "game/audio/audio_manager.h"
#include "game/combat/creature.h"
#include "game/managers/data_manager.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/rules/rounding.h"
#include "game/world/party.h"
#include "runtime/core/random.h"

// Decides when a spell may be cast, collects its cost and applies its effect. Cast takes the cost
// first, scales the authored amounts by item or caster, then hands over to one helper chosen by
// type. Hostile effects are weakened by ResistDamage or stopped by a saving throw, and both weigh
// the caster's potency against the target's resistance. A false result means the spell did not
// take hold, though the points may already be spent.
rt::SpriteRef Spell::GetIcon() { return sprite ? sprite : DataManager::spellIcon; }

bool Spell::IsFriendly() {
    return type == SpellType::Heal || type == SpellType::Enhance || type == SpellType::Restore ||
           type == SpellType::Remove;
}

bool Spell::OffensiveTargetAvailable(bool isEnemyAvailable, bool isEnemyTouch) const {
    if (target == SpellTarget::Touch) return isEnemyTouch;
    return (target == SpellTarget::Range || target == SpellTarget::Area) && isEnemyAvailable;
}

bool Spell::CanBeCast(bool isEnemyAvailable, bool isEnemyTouch, bool canSummon, bool canTeleport, bool combat,
                      bool, Item* item) {
    if (combat) {
        // The friendly kinds are open at any time in combat, while hostile ones need an enemy in
        // reach. Summon and teleport rest entirely on the caller's flags.
        switch (type) {
            case SpellType::Heal:
            case SpellType::Enhance:
            case SpellType::Restore:
            case SpellType::Remove:
                return true;
            case SpellType::Damage:
            case SpellType::Afflict:
            case SpellType::Drain:
                return OffensiveTargetAvailable(isEnemyAvailable, isEnemyTouch);
            case SpellType::Summon:
                return canSummon;
            case SpellType::Teleport:
                return canTeleport;
        }
        return false;
    }
    // Outside combat only mending makes sense, and an overshooting item may mend the whole.
    const bool overshootItem = item && item->HasAbility(Ability::overshoot);
    if (type == SpellType::Heal) return (Party::instance && Party::instance->CanBeHealed()) || overshootItem;
    if (type == SpellType::Restore)
        return (Party::instance && Party::instance->CanBeRestored()) || overshootItem;
    return false;
}

// An item replaces the caster as the source of the bonus: amount 10, item bonus 2 and modifyAmount
// 3 give 16, whoever uses it.
int Spell::ScaledAmount(Combatant* caster, const Item* item, int amount) const {
    if (item) return amount + item->bonus * modifyAmount;
    if (!caster) return amount;
    if (const auto* character = dynamic_cast<const Character*>(caster)) {
        // modifyAmount counts hundredths of a point per level above the spell's own: a level 8
        // character with a level 3 spell and modifyAmount 40 gains 5 * 40 / 100 = 2. A character
        // below the spell's level loses nothing.
        const float levelBonus =
            static_cast<float>(std::max(0, (character->level() - level) * modifyAmount)) / 100.0f;
        return amount + character->GetAwarenessBonus() + RoundHalfEven(levelBonus);
    }
    // A creature's bonus may be negative, so the result is held at 1 or more.
    if (const auto* creature = dynamic_cast<const Creature*>(caster))
        return std::max(amount + creature->bonus, 1);
    return amount;
}

int Spell::GetSpellRangeMin(Combatant* caster, const Item* item) const {
    return ScaledAmount(caster, item, minAmount);
}
int Spell::GetSpellRangeMax(Combatant* caster, const Item* item) const {
    return ScaledAmount(caster, item, maxAmount);
}

// Scales both bounds before rolling. At equal potency and resistance the 115 is clamped to 100, so
// resistance must lead by more than 3 to matter. A lead of 10 leaves 65 percent, turning 10 and 20
// into 6 and 13; a lead of 23 or more leaves nothing.
int Spell::ResistDamage(Combatant* caster, Combatant* target, int min, int max) {
    const int resistance = target ? target->GetResistance() : 0;
    const int potency = caster ? caster->GetPotency() : 0;
    const int percent = std::clamp(115 + 5 * (potency - resistance), 0, 100);
    return rt::Random::Range(std::max(min * percent / 100, 0), std::max(max * percent / 100, 0));
}

// True means the target resists. Resistance 12 against potency 8 gives a chance of 25.
bool Spell::DoSavingThrow(Combatant* caster, Combatant* target) {
    const int draw = rt::Random::Range(0, 99);
    const int resistance = target ? target->GetResistance() : 0;
    const int potency = caster ? caster->GetPotency() : 0;
    const int chance = std::clamp(5 * (resistance - potency) + 5, 0, 100);
    // A draw below 3 saves even at chance 0, and one above 96 fails even at chance 100.
    return draw < 3 || (draw <= 96 && draw < chance);
}

// Points are taken only when they cover the whole cost; otherwise the call fails and spends
// nothing.
bool Spell::PayCost(Combatant* caster, const Item* item, bool free, int cost) {
    if (!caster || item || free) return true;
    if (caster->SP() < cost) return false;
    caster->SpendSP(cost);
    return true;
}

// The target must not be null, as its side is read whenever there is a caster. A missing caster
// counts as the other side.
bool Spell::Saves(Combatant* caster, Combatant* target, bool noSaves) {
    const bool acrossSides = !caster || caster->isPlayer() != target->isPlayer();
    return acrossSides && !noSaves && DoSavingThrow(caster, target);
}

bool Spell::Cast(Combatant* caster, Combatant* target, Item* item, bool free, int drainAmount, bool noSaves) {
    if (!PayCost(caster, item, free, spellPoints)) return false;
    const int lo = GetSpellRangeMin(caster, item);
    const int hi = GetSpellRangeMax(caster, item);
    // Only healing and restoring use this roll. Damage and drain roll again from lo and hi, after
    // resistance has scaled them.
    const int amount = rt::Random::Range(lo, hi);
    switch (type) {
        case SpellType::Heal:
        case SpellType::Restore:
            return CastHealing(caster, target, item, amount);
        case SpellType::Damage:
            return CastDamage(caster, target, lo, hi);
        case SpellType::Drain:
            return CastDrain(caster, target, lo, hi, drainAmount);
        case SpellType::Summon:
            // No creature is placed here; true only reports that the cost was met.
            return true;
        case SpellType::Teleport:
            return CastTeleport(caster, target);
        case SpellType::Remove:
            return CastRemove(caster, target, noSaves);
        case SpellType::Enhance:
        case SpellType::Afflict:
            return CastEffect(caster, target, noSaves);
    }
    return false;
}

bool Spell::CastHealing(Combatant*, Combatant* target, Item* item, int amount) {
    if (!target) return false;
    const bool overshoot = item && item->HasAbility(Ability::overshoot);
    if (type == SpellType::Heal)
        target->DoHeal(amount, overshoot);
    else
        target->DoRestore(amount, overshoot);
    AudioManager::PlaySound(AudioManager::soundHeal);
    return true;
}

bool Spell::CastDamage(Combatant* caster, Combatant* target, int lo, int hi) {
    if (!target) return false;
    const int damage = ResistDamage(caster, target, lo, hi);
    if (damage < 1) return false;
    target->Wound(damage);
    // The sound is chosen after the wound, because isDead must reflect the damage just dealt.
    AudioManager::PlaySound(target->isDead() ? AudioManager::soundDeath : AudioManager::soundHit);
    return true;
}

bool Spell::CastDrain(Combatant* caster, Combatant* target, int lo, int hi, int drainAmount) {
    if (!target) return false;
    int drained = drainAmount;
    // Zero means the damage is still to be dealt here. A positive drainAmount is taken as already
    // drained, so the target is not wounded again and only the caster's healing follows.
    if (drainAmount == 0) {
        const int damage = ResistDamage(caster, target, lo, hi);
        if (damage < 1) return false;
        // Capped at the hit points left, so overkill does not feed the caster.
        drained = std::min(damage, target->hpActual);
        target->Wound(drained);
    } else if (drainAmount < 1) {
        return false;
    }
    // value is the percentage of the drained points returned: 30 drained at value 50 heals 15, and
    // the caster gets at least 1.
    if (caster)
        caster->DoHeal(std::max(RoundHalfEven(static_cast<float>(drained * value) / 100.0f), 1), false);
    AudioManager::PlaySound(AudioManager::soundAfflict);
    return true;
}

// Moves nobody; the result says whether the target may be moved. A target on the caster's own side
// makes no saving throw.
bool Spell::CastTeleport(Combatant* caster, Combatant* target) {
    if (!target) return false;
    if (caster && caster->isPlayer() == target->isPlayer()) return true;
    return !DoSavingThrow(caster, target);
}

bool Spell::CastRemove(Combatant* caster, Combatant* target, bool noSaves) {
    // The null test must come first, since Saves reads the target.
    if (!target || Saves(caster, target, noSaves)) return false;
    target->RemoveEffects(true);
    AudioManager::PlaySound(AudioManager::soundHeal);
    return true;
}

bool Spell::CastEffect(Combatant* caster, Combatant* target, bool noSaves) {
    if (!target) return false;
    // Immunity is settled before the saving throw, so an immune target fails the spell even when
    // noSaves is set.
    if (effect == SpellEffect::Blinded && target->HasAbility(Ability::immuneToBlind)) return false;
    if (Saves(caster, target, noSaves)) return false;
    target->AddEffect(effect, value, rt::Random::Range(minAmount, maxAmount));
    AudioManager::PlaySound(AudioManager::soundAfflict);
    return true;
}
