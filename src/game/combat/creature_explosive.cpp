// SPDX-License-Identifier: MIT
#include "game/combat/creature_explosive.h"

#include <memory>
#include <vector>

#include "game/audio/audio_manager.h"
#include "game/combat/combat_action_area_effect.h"
#include "game/combat/combat_action_attack.h"
#include "game/combat/combat_action_cast.h"
#include "game/combat/combat_action_wait.h"
#include "game/combat/combat_view.h"
#include "game/combat/creature_fields.h"
#include "game/managers/data_manager.h"

// Lets a creature blow up, either when a wound kills it or by chance as its turn ends. Wound and
// EndTurn each roll their own percentage and then call Explode. That method queues cast, attack
// and picture steps in the combat view for the living combatants next to it. It first copies the
// blast's damage range over the creature's ordinary damage fields, because the queued attacks name
// this creature as the attacker.
void CreatureExplosive::Describe(rt::FieldSet<CreatureExplosive>& fields) {
    Creature::Describe(fields);
    fields.Add("explodeSpell", &CreatureExplosive::explodeSpell)
        .Add("minExplodeDamage", &CreatureExplosive::minExplodeDamage, rules_range::kDamage)
        .Add("maxExplodeDamage", &CreatureExplosive::maxExplodeDamage, rules_range::kDamage)
        .Add("chanceAtDeath", &CreatureExplosive::chanceAtDeath, {0, 100})
        .Add("chanceAtEndOfTurn", &CreatureExplosive::chanceAtEndOfTurn, {0, 100});
}

int CreatureExplosive::Wound(int damage) {
    int dealt = 0;
    // The chance is rolled only when the wound kills; the damage dealt is returned either way.
    if (WoundKills(damage, dealt) && PercentChance(chanceAtDeath)) Explode();
    return dealt;
}

void CreatureExplosive::EndTurn() {
    if (isDead()) return;
    if (!PercentChance(chanceAtEndOfTurn)) return;
    hpActual = 0;
    CombatActionResult::ShowIcon(DataManager::iconHit, position());
    // Explode queues its steps ahead of everything waiting, so they play before this wait although
    // it is queued first.
    CombatView::AddAction(std::make_unique<CombatActionWait>(DataManager::hitAnimationWaitTime(), true),
                          false);
    Explode();
    Creature::EndTurn();
}

// Every step lands right behind the running one, so they play in the reverse of the order queued here:
// the blast's picture, the spell's picture, then for each neighbour from last to first its blast and
// then its spell.
void CreatureExplosive::Explode() {
    meleeMinDamage = rangeMinDamage = minExplodeDamage;
    meleeMaxDamage = rangeMaxDamage = maxExplodeDamage;
    const GridPos centre = CombatView::GetMapPosition(this);
    // No side is checked here, so the creature's own allies are caught as well as its foes.
    std::vector<Combatant*> neighbours;
    for (Combatant* c : CombatView::combatants)
        if (!c->isDead() && CombatView::IsAdjacent(centre, CombatView::GetMapPosition(c), false))
            neighbours.push_back(c);
    // With neighbours A and B the queue calls run spell A, blast A, spell B, blast B, and the
    // steps play as blast B, spell B, blast A, spell A.
    for (Combatant* c : neighbours) {
        if (explodeSpell)
            CombatView::AddAction(std::make_unique<CombatActionCast>(explodeSpell, this, c, nullptr), true);
        if (maxExplodeDamage > 0)
            CombatView::AddAction(std::make_unique<CombatActionAttack>(this, c, true), true);
    }
    if (explodeSpell)
        CombatView::AddAction(std::make_unique<CombatActionAreaEffect>(*explodeSpell, position()), true);
    if (maxExplodeDamage > 0)
        CombatView::AddAction(
            std::make_unique<CombatActionAreaEffect>(DataManager::explosionIconSprite, position()), true);
    AudioManager::PlaySound(AudioManager::soundPop);
}
