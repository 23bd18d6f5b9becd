// SPDX-License-Identifier: MIT
// UNFINISHED: parts of the fight that are still being written. Each section goes when its real
// code lands in its own file; until then the fight does not play.
#include <string>
#include <vector>

#include "game/combat/combat_view.h"
#include "game/combat/strategy.h"

// --- Attacks and casting.
void CombatView::Attack(Combatant*, rt::Vec3) {}
void CombatView::Cast(Spell*, Item*, Combatant*, Combatant*, rt::Vec3) {}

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
