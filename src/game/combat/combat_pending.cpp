// SPDX-License-Identifier: MIT
// UNFINISHED: parts of the fight that are still being written. Each section goes when its real
// code lands in its own file; until then the fight does not play.
#include <string>

#include "game/combat/combat_view.h"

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
