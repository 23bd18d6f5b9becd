// SPDX-License-Identifier: MIT
#include "game/views/combat_casting_view.h"

#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/combatant.h"
#include "game/rules/spells/spell.h"
#include "game/views/list_index.h"

using T = TextContainer;

Spell* CombatCastingView::SelectedSpell() {
    Combatant* acting = caster();
    return acting ? EntryAt(acting->spells, selectedSpellID) : nullptr;
}

// Every monster in range counts as there, and a teleport always has somewhere to go.
bool CombatCastingView::Castable(Spell* spell) {
    // caster() is used without a null test of its own. That relies on the spell coming from
    // SelectedSpell, which gives null when nobody is acting.
    return spell && caster()->CanCast(spell, true, isEnemyTouch, canSummon, true, true);
}

void CombatCastingView::UpdateView() {
    DrawCaster();
    // These flags have to match the ones in Castable, or the list and the Cast button would
    // disagree about the same spell.
    if (ViewWindowManager::instance)
        ViewWindowManager::instance->DrawSpells(caster(), selectedSpellID, true, isEnemyTouch, canSummon,
                                                true, true);
    SetButtons();
}

void CombatCastingView::SetButtons() {
    Combatant* acting = caster();
    const bool spells = acting && !acting->spells.empty();
    // Cast depends on the selected spell, while Up, Down and Info need only a list that is not
    // empty, so a spell that cannot be cast here can still be read about.
    QuorvikEngine::SetButtons(When(Castable(SelectedSpell()), T::ButtonCast), When(spells, T::ButtonUp),
                              nullptr, nullptr, When(spells, T::ButtonInfo), nullptr, T::ButtonExit,
                              When(spells, T::ButtonDown), nullptr);
}

int CombatCastingView::EntryCount() { return caster() ? static_cast<int>(caster()->spells.size()) : 0; }

void CombatCastingView::PressButton0() {
    Spell* spell = SelectedSpell();
    // The check is repeated because OnButton passes button 0 on whether or not it had a label. The
    // null item tells the combat view that the spell comes from no item.
    if (Castable(spell)) Choose(spell, nullptr);
}

void CombatCastingView::ShowSelected() { ShowInfo(SelectedSpell(), nullptr); }
