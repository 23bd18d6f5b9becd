// SPDX-License-Identifier: MIT
// Committing to an attack or a spell: the cost is paid at once, and the flight, the area flash and one
// resolving step per target are queued to play out in order.
#include <algorithm>
#include <memory>
#include <vector>

#include "game/combat/combat_action.h"
#include "game/combat/combat_action_area_effect.h"
#include "game/combat/combat_action_attack.h"
#include "game/combat/combat_action_cast.h"
#include "game/combat/combat_action_projectile.h"
#include "game/combat/combat_action_turn.h"
#include "game/combat/combat_view.h"
#include "game/managers/data_manager.h"
#include "game/managers/item_manager.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/rules/spells/spell.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_object.h"

namespace {
void Fly(const rt::SpriteRef& sprite, rt::Vec3 from, rt::Vec3 to) {
    CombatView::AddAction(
        std::make_unique<CombatActionProjectile>(sprite, from, to, DataManager::projectileSpeed()), false);
}

// Everyone living on the aimed square or around it, gathered before any step is queued: a queued step
// may start at once and change the list (a death that brings forth a second stage).
std::vector<Combatant*> CaughtAround(rt::Vec3 aim, const Combatant* spared) {
    const GridPos centre = CombatView::GetMapPosition(aim);
    std::vector<Combatant*> caught;
    for (Combatant* c : CombatView::combatants)
        if (c != spared && !c->isDead() &&
            CombatView::IsAdjacent(centre, CombatView::GetMapPosition(c), true))
            caught.push_back(c);
    return caught;
}

// Pays for a spell from an item. Returns whether the item is used up: it leaves the inventory now.
bool PayFromItem(Item& item, const Spell* spell, Combatant* caster) {
    if (item.combatSpell == spell) {
        item.combatSpellUsed = true;
        return false;
    }
    auto* character = dynamic_cast<Character*>(caster);
    if (--item.charges > 0 || !character) return false;
    character->RemoveItem(&item, false);
    return !ItemManager::IsPrototype(&item);
}

// A used-up item still lends its bonus to the steps that cast from it, so it goes with the carrier of
// the last of them; when that step has already played out, it goes now.
void DestroyAfter(Item& item, const CombatAction* lastStep) {
    const auto& queue = CombatView::actionQueue;
    const auto carrier = std::find_if(queue.begin(), queue.end(), [lastStep](const CombatActionObject* c) {
        return c && c->action.get() == lastStep;
    });
    if (carrier != queue.end())
        item.Object().SetParent((*carrier)->Object());
    else
        item.GetScene().Destroy(item.Object());
}

// The steps that settle a spell: one per combatant it reaches, after the flash of an area.
std::vector<std::unique_ptr<CombatAction>> Resolutions(Spell* spell, Item* item, Combatant* caster,
                                                       Combatant* target, rt::Vec3 targetPosition) {
    std::vector<std::unique_ptr<CombatAction>> steps;
    if (spell->type == SpellType::Teleport) {
        steps.push_back(std::make_unique<CombatActionCast>(spell, caster, target, targetPosition, item, 0));
    } else if (spell->type == SpellType::Summon) {
        steps.push_back(std::make_unique<CombatActionCast>(spell, caster, targetPosition, item));
    } else if (spell->target == SpellTarget::Area) {
        // Friend and foe alike, the caster too when it stands in the blast.
        steps.push_back(std::make_unique<CombatActionAreaEffect>(*spell, targetPosition));
        for (Combatant* caught : CaughtAround(targetPosition, nullptr))
            steps.push_back(std::make_unique<CombatActionCast>(spell, caster, caught, item));
    } else {
        steps.push_back(std::make_unique<CombatActionCast>(spell, caster, target, item));
    }
    return steps;
}
}  // namespace

// The caller queues the next decision once the attack is committed.
void CombatView::Attack(Combatant* combatant, rt::Vec3 target) {
    if (!combatant) return;
    --attacks;
    moves = 0;
    const GridPos aimed = GetMapPosition(target);
    if (!IsAdjacent(GetMapPosition(combatant), aimed, false) || combatant->Area())
        Fly(combatant->ProjectileSprite(), combatant->position(), target);
    if (combatant->Area()) {
        const std::vector<Combatant*> caught = CaughtAround(target, combatant);
        AddAction(std::make_unique<CombatActionAreaEffect>(combatant->ProjectileSprite(), target), false);
        for (Combatant* c : caught)
            AddAction(std::make_unique<CombatActionAttack>(combatant, c, false), false);
        return;
    }
    Combatant* victim = GetCombatant(aimed);
    AddAction(std::make_unique<CombatActionAttack>(combatant, victim, false), false);
    combatant->lastEnemy = victim;
}

void CombatView::Cast(Spell* spell, Item* item, Combatant* caster, Combatant* target,
                      rt::Vec3 targetPosition) {
    if (!spell || !caster) return;
    bool usedUp = false;
    if (item)
        usedUp = PayFromItem(*item, spell, caster);
    else
        caster->SpendSP(spell->spellPoints);
    // Two fast spells make one attack; a normal spell pays a whole one and settles a pending half.
    if (!spell->isFast || halfAttack) {
        halfAttack = false;
        --attacks;
        moves = 0;
    } else {
        halfAttack = true;
    }
    if (spell->target != SpellTarget::Self && GetMapPosition(targetPosition) != GetMapPosition(caster)) {
        const bool toTarget = spell->type == SpellType::Teleport && target;
        Fly(spell->sprite, caster->position(), toTarget ? target->position() : targetPosition);
    }
    auto steps = Resolutions(spell, item, caster, target, targetPosition);
    const CombatAction* last = steps.back().get();
    for (auto& step : steps) AddAction(std::move(step), false);
    if (usedUp) DestroyAfter(*item, last);
    AddAction(std::make_unique<CombatActionDoTurn>(), false);
}
