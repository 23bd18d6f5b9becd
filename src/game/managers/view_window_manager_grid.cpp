// SPDX-License-Identifier: MIT
// The letter grid of name entry and the formation picture with its turn-order strip.
#include <algorithm>
#include <cctype>

#include "game/managers/data_manager.h"
#include "game/managers/view_window_manager.h"
#include "game/managers/view_window_manager_elements.h"
#include "game/ui/cursor.h"

namespace {
// Letters are plain ASCII; anything else in a letter is left as authored.
std::string WithCase(std::string text, bool caps) {
    for (char& c : text) {
        // The cast to unsigned char comes first because toupper and tolower are undefined for
        // negative char values, which bytes of 0x80 and above can be.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) c = static_cast<char>(caps ? std::toupper(byte) : std::tolower(byte));
    }
    return text;
}

// Answers null for an index outside the list, so a selection of -1 or a place without an element
// ends in the null checks of the window helpers and the callers.
template <class T>
T* At(const std::vector<T*>& elements, int index) {
    return index >= 0 && index < static_cast<int>(elements.size()) ? elements[index] : nullptr;
}

// Reactivates the portrait's object, which DrawFormation hides before it fills the places.
void ShowPortrait(rt::SpriteRenderer* portrait, const rt::SpriteRef& sprite) {
    if (!portrait) return;
    portrait->sprite = sprite;
    window::Show(portrait, true);
}
}  // namespace

// Rewrites the labels themselves, so GetLetter afterwards returns letters in the case last set
// here.
void ViewWindowManager::SetLetterCapitals(bool caps) {
    for (TextWithShadow* letter : letters) window::Write(letter, WithCase(window::Shown(letter), caps));
}

void ViewWindowManager::DrawLetters(int selected) {
    window::Show(letterParentObject, true);
    const rt::Color white = DataManager::GetColor(C64Color::white);
    // Painting all letters white first clears the previous highlight without having to remember
    // which letter had it.
    for (TextWithShadow* letter : letters) window::Paint(letter, white);
    TextWithShadow* chosen = At(letters, selected);
    window::Paint(chosen, DataManager::GetColor(C64Color::yellow));
    Cursor* cursor = DataManager::cursor;
    if (!cursor) return;
    cursor->SetActive(true);
    if (chosen) cursor->position(chosen->Object().WorldPosition());
}

std::string ViewWindowManager::GetLetter(int selected) const { return window::Shown(At(letters, selected)); }

// Hides the parent object only; the letters keep their text and colour for the next DrawLetters.
void ViewWindowManager::RemoveLetters() { window::Show(letterParentObject, false); }

// A turn number belongs to its portrait's object, so it disappears with an empty place.
void ViewWindowManager::DrawFormation() {
    window::Show(formationSpriteRenderer, true);
    // All portraits are hidden first because only the occupied places are shown again below.
    for (rt::SpriteRenderer* portrait : formationCharacterSpriteRenderers) window::Show(portrait, false);
    if (party) {
        const std::vector<int> places = party->FormationPlaces();
        // Bounded by the member count and the places list, so places[p] stays in range when the
        // two differ.
        const int count = std::min(party->MemberCount(), static_cast<int>(places.size()));
        for (int p = 0; p < count; ++p) {
            IWindowCombatant* member = party->Member(p);
            if (!member) continue;
            // The value places[p] is a position in the picture, not a member index: if places[1]
            // is 4, member 1 appears in portrait 4 and its turn number in label 4.
            ShowPortrait(At(formationCharacterSpriteRenderers, places[p]), member->GetIcon());
            // GetTurnOrder counts from 0 and the picture from 1, so turn order 0 is written as 1.
            window::Write(At(formationTurnOrder, places[p]), std::to_string(party->GetTurnOrder(p) + 1));
        }
    }
    window::Show(turnOrderSpriteRenderer, true);
    for (rt::SpriteRenderer* portrait : turnOrderCharacterSpriteRenderers) window::Show(portrait, false);
    if (!party) return;
    const std::vector<int> order = party->TurnOrder();
    // Entries of the order are party indexes: for 2, 0, 1 the strip starts with member 2. A
    // missing member leaves its place in the strip hidden.
    for (int t = 0; t < 3 && t < static_cast<int>(order.size()); ++t)
        if (IWindowCombatant* member = PartyMember(order[t]))
            ShowPortrait(At(turnOrderCharacterSpriteRenderers, t), member->GetIcon());
}

void ViewWindowManager::DrawFormationCursor(int selectedCharacter) {
    Cursor* cursor = DataManager::cursor;
    if (!PartyMember(selectedCharacter) || !cursor) return;
    const std::vector<int> places = party->FormationPlaces();
    if (selectedCharacter >= static_cast<int>(places.size())) return;
    if (rt::SpriteRenderer* portrait = At(formationCharacterSpriteRenderers, places[selectedCharacter]))
        cursor->position(portrait->Object().WorldPosition());
    cursor->SetActive(true);
}

void ViewWindowManager::RemoveFormation() {
    window::Show(formationSpriteRenderer, false);
    for (rt::SpriteRenderer* portrait : formationCharacterSpriteRenderers) window::Show(portrait, false);
    window::Show(turnOrderSpriteRenderer, false);
    for (rt::SpriteRenderer* portrait : turnOrderCharacterSpriteRenderers) window::Show(portrait, false);
}
