// SPDX-License-Identifier: MIT
#include "game/views/character_class_selector_view.h"

#include "game/console/quorvik_engine.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/rules/character_sprite_set.h"
#include "game/views/character_creation.h"
#include "game/views/character_roll_atributes_view.h"
#include "game/views/list_index.h"

namespace {
// Only the first three classes fit the vignette, in the cast slots 1, 3 and 5.
constexpr int kClassesShown = 3;
// Using odd slots leaves one slot free between neighbouring figures.
int SlotOfClass(int index) { return index * 2 + 1; }
}  // namespace

void CharacterClassSelectorView::Describe(rt::FieldSet<CharacterClassSelectorView>& fields) {
    fields.Add("spriteSets", &CharacterClassSelectorView::spriteSets)
        .Add("playerCharacter", &CharacterClassSelectorView::playerCharacter);
}

void CharacterClassSelectorView::Destroyed() {
    // Clears the pointer only if it still refers to this object; a later instance that has
    // replaced it stays registered.
    if (instance == this) instance = nullptr;
}

void CharacterClassSelectorView::Setup() {
    for (CharacterSpriteSet* set : spriteSets)
        if (set) set->Randomize();
}

void CharacterClassSelectorView::StartView(IView* lastview) {
    // Runs on every start, and SetActive also comes through StartView, so returning to this screen
    // clears the list again.
    if (playerCharacter) playerCharacter->inspiredBy.clear();
    lastView = lastview;
    if (ViewWindowManager::instance) ViewWindowManager::instance->CenterCamera();
    UpdateView();
}

void CharacterClassSelectorView::SetActive(bool act) {
    if (act) StartView(lastView);
}

CharacterSpriteSet* CharacterClassSelectorView::SelectedSet() const {
    return EntryAt(spriteSets, selectedClass);
}

void CharacterClassSelectorView::UpdateView() {
    CharacterSpriteSet* set = SelectedSet();
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->DrawVignette(nullptr);
        windows->Reset();
        for (int k = 0; k < kClassesShown && k < static_cast<int>(spriteSets.size()); ++k) {
            // Skipping rather than stopping leaves a gap for a missing set, so the classes after
            // it keep their own slots.
            if (!spriteSets[k]) continue;
            windows->DrawVignetteCast(SlotOfClass(k), spriteSets[k]->sprite());
            windows->FlipVignetteCast(SlotOfClass(k), true);
        }
        std::string text = TextContainer::SelectYourAdventurer + "\n\n";
        // The text depends on the chosen appearance as well as the class, because isMale is read
        // from the set; it is therefore rebuilt on each update.
        if (set) text += TextContainer::CharClassDescription(set->characterClass, set->isMale());
        windows->DrawText(text);
        windows->DrawTargetSelectorCursor(SlotOfClass(selectedClass), true);
    }
    QuorvikEngine::SetButtons(TextContainer::ButtonChoose, TextContainer::ButtonUp, nullptr,
                              TextContainer::ButtonLeft, nullptr, TextContainer::ButtonRight, nullptr,
                              TextContainer::ButtonDown, TextContainer::ButtonBack);
}

void CharacterClassSelectorView::StepAppearance(int step) {
    // The new index is handed over without a range check here: stepping down from 0 passes -1, so
    // the limits are up to the sprite set.
    if (CharacterSpriteSet* set = SelectedSet()) set->selected(set->selected() + step);
    UpdateView();
}

void CharacterClassSelectorView::Keep() {
    CharacterSpriteSet* set = SelectedSet();
    // Without a set or a character nothing is stored and the player stays on this screen.
    if (!set || !playerCharacter) return;
    // Class and sprite are each written to both the current and the original field, so a new
    // adventurer starts with the two equal.
    playerCharacter->characterClass = playerCharacter->characterClassOriginal = set->characterClass;
    playerCharacter->sprite = playerCharacter->spriteOriginal = set->sprite();
    playerCharacter->isMale = set->isMale();
    playerCharacter->isBlack = set->isBlack();
    playerCharacter->bestAttribute = set->bestAttribute;
    // Pushed last, so the next screen opens on a character that already has its class, sprite and
    // best attribute. If that screen does not exist, the choice is still stored and this one
    // remains.
    if (CharacterRollAtributesView::instance) GameManager::PushView(CharacterRollAtributesView::instance);
}

void CharacterClassSelectorView::OnButton(int buttonNumber) {
    const int count = static_cast<int>(spriteSets.size());
    switch (buttonNumber) {
        case 0:
            Keep();
            break;
        case 1:
            StepAppearance(1);
            break;
        case 3:
        case 5:
            // Left from class 0 passes -1 and Right from the last class passes count; WrapIndex
            // receives both unadjusted.
            selectedClass = WrapIndex(selectedClass + (buttonNumber == 3 ? -1 : 1), count);
            UpdateView();
            break;
        case 7:
            StepAppearance(-1);
            break;
        case 8:
            character_creation::Back(lastView);
            break;
        default:
            break;
    }
}
