// SPDX-License-Identifier: MIT
// The keypad of a party member's turn: moving, opening the menus, passing, and choosing a target
// (or only looking) with the targeting cursor; and where that cursor goes when a menu hands back
// a spell.
#include <memory>

#include "game/audio/audio_manager.h"
#include "game/combat/combat_action_turn.h"
#include "game/combat/combat_arrows.h"
#include "game/combat/combat_view.h"
#include "game/console/quorvik_engine.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/rules/combatant.h"
#include "game/rules/spells/spell.h"
#include "game/ui/cursor.h"
#include "game/views/combat_casting_view.h"
#include "game/views/combat_inventory_view.h"
#include "game/views/info_view.h"
#include "runtime/scene/scene_object.h"

namespace {
rt::Vec3 Moved(rt::Vec3 position, GridPos step) {
    return {position.x + static_cast<float>(step.x), position.y + static_cast<float>(step.y), position.z};
}

rt::Vec3 TargetingPosition() {
    return DataManager::targetingCursor ? DataManager::targetingCursor->position() : rt::Vec3{};
}

void PlaceTargetingCursor(rt::Vec3 position) {
    if (DataManager::targetingCursor) DataManager::targetingCursor->position(position);
}

void ShowIcon(rt::SceneObject* icon, rt::Vec3 position) {
    if (!icon) return;
    icon->SetWorldPosition(position);
    icon->SetActive(true);
}

// The foe the cursor starts on: the last one while it still stands (and, for an attack without
// range, still stands next to the attacker), else the nearest monster, else the attacker itself.
Combatant& FirstTarget(Combatant& combatant, bool needsReach) {
    Combatant* enemy = combatant.lastEnemy;
    const bool stale =
        !enemy || enemy->isDead() ||
        (needsReach && !combatant.Ranged() && !CombatView::IsAdjacent(&combatant, enemy, false));
    if (stale) {
        enemy = CombatView::GetNearestCombatant(&combatant, false);
        combatant.lastEnemy = enemy ? enemy : &combatant;
    }
    return *combatant.lastEnemy;
}

// The menus are told the situation around the caster before they open.
void OpenMenu(const Combatant& combatant, bool spells) {
    const GridPos cell = CombatView::GetMapPosition(&combatant);
    const bool enemyTouch = CombatView::IsCombatantAround(cell, false);
    const bool canSummon = CombatView::IsEmptyAround(cell);
    if (spells) {
        CombatCastingView::isEnemyTouch = enemyTouch;
        CombatCastingView::canSummon = canSummon;
        if (CombatCastingView::instance) GameManager::PushView(CombatCastingView::instance);
    } else {
        CombatInventoryView::isEnemyTouch = enemyTouch;
        CombatInventoryView::canSummon = canSummon;
        if (CombatInventoryView::instance) GameManager::PushView(CombatInventoryView::instance);
    }
}

// One cell; the last move forfeits the turn's attacks.
void Step(CombatView& view, Combatant& combatant, GridPos step) {
    if (--CombatView::moves <= 0) CombatView::attacks = 0;
    combatant.position(Moved(combatant.position(), step));
    AudioManager::PlaySound(AudioManager::soundStep);
    view.DoTurn();
}

void StartTargeting(CombatView& view, rt::Vec3 at) {
    PlaceTargetingCursor(at);
    CombatView::selectedSpell = nullptr;
    view.combatState = CombatState::SelectTarget;
    view.UpdateView();
}

void OnTurnButton(CombatView& view, Combatant& combatant, int buttonNumber) {
    if (const CombatArrow* arrow = ArrowOf(buttonNumber)) return Step(view, combatant, arrow->step);
    switch (buttonNumber) {
        case 0: {
            rt::Vec3 aim = FirstTarget(combatant, true).position();
            if (combatant.Area()) aim = CombatView::GetOptimalAreaSpellPosition(false).value_or(aim);
            return StartTargeting(view, aim);
        }
        case 2:
        case 8:
            CombatView::SetSpell(nullptr, nullptr);
            return OpenMenu(combatant, buttonNumber == 8);
        case 4:
            view.viewMode = true;
            return StartTargeting(view, combatant.position());
        case 6:
            return view.EndCombatant();
        default:
            return;
    }
}

// Button 0 of target selection: commits to the act, or for a teleport first picks whom to send.
void Confirm(CombatView& view, Combatant& combatant) {
    if (view.viewMode) return;
    const rt::Vec3 aim = TargetingPosition();
    Spell* spell = CombatView::selectedSpell;
    const bool teleport = spell && spell->type == SpellType::Teleport;
    if (teleport && !view.teleportMode) {
        ShowIcon(DataManager::iconMagic, aim);
        view.teleportTarget = CombatView::targetCombatant();
        view.teleportMode = true;
        return view.UpdateView();
    }
    Combatant* target = teleport ? view.teleportTarget : CombatView::targetCombatant();
    view.teleportMode = false;
    if (DataManager::targetingCursor) DataManager::targetingCursor->SetActive(false);
    DataManager::HideIcons();
    if (!spell) {
        view.Attack(&combatant, aim);
        return CombatView::AddAction(std::make_unique<CombatActionDoTurn>(), false);
    }
    view.Cast(spell, CombatView::selectedItem, &combatant, target, aim);
}

void ShowInfo(CombatView& view) {
    Combatant* target = CombatView::targetCombatant();
    if (!target || !InfoView::instance) return;
    InfoView::instance->Setup(target, target->sprite, view.vignetteSprite(), target, nullptr, false);
    view.infoActive = true;
    GameManager::PushView(InfoView::instance);
}

// Back goes one step back: from choosing where to teleport to choosing whom, else to the menu the
// spell or item came from, else to the turn. A teleport of oneself has no "whom" step, so its Back
// reopens the menu; otherwise it would leave a screen without a way out.
void Back(CombatView& view, Combatant& combatant) {
    view.viewMode = false;
    const Spell* spell = CombatView::selectedSpell;
    if (view.teleportMode && spell && spell->target != SpellTarget::Self) {
        view.teleportMode = false;
        return view.UpdateView();
    }
    view.teleportMode = false;
    // Leaving the menu with Exit then lands on the turn, not on a cursor with nothing to aim.
    view.combatState = CombatState::Turn;
    if (CombatView::selectedItem) return OpenMenu(combatant, false);
    if (spell) return OpenMenu(combatant, true);
    view.UpdateView();
}

void OnTargetButton(CombatView& view, Combatant& combatant, int buttonNumber) {
    if (const CombatArrow* arrow = ArrowOf(buttonNumber)) {
        PlaceTargetingCursor(Moved(TargetingPosition(), arrow->step));
        return view.UpdateView();
    }
    switch (buttonNumber) {
        case 0:
            return Confirm(view, combatant);
        case 4:
            return ShowInfo(view);
        case 6:
            view.viewMode = view.teleportMode = false;
            view.combatState = CombatState::Turn;
            return view.UpdateView();
        case 8:
            return Back(view, combatant);
        default:
            return;
    }
}

// Where the cursor starts for a spell that needs aiming.
rt::Vec3 SpellAim(Spell& spell, Combatant& caster) {
    const rt::Vec3 own = caster.position();
    if (spell.target == SpellTarget::Area)
        return CombatView::GetOptimalAreaSpellPosition(spell.IsFriendly()).value_or(own);
    if (spell.type == SpellType::Summon) return CombatView::GetSuggestedSummonPosition(own);
    const bool atFoe = spell.target == SpellTarget::Range ||
                       (spell.target == SpellTarget::Touch && spell.type != SpellType::Teleport);
    if (!spell.IsFriendly() && atFoe) return FirstTarget(caster, false).position();
    return own;
}
}  // namespace

void CombatView::OnButton(int buttonNumber) {
    Combatant* combatant = selectedCombatant();
    if (!combatant || !combatant->isPlayer()) return;
    if (combatState == CombatState::Turn)
        OnTurnButton(*this, *combatant, buttonNumber);
    else if (combatState == CombatState::SelectTarget)
        OnTargetButton(*this, *combatant, buttonNumber);
}

// Back from a menu or the information screen.
void CombatView::SetActive(bool act) {
    if (!act) return;
    QuorvikEngine::CenterCameraAt(Object().WorldPosition());
    Combatant* caster = selectedCombatant();
    if (infoActive) {
        infoActive = false;
    } else if (selectedSpell && caster) {
        Spell& spell = *selectedSpell;
        if (spell.target != SpellTarget::Self) {
            combatState = CombatState::SelectTarget;
            PlaceTargetingCursor(SpellAim(spell, *caster));
        } else if (spell.type == SpellType::Teleport) {
            combatState = CombatState::SelectTarget;
            teleportMode = true;
            teleportTarget = caster;
            ShowIcon(DataManager::iconMagic, caster->position());
            PlaceTargetingCursor(caster->position());
        } else {
            Cast(&spell, selectedItem, caster, caster, caster->position());
            // The cast plays now; the turn's buttons come back with the do-turn it queued.
            if (!actionQueue.empty()) return;
        }
    }
    UpdateView();
}
