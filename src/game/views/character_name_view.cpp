// SPDX-License-Identifier: MIT
#include "game/views/character_name_view.h"

#include <cctype>

#include "game/console/quorvik_engine.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/views/character_creation.h"
#include "game/views/exploration_view.h"
#include "runtime/input/input.h"
#include "runtime/scene/scene.h"

namespace {
// Zero without a window manager keeps the loop in LetterTypedAs from running, which is why that
// loop uses the instance without a check.
int LetterCount() { return ViewWindowManager::instance ? ViewWindowManager::instance->GetLetterCount() : 0; }
// The fallback must not be zero, because MoveInGrid divides by the row length.
int RowLength() { return ViewWindowManager::instance ? ViewWindowManager::instance->GetLetterRowCount() : 7; }
}  // namespace

void CharacterNameView::Describe(rt::FieldSet<CharacterNameView>& fields) {
    fields.Add("playerCharacter", &CharacterNameView::playerCharacter);
}

// While this screen is current the keyboard types into it rather than pressing buttons.
void CharacterNameView::Created() {
    instance = this;
    // The lambda captures nothing and reads both statics at each call, so it follows view changes
    // without being set again.
    QuorvikEngine::typingInFocus = [] { return instance && GameManager::view == instance; };
}

void CharacterNameView::Destroyed() {
    // If a newer instance has taken over, both the pointer and the typing hook belong to it and
    // must be left alone.
    if (instance != this) return;
    instance = nullptr;
    QuorvikEngine::typingInFocus = nullptr;
}

// The name and the selected letter are not reset, so coming back to this screen keeps what was
// typed.
void CharacterNameView::StartView(IView* lastview) {
    lastView = lastview;
    if (ViewWindowManager::instance) ViewWindowManager::instance->CenterCamera();
    UpdateView();
    SetCaps();
}

void CharacterNameView::SetActive(bool act) {
    if (act) StartView(lastView);
}

// Capitals for the first letter, small letters after it.
void CharacterNameView::SetCaps() {
    capitals = characterName.empty();
    if (ViewWindowManager::instance) ViewWindowManager::instance->SetLetterCapitals(capitals);
}

bool CharacterNameView::CanAddLetter() const {
    return static_cast<int>(characterName.size()) < DataManager::maximumNameLength;
}

void CharacterNameView::UpdateView() {
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->Reset();
        windows->DrawLetters(selectedLetter);
        windows->DrawText(TextContainer::SelectYourAdventurer + "\n\n" + TextContainer::Name +
                          TextContainer::ColorYellow + characterName + "</color>");
    }
    character_creation::DrawAdventurer();
    const bool named = !characterName.empty();
    QuorvikEngine::SetButtons(
        named ? ButtonLabel(TextContainer::ButtonChoose) : nullptr, TextContainer::ButtonUp,
        named ? ButtonLabel(TextContainer::ButtonDelete) : nullptr, TextContainer::ButtonLeft,
        CanAddLetter() ? ButtonLabel(TextContainer::ButtonOK) : nullptr, TextContainer::ButtonRight,
        TextContainer::ButtonCaps, TextContainer::ButtonDown, TextContainer::ButtonBack);
}

int CharacterNameView::MoveInGrid(int selected, int buttonNumber, int count, int rowLength) {
    const int c = count, r = rowLength;
    int next = selected;
    switch (buttonNumber) {
        case 1:
            next = selected - r;
            // Wraps to the bottom row of the same column: with 28 letters in rows of 7, Up from 3
            // gives -4, then 3 + 28 - 7 = 24. Staying in the column relies on count being a
            // multiple of the row length.
            if (next < 0) next = selected + c - r;
            break;
        case 7:
            next = selected + r;
            // The reverse of Up: from 24 the sum is 31, and 31 - 28 = 3.
            if (next >= c) next -= c;
            break;
        case 3:
            // Equal quotients mean the neighbour is in the same row. With rows of 7, Left from 7
            // compares 1 with 0 and jumps to 13, the end of its own row.
            next = selected / r == (selected - 1) / r ? selected - 1 : selected + r - 1;
            // Index 0 needs this extra step: -1 / 7 truncates to 0 in C++, so the test above sees
            // the same row and yields -1, which becomes 6 here.
            if (next < 0) next += r;
            break;
        case 5:
            // Right from 13 compares 1 with 2 and returns to 7, the start of the same row.
            next = selected / r == (selected + 1) / r ? selected + 1 : selected + 1 - r;
            if (next >= c) next -= r;
            break;
        default:
            break;
    }
    return next;
}

void CharacterNameView::AddLetter() {
    if (ViewWindowManager::instance) characterName += ViewWindowManager::instance->GetLetter(selectedLetter);
    SetCaps();
}

void CharacterNameView::DeleteLetter() {
    if (!characterName.empty()) characterName.pop_back();
    // Deleting the last remaining letter brings the capitals back.
    SetCaps();
}

void CharacterNameView::Keep() {
    if (playerCharacter) playerCharacter->characterName = characterName;
    ExplorationView* exploration = ExplorationView::instance;
    if (!exploration) return;
    // The name is already stored and the new game is set up before the view is pushed; without an
    // exploration view only the name is kept and this screen stays.
    exploration->SetUpNewGame();
    GameManager::PushView(exploration);
}

void CharacterNameView::OnButton(int buttonNumber) {
    switch (buttonNumber) {
        case 0:
            Keep();
            // Leaves without the redraw below, which would otherwise draw this screen over the
            // next one.
            return;
        case 8:
            character_creation::Back(lastView);
            return;
        case 1:
        case 3:
        case 5:
        case 7:
            selectedLetter = MoveInGrid(selectedLetter, buttonNumber, LetterCount(), RowLength());
            break;
        case 4:
            AddLetter();
            break;
        case 2:
            DeleteLetter();
            break;
        case 6:
            // The switch lasts until the next letter is added or deleted, because SetCaps then
            // sets the capitals from the name again.
            capitals = !capitals;
            if (ViewWindowManager::instance) ViewWindowManager::instance->SetLetterCapitals(capitals);
            break;
        default:
            return;
    }
    UpdateView();
}

int CharacterNameView::LetterTypedAs(char typed) const {
    const int count = LetterCount();
    for (int k = 0; k < count; ++k) {
        const std::string letter = ViewWindowManager::instance->GetLetter(k);
        // Raising the grid letter to upper case finds it in either capitals state, so typed has to
        // be upper case already. Entries longer than one byte cannot match a single char. The cast
        // is needed because toupper is undefined for negative values.
        if (letter.size() == 1 && std::toupper(static_cast<unsigned char>(letter[0])) == typed) return k;
    }
    return -1;
}

// Each key does what its button does, and only when that button is offered.
void CharacterNameView::Update(float) {
    if (GameManager::view != this || QuorvikEngine::OverlayOpen()) return;
    const rt::Input& input = GetScene().GetInput();
    const bool named = !characterName.empty();
    if (input.GetKeyDown(rt::Key::Enter) && named) {
        OnButton(0);
        // Enter may have opened the next screen, so no other key from this frame is handled.
        return;
    }
    if (input.GetKeyDown(rt::Key::Backspace) && named) OnButton(2);
    for (int k = static_cast<int>(rt::Key::Escape); k < static_cast<int>(rt::Key::Count); ++k) {
        const auto key = static_cast<rt::Key>(k);
        const auto typed = rt::TypedBy(key);
        // The length is tested for each key, since several can go down in one frame: with room for
        // one more letter, the second is dropped.
        if (!typed || !input.GetKeyDown(key) || !CanAddLetter()) continue;
        const int letter = LetterTypedAs(*typed);
        if (letter < 0) continue;
        // Button 4 adds the selected letter, so the selection moves to the typed one first and the
        // grid shows it as chosen.
        selectedLetter = letter;
        OnButton(4);
    }
}
