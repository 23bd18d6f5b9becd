// SPDX-License-Identifier: MIT
// UNFINISHED: parts of the fight that are still being written. Each section goes when its real
// code lands in its own file; until then the fight does not play.
#include <string>
#include <vector>

#include "game/combat/combat_view.h"
#include "game/combat/strategy.h"

// --- The turn cycle and its buttons.
void CombatView::StartView(IView* lastview) { lastView = lastview; }
void CombatView::SetActive(bool) {}
void CombatView::OnButton(int) {}
void CombatView::UpdateView() {}
void CombatView::SetCombatText(Combatant*) {}
void CombatView::SetCombatText(const std::string&) {}
void CombatView::StartCombatant() {}
void CombatView::DoTurn() {}
void CombatView::EndCombatant() {}

// --- The end of a battle.
void CombatView::CombatResolution() {}

// --- The monster AI.
bool Strategy::DoTurn(Combatant*) { return false; }
void Strategy::MoveTowards(Combatant*, Combatant*) {}
std::vector<Spell*> Strategy::GetCastableSpells(Combatant*) { return {}; }

// --- The combat menus.
#include "game/views/combat_casting_view.h"
#include "game/views/combat_inventory_view.h"
void CombatCastingView::StartView(IView* lastview) { lastView = lastview; }
void CombatCastingView::SetActive(bool) {}
void CombatCastingView::OnButton(int) {}
void CombatCastingView::UpdateView() {}
void CombatCastingView::SetButtons() {}
Combatant* CombatCastingView::caster() { return CombatView::selectedCombatant(); }
void CombatInventoryView::StartView(IView* lastview) { lastView = lastview; }
void CombatInventoryView::SetActive(bool) {}
void CombatInventoryView::OnButton(int) {}
void CombatInventoryView::UpdateView() {}
void CombatInventoryView::SetButtons() {}
Combatant* CombatInventoryView::caster() { return CombatView::selectedCombatant(); }
