// SPDX-License-Identifier: MIT
#include "game/combat/combat_action_cast.h"

#include <cmath>

#include "game/audio/audio_manager.h"
#include "game/combat/combat_view.h"
#include "game/managers/data_manager.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/rules/spells/spell.h"

// Resolves a spell in a single start and then waits while the result is on show. StartAction casts
// the spell, lets Summon or Teleport change the battlefield for those two types, shows an icon and
// a status text, and starts the inherited pause, whose Tick ends the action. Either helper can
// still turn a successful cast into a failure, and what is shown follows that final outcome.
// Summon also fills in target, which the later steps read.
CombatActionCast::CombatActionCast(Spell* spell, Combatant* caster, Combatant* target, Item* item)
    : caster(caster), target(target), item(item), spell(spell) {}

CombatActionCast::CombatActionCast(Spell* spell, Combatant* caster, Combatant* target,
                                   rt::Vec3 targetPosition, Item* item, int damage)
    : caster(caster),
      target(target),
      targetPosition(targetPosition),
      item(item),
      spell(spell),
      damage(damage) {}

CombatActionCast::CombatActionCast(Spell* spell, Combatant* caster, rt::Vec3 targetPosition, Item* item)
    : caster(caster), targetPosition(targetPosition), item(item), spell(spell) {}

int CombatActionCast::SummonBonus(Combatant* caster, const Item* item) {
    int bonus = 0;
    // An item's bonus replaces the caster's own rather than adding to it. Without an item, an
    // awareness bonus of 3 gives 1.5 and so 2, while a caster that is no Character starts from 0.
    if (item)
        bonus = item->bonus;
    else if (const auto* character = dynamic_cast<const Character*>(caster))
        bonus = static_cast<int>(std::ceil(static_cast<float>(character->GetAwarenessBonus(nullptr)) * 0.5f));
    if (caster && caster->HasAbility(Ability::beastmaster)) bonus += DataManager::ABILITYBONUSBEASTMASTER;
    return bonus;
}

// A spell whose target has gone does nothing, and nothing is shown for it.
void CombatActionCast::StartAction(CombatActionObject* actionObject) {
    CombatAction::StartAction(actionObject);
    // Only a summoning may go on without a target, which is why Teleport can use its target
    // unchecked. Ending here skips the pause.
    if (!spell || (!target && spell->type != SpellType::Summon)) return EndAction();
    bool ok = spell->Cast(caster, target, item, true, damage, false);
    if (ok && spell->type == SpellType::Summon) ok = Summon();
    if (ok && spell->type == SpellType::Teleport) ok = Teleport();
    ShowResult(ok);
    // Rage and haste cast on oneself are used in this same turn.
    if (ok && target == caster && spell->type == SpellType::Enhance) {
        // Added to what is left of this turn: 1 attack left and an effect of 2 make 3.
        if (spell->effect == SpellEffect::Berserk)
            CombatView::attacks += target->GetEffect(SpellEffect::Berserk);
        if (spell->effect == SpellEffect::Quick) CombatView::moves += target->GetEffect(SpellEffect::Quick);
    }
    ShowStatus(ok);
    if (target) target->UpdateCombatant();
    Pause();
}

// The creature joins the caster's side at the end of the turn order; an occupied square refuses it.
bool CombatActionCast::Summon() {
    Creature* summoned = spell->creature;
    if (!summoned || !CombatView::instance ||
        !CombatView::IsEmpty(CombatView::GetMapPosition(targetPosition)))
        return false;
    // A summoning without a caster counts as the monsters' side.
    summoned->monster = !(caster && caster->isPlayer());
    const size_t before = CombatView::combatants.size();
    CombatView::instance->AddCombatant(summoned, targetPosition, SummonBonus(caster, item));
    // The longer list is the only sign used here that the creature was added; its last entry then
    // becomes the target.
    if (CombatView::combatants.size() == before) return false;
    target = CombatView::combatants.back();
    AudioManager::PlaySound(AudioManager::soundSummon);
    return true;
}

bool CombatActionCast::Teleport() {
    if (!CombatView::IsEmpty(CombatView::GetMapPosition(targetPosition))) return false;
    AudioManager::PlaySound(AudioManager::soundAfflict);
    target->position(targetPosition);
    ShowIcon(DataManager::iconMagic, targetPosition);
    return true;
}

// A failed summoning has no creature to mark, so its miss shows on the square it was meant for.
void CombatActionCast::ShowResult(bool ok) {
    rt::SceneObject* icon = DataManager::iconMiss;
    if (ok)
        icon = spell->type == SpellType::Damage || spell->type == SpellType::Drain ? DataManager::iconHit
                                                                                   : DataManager::iconMagic;
    else
        AudioManager::PlaySound(AudioManager::soundMiss);
    // Read after Teleport has moved the target, so the icon marks the new square, or the old one
    // if the move was refused.
    ShowIcon(icon, target ? target->position() : targetPosition);
}

void CombatActionCast::ShowStatus(bool ok) {
    CombatView* view = CombatView::instance;
    if (!view) return;
    if (ok && (spell->type == SpellType::Enhance || spell->type == SpellType::Afflict))
        view->SetCombatText(TextContainer::TextSpellEffect(spell->effect));
    else if (target)
        view->SetCombatText(target);
}
