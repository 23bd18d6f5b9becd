// SPDX-License-Identifier: MIT
#include "game/views/casting_view.h"

#include "game/console/quorvik_engine.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/rules/spells/spell.h"
#include "game/views/info_view.h"
#include "game/views/party_places.h"
#include "game/views/spell_target_selector_view.h"
#include "game/world/party.h"

using T = TextContainer;

// Only the spell is reset; selectedCharacter stays as it was, so a caller can choose the member
// with SetSelectedCharacter before opening the screen.
void CastingView::StartView(IView* lastview) {
    lastView = lastview;
    selectedSpell = 0;
    Show();
}

// Coming back from the selector or the information keeps the spell the player was on.
void CastingView::SetActive(bool act) {
    if (act) Show();
}

void CastingView::Show() {
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->CenterCamera();
        windows->Reset();
        windows->DrawVignette(vignetteSprite);
    }
    Update();
}

Character* CastingView::Caster() const { return party_places::Member(selectedCharacter); }

// Null stands for "no spell" in every case: no caster, an empty list or an index outside it. A
// non-null result therefore also means that Caster() is not null, which Update and OnButton rely
// on when they call CanCast.
Spell* CastingView::SelectedSpell() const {
    Character* caster = Caster();
    if (!caster || selectedSpell < 0 || selectedSpell >= static_cast<int>(caster->spells.size()))
        return nullptr;
    return caster->spells[selectedSpell];
}

void CastingView::Update() {
    Character* caster = Caster();
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->DrawParty();
        windows->DrawCharacterCursor(selectedCharacter, true);
        windows->DrawSpells(caster, selectedSpell, false, false, false, false, false);
    }
    Spell* spell = SelectedSpell();
    const bool hasSpells = spell != nullptr;
    // The test for hasSpells must come first, because caster may be null when there is no spell.
    // The five false flags are the same ones OnButton passes, so the offered button and the
    // accepted press agree.
    const bool castable = hasSpells && caster->CanCast(spell, false, false, false, false, false);
    const bool severalMembers = party_places::SeveralMembers();
    // Gives the label when the condition holds and a null label otherwise, which is how a button
    // is left out.
    auto when = [](bool shown, const std::string& label) { return shown ? ButtonLabel(label) : nullptr; };
    QuorvikEngine::SetButtons(when(castable, T::ButtonCast), when(hasSpells, T::ButtonUp), nullptr,
                              when(severalMembers, T::ButtonLeft), when(hasSpells, T::ButtonInfo),
                              when(severalMembers, T::ButtonRight), T::ButtonExit,
                              when(hasSpells, T::ButtonDown), T::ButtonBack);
}

void CastingView::TurnSpell(int step) {
    Character* caster = Caster();
    const int count = caster ? static_cast<int>(caster->spells.size()) : 0;
    // Adding count before the second remainder handles the negative result C++ gives for a step
    // below zero: with 5 spells, going up from 0 gives -1, then 4. Going down from 4 gives 5, then
    // 0.
    if (count > 0) selectedSpell = ((selectedSpell + step) % count + count) % count;
    Update();
}

void CastingView::TurnMember(int step) {
    // Update does not reset the windows itself, so the previous member's contents are cleared here
    // first.
    if (ViewWindowManager::instance) ViewWindowManager::instance->Reset();
    selectedCharacter = party_places::Next(selectedCharacter, step);
    // The next member may know fewer spells, so the old index could lie beyond the end of the new
    // list.
    selectedSpell = 0;
    Update();
}

void CastingView::OnButton(int buttonNumber) {
    Spell* spell = SelectedSpell();
    switch (buttonNumber) {
        case 1:
        case 7:
            if (spell) TurnSpell(buttonNumber == 1 ? -1 : 1);
            break;
        case 3:
        case 5:
            if (party_places::SeveralMembers()) TurnMember(buttonNumber == 3 ? 1 : -1);
            break;
        case 0:
            // Tested again on the press, since the button number alone does not show that Cast was
            // on offer.
            if (!spell || !Caster()->CanCast(spell, false, false, false, false, false)) break;
            // The selector is one shared instance, so it has to be given the spell and caster
            // before it is pushed.
            SpellTargetSelectorView::instance->Setup(spell, Caster(), nullptr, {});
            GameManager::PushView(SpellTargetSelectorView::instance);
            break;
        case 4:
            if (!spell) break;
            InfoView::instance->Setup(spell, nullptr, vignetteSprite, Caster(), nullptr, false);
            GameManager::PushView(InfoView::instance);
            break;
        case 6:
            GameManager::ExitToExploration(lastView);
            break;
        case 8:
            GameManager::PopView();
            break;
        default:
            break;
    }
}
