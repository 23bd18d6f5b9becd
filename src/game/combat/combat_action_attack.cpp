// SPDX-License-Identifier: MIT
#include "game/combat/combat_action_attack.h"

#include <memory>
#include <optional>

#include "game/audio/audio_manager.h"
#include "game/combat/combat_action_cast.h"
#include "game/combat/combat_view.h"
#include "game/managers/data_manager.h"
#include "game/rules/character.h"
#include "runtime/core/random.h"
#include "runtime/render/blink_animation.h"
#include "runtime/scene/scene_object.h"

CombatActionAttack::CombatActionAttack(Combatant* attacker, Combatant* target, bool supressHitSpell)
    : attacker(attacker), target(target), supressHitSpell(supressHitSpell) {}

bool CombatActionAttack::Hits(int roll, Combatant* attacker, Combatant* target) {
    if (roll == 1) return false;
    int armour = target->ArmorClass();
    if (!CombatView::IsAdjacent(target, attacker, false))
        armour += CombatView::GetDistance(target, attacker) / 3;
    return roll + attacker->HitModifier() > armour;
}

// An attack whose target was never there has nothing to roll against.
void CombatActionAttack::StartAction(CombatActionObject* actionObject) {
    CombatAction::StartAction(actionObject);
    if (!attacker || !target) return EndAction();
    if (Hits(rt::Random::Range(1, 21), attacker, target))
        Hit();
    else
        Miss();
    Pause();
}

void CombatActionAttack::Hit() {
    const bool adjacent = CombatView::IsAdjacent(target, attacker, false);
    target->Wound(attacker->GetDamage(adjacent ? AttackType::melee : AttackType::ranged));
    AudioManager::PlaySound(target->isDead() ? AudioManager::soundDeath : AudioManager::soundHit);
    if (CombatView::instance) CombatView::instance->SetCombatText(target);
    ShowIcon(DataManager::iconHit, target->position());
    if (!supressHitSpell && !target->isDead() && attacker->HitSpell()) QueueHitSpell();
    target->UpdateCombatant();
}

void CombatActionAttack::Miss() {
    AudioManager::PlaySound(AudioManager::soundMiss);
    ShowIcon(DataManager::iconMiss, target->position());
    if (!DataManager::iconMiss) return;
    if (auto* animation = DataManager::iconMiss->GetComponent<rt::BlinkAnimation>()) {
        animation->Stop();
        animation->Play();
    }
}

// Right behind this attack, before anything else that waits. The destination only matters to a hit
// spell that summons or teleports; on a full battlefield it is the target's own square, where such a
// spell then fails.
void CombatActionAttack::QueueHitSpell() {
    const rt::Vec3 destination = CombatView::GetRandomEmptyPosition().value_or(target->position());
    auto* character = dynamic_cast<Character*>(attacker);
    CombatView::AddAction(
        std::make_unique<CombatActionCast>(attacker->HitSpell(), attacker, target, destination,
                                           character ? character->itemWeapon : nullptr, 0),
        true);
}
