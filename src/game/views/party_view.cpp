// SPDX-License-Identifier: MIT
#include "game/views/party_view.h"

#include "game/console/quorvik_engine.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/views/casting_view.h"
#include "game/views/equipment_view.h"
#include "game/views/formation_view.h"
#include "game/views/inventory_view.h"
#include "game/views/journal_view.h"
#include "game/views/party_over_view.h"
#include "game/views/party_places.h"
#include "game/world/party.h"

using T = TextContainer;

namespace {
// Runs the menu shared by the two party screens and draws the full member sheet. A button either
// pushes another view or moves selectedCharacter and lets the screen's ShowSelected repaint. When
// the menu becomes active again, StartView runs once more with the stored lastView, so changes
// made in a pushed view show up.
constexpr int kPlaces = 3;

// A view that has not been created leaves its button without effect.
void Push(IView* next) {
    if (next) GameManager::PushView(next);
}
}  // namespace

// StartView is virtual, so this repaints whichever of the screens is active and keeps its way
// back.
void PartyMenu::SetActive(bool act) {
    if (act) StartView(lastView);
}

void PartyMenu::ClampSelection() {
    if (selectedCharacter < 0 || selectedCharacter >= kPlaces) selectedCharacter = 0;
}

// Null when the selected place is empty, which ClampSelection does not rule out: it checks the
// range only.
Character* PartyMenu::Selected() const { return party_places::Member(selectedCharacter); }

// The journal is offered once some quest has a note in it.
void PartyMenu::SetButtons(const std::string& button1) const {
    // With a single member there is nobody to step to, so Left and Right lose their labels;
    // OnButton makes the same test.
    const bool several = party_places::SeveralMembers();
    const bool journal = JournalView::instance && JournalView::instance->available();
    QuorvikEngine::SetButtons(T::ButtonEquipment, button1, T::ButtonItems,
                              several ? ButtonLabel(T::ButtonLeft) : nullptr, T::ButtonFormation,
                              several ? ButtonLabel(T::ButtonRight) : nullptr, T::ButtonExit,
                              journal ? ButtonLabel(T::ButtonJournal) : nullptr, T::ButtonSpells);
}

void PartyMenu::OnButton(int buttonNumber) {
    switch (buttonNumber) {
        case 0:
            Push(EquipmentView::instance);
            break;
        case 1:
            Push(Companion());
            break;
        case 2:
            OpenItems();
            break;
        case 3:
        case 5:
            if (!party_places::SeveralMembers()) break;
            // Left steps up through the places and Right steps down: from place 0, Left goes to 1,
            // or to 2 when 1 is empty.
            selectedCharacter = party_places::Next(selectedCharacter, buttonNumber == 3 ? 1 : -1);
            ShowSelected();
            break;
        case 4:
            Push(FormationView::instance);
            break;
        case 6:
            GameManager::ExitToExploration(lastView);
            break;
        case 7:
            // The condition matches the one for the label, since a press can arrive while the
            // button is blank.
            if (JournalView::instance && JournalView::instance->available()) Push(JournalView::instance);
            break;
        case 8:
            OpenSpells();
            break;
        default:
            break;
    }
}

// Items dropped from here are gone for good; the inventory's Exit leads where this menu came from.
void PartyMenu::OpenItems() {
    InventoryView* inventory = InventoryView::instance;
    if (!inventory) return;
    inventory->Setup(lastView, false, nullptr, false, false, 100, 100, nullptr, false, false, false, false,
                     true, nullptr);
    GameManager::PushView(inventory);
}

void PartyMenu::OpenSpells() {
    CastingView* spells = CastingView::instance;
    if (!spells) return;
    // Set before the push, so the spell screen starts with the member chosen here.
    spells->selectedCharacter = selectedCharacter;
    GameManager::PushView(spells);
}

void PartyView::Destroyed() {
    if (instance == this) instance = nullptr;
}

// The selection is clamped before anything reads it, and lastView is stored for EndView and for
// later activations. The sheet comes after Reset so that it is written on the cleared screen.
void PartyView::StartView(IView* lastview) {
    ClampSelection();
    lastView = lastview;
    ViewWindowManager* windows = ViewWindowManager::instance;
    if (windows) {
        windows->CenterCamera();
        windows->Reset();
    }
    WriteSheet();
    SetButtons(T::ButtonParty);
    // The buttons are already set at this point, so the menu stays usable without a window
    // manager.
    if (!windows) return;
    windows->DrawVignette(nullptr);
    windows->DrawParty();
    windows->DrawCharacterCursor(selectedCharacter, true);
}

// Repaints the sheet and the cursor only, without the full reset that StartView does.
void PartyView::SetSelectedCharacter(int character) {
    selectedCharacter = character;
    ShowSelected();
}

IView* PartyView::Companion() const { return PartyOverView::instance; }

void PartyView::ShowSelected() {
    WriteSheet();
    if (ViewWindowManager::instance)
        ViewWindowManager::instance->DrawCharacterCursor(selectedCharacter, true);
}

void PartyView::WriteSheet() const {
    ViewWindowManager* windows = ViewWindowManager::instance;
    if (!windows) return;
    windows->DrawGold();
    Character* member = Selected();
    // An empty place writes an empty text, so no other member's sheet is passed off as this one.
    windows->DrawText(member ? member->GetDescriptionFull() : "");
}
