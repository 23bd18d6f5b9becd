// SPDX-License-Identifier: MIT
// What the fight shows between steps: the cursors, the banner of moves and attacks, the nine labels
// and the status line of whoever is in focus.
#include <array>
#include <string>

#include "game/combat/combat_arrows.h"
#include "game/combat/combat_encounter.h"
#include "game/combat/combat_view.h"
#include "game/console/quorvik_engine.h"
#include "game/managers/data_manager.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/rules/spells/spell.h"
#include "game/rules/text_replace.h"
#include "game/ui/cursor.h"
#include "game/ui/text_with_shadow.h"
#include "runtime/scene/scene_object.h"

namespace {
using T = TextContainer;
// The nine labels; an empty one is a button without a function.
using Labels = std::array<std::string, 9>;

// Empty text becomes a null label, so a slot that was never filled reaches the engine as a button
// without a function.
ButtonLabel Label(const std::string& text) { return text.empty() ? ButtonLabel(nullptr) : ButtonLabel(text); }

void Show(const Labels& l) {
    QuorvikEngine::SetButtons(Label(l[0]), Label(l[1]), Label(l[2]), Label(l[3]), Label(l[4]), Label(l[5]),
                              Label(l[6]), Label(l[7]), Label(l[8]));
}

// UpdateView hides the icon before the labels are worked out, so it stays visible just when a
// label function asks for it during that refresh.
void ShowArea(rt::Vec3 position) {
    if (!DataManager::iconArea) return;
    DataManager::iconArea->SetWorldPosition(position);
    DataManager::iconArea->SetActive(true);
}

rt::Vec3 TargetingPosition() {
    return DataManager::targetingCursor ? DataManager::targetingCursor->position() : rt::Vec3{};
}

// The cursor keeps a position while inactive, and targetCombatant reads it regardless; this tells
// whether the player really sees it there.
bool TargetingShown() {
    return DataManager::targetingCursor && DataManager::targetingCursor->Object().ActiveSelf();
}

// The slots must match the cases in OnTurnButton: 0 attacks, 2 opens items, 4 looks around, 6
// passes and 8 opens spells.
Labels TurnLabels(Combatant& c) {
    Labels l;
    const GridPos cell = CombatView::GetMapPosition(&c);
    const bool enemyTouch = CombatView::IsCombatantAround(cell, false);
    const bool canSummon = CombatView::IsEmptyAround(cell);
    // An adjacent foe wins over range: a ranged combatant with an enemy beside it is offered the
    // attack label, and the fire label just when nobody hostile is next to it.
    if (CombatView::attacks > 0 && CombatView::IsCombatantAround(cell, !c.isPlayer()))
        l[0] = T::ButtonAttack;
    else if (CombatView::attacks > 0 && c.Ranged())
        l[0] = T::ButtonFire;
    for (const CombatArrow& arrow : kCombatArrows)
        if (CombatView::moves > 0 && CombatView::IsEmpty(Beside(cell, arrow.step)))
            l[arrow.button] = *arrow.label;
    // Being able to change weapons is reason enough to open the items, even when nothing can be
    // used.
    if (c.CanUseItem(true, enemyTouch, canSummon, true, true) || c.CanEquipWeapon()) l[2] = T::ButtonItems;
    l[4] = T::ButtonView;
    l[6] = T::ButtonPass;
    if (c.CanCast(true, enemyTouch, canSummon, true, true)) l[8] = T::ButtonSpells;
    return l;
}

// Buttons 0, 6 and 8 while aiming an attack; a reach without range is shown around the attacker,
// an area attack around the cursor.
void AttackLabels(Combatant& attacker, Combatant* target, Labels& l) {
    // Range lifts the need to stand next to the target, but the target must still be a monster.
    bool canHit = target && !target->isPlayer() &&
                  (CombatView::IsAdjacent(&attacker, target, false) || attacker.Ranged());
    if (attacker.Area()) {
        ShowArea(TargetingPosition());
        // An area attack may be centred on an empty cell, provided a monster stands beside it.
        // With a party member on the aimed cell this exception does not apply.
        if (!target && CombatView::IsCombatantAround(CombatView::GetMapPosition(TargetingPosition()), false))
            canHit = true;
    } else if (!attacker.Ranged()) {
        ShowArea(attacker.position());
    }
    if (canHit) l[0] = T::ButtonTarget;
    l[6] = T::ButtonCancel;
}

// A friendly spell aims at the caster's own side, any other at the other side.
bool RightSide(Spell& spell, Combatant& caster, Combatant& target) {
    // Both sides of the comparison must agree. A friendly spell on a fellow party member gives
    // true == true and passes; a hostile one gives false == true and fails; a hostile one on a
    // monster gives false == false and passes.
    return spell.IsFriendly() == (target.isPlayer() == caster.isPlayer());
}

// Whether button 0 may cast the spell on what the cursor shows.
bool CanAim(Spell& spell, Combatant& caster, Combatant* target) {
    // Teleport may send friend or foe, so for it a combatant under the cursor is enough and
    // neither side nor distance is checked.
    const bool anyForTeleport = spell.type == SpellType::Teleport && target;
    switch (spell.target) {
        case SpellTarget::Area:
            // Besides answering, this marks the affected cells around the cursor. An area spell
            // needs no combatant on the aimed cell, so the answer is yes everywhere.
            ShowArea(TargetingPosition());
            return true;
        case SpellTarget::Range:
            return (target && RightSide(spell, caster, *target)) || anyForTeleport;
        case SpellTarget::Touch:
            ShowArea(caster.position());
            // IsAdjacent leaves out the centre here, so the caster is allowed by a separate
            // comparison; that lets a touch spell be cast on oneself.
            return (target && (CombatView::IsAdjacent(target, &caster, false) || target == &caster) &&
                    RightSide(spell, caster, *target)) ||
                   anyForTeleport;
        case SpellTarget::Self:
            return false;
    }
    return false;
}

const std::string& AimLabel(const Spell& spell) {
    if (spell.type == SpellType::Heal) return T::ButtonHeal;
    if (spell.type == SpellType::Restore) return T::ButtonRestore;
    return T::ButtonTarget;
}

void SpellLabels(const CombatView& view, Spell& spell, Combatant& caster, Combatant* target, Labels& l) {
    const GridPos aimed = CombatView::GetMapPosition(TargetingPosition());
    // Tested before the spell's own target kind: a teleport of oneself has target Self but does
    // wait for a destination, and would otherwise leave by the early return below without any
    // labels.
    if (view.teleportMode) {
        if (CombatView::IsEmpty(aimed)) l[0] = T::ButtonTeleport;
    } else if (spell.type == SpellType::Summon) {
        ShowArea(caster.position());
        // The summoned one needs a free cell next to the caster; the caster's own cell is
        // excluded.
        if (CombatView::IsAdjacent(aimed, CombatView::GetMapPosition(&caster), false) &&
            CombatView::IsEmpty(aimed))
            l[0] = T::ButtonSummon;
    } else if (spell.target == SpellTarget::Self) {
        return;  // cast as soon as chosen; it never waits here
    } else if (CanAim(spell, caster, target)) {
        l[0] = AimLabel(spell);
    }
    l[6] = T::ButtonExit;
    l[8] = T::ButtonBack;
}

// Looking around comes first and offers no action on button 0. Without a chosen spell the cursor
// is aiming an attack.
Labels TargetLabels(const CombatView& view, Combatant& c) {
    Labels l;
    Combatant* target = CombatView::targetCombatant();
    if (view.viewMode)
        l[6] = T::ButtonCancel;
    else if (!CombatView::selectedSpell)
        AttackLabels(c, target, l);
    else
        SpellLabels(view, *CombatView::selectedSpell, c, target, l);
    const GridPos aimed = CombatView::GetMapPosition(TargetingPosition());
    // Aiming needs only walkable ground, unlike a step, which needs an empty cell: the cursor has
    // to be able to move onto combatants.
    for (const CombatArrow& arrow : kCombatArrows)
        if (CombatView::IsWalkable(Beside(aimed, arrow.step))) l[arrow.button] = *arrow.label;
    if (target) l[4] = T::ButtonInfo;
    return l;
}

// The marker on the acting combatant stops animating while the targeting cursor is out, and the
// two swap back when selection ends.
void ShowCursors(bool selecting) {
    if (DataManager::cursor) DataManager::cursor->Animate(!selecting);
    if (DataManager::targetingCursor) DataManager::targetingCursor->SetActive(selecting);
}

// Only worth showing when a turn holds more than one move or attack.
void ShowBanner(const CombatView& view, bool shown) {
    if (view.topBanner) view.topBanner->SetActive(shown);
    if (!shown) return;
    if (view.topBannerMoves) view.topBannerMoves->SetText(std::to_string(CombatView::moves));
    if (view.topBannerAttacks) view.topBannerAttacks->SetText(std::to_string(CombatView::attacks));
}

// What the status line says while the cursor shows an empty cell.
std::string Prompt(const CombatView& view) {
    // The item is asked first because one that casts is handed over together with its spell, and
    // the line should then name the item.
    if (CombatView::selectedItem)
        return ReplaceAll(T::CombatUse, T::CombatTagUse, CombatView::selectedItem->itemName);
    if (CombatView::selectedSpell)
        return ReplaceAll(T::CombatCast, T::CombatTagUse, CombatView::selectedSpell->spellName);
    if (view.viewMode) return T::CombatView;
    if (view.teleportMode) return T::CombatTeleport;
    return T::CombatAttack;
}
}  // namespace

void CombatView::UpdateView() {
    Combatant* combatant = selectedCombatant();
    if (!combatant) return;
    if (DataManager::cursor) {
        DataManager::cursor->position(combatant->position());
        DataManager::cursor->SetActive(true);
    }
    // Hidden up front so that a mark from the previous refresh does not linger; the label
    // functions below show it again where it applies.
    if (DataManager::iconArea) DataManager::iconArea->SetActive(false);
    if (!combatant->isPlayer()) {
        ShowBanner(*this, false);
        // All nine labels are empty during a monster's turn, matching OnButton, which ignores
        // presses then.
        Show(Labels{});
    } else {
        // One move and one attack leave the banner hidden; three moves and one attack show it.
        ShowBanner(*this, attacks > 1 || moves >= 2);
        const bool selecting = combatState == CombatState::SelectTarget;
        ShowCursors(selecting);
        // Outside the turn and target selection, as when a combatant is starting or ending, a
        // party member gets no buttons either.
        if (selecting)
            Show(TargetLabels(*this, *combatant));
        else
            Show(combatState == CombatState::Turn ? TurnLabels(*combatant) : Labels{});
    }
    Combatant* target = targetCombatant();
    // A visible cursor on someone describes that combatant. A visible cursor on an empty cell
    // during selection gives the prompt, and outside selection the line falls back to whoever has
    // the turn.
    if (TargetingShown() && target)
        SetCombatText(target);
    else if (combatState != CombatState::SelectTarget || target)
        SetCombatText(combatant);
    else
        SetCombatText(Prompt(*this));
}

void CombatView::SetCombatText(Combatant* target) {
    if (!target) return;
    // The bracket stays open until the end so that spell points can join it, giving a shape like
    // "Name (HP: 12, SP: 5)" with the labels taken from the text container.
    std::string text = target->Label() + " (" + T::HP + ": " + std::to_string(target->hpActual);
    // Only a Character with spell points left gets the second figure; at 0 it is left out.
    if (auto* character = dynamic_cast<Character*>(target); character && character->SP() > 0)
        text += ", " + T::SP + ": " + std::to_string(character->SP());
    SetCombatText(text + ")");
}

void CombatView::SetCombatText(const std::string& text) {
    if (combatText) combatText->SetText(text);
}
