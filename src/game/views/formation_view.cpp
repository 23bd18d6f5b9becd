// SPDX-License-Identifier: MIT
#include "game/views/formation_view.h"

#include "game/console/quorvik_engine.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/views/alert_view.h"
#include "game/views/party_places.h"
#include "game/world/party.h"

using T = TextContainer;

namespace {
// Places 0..2 are one row and 3..5 the other; place p and p + 3 share a column.
constexpr int kRow = 3;

// Lets the player reorder the party's turns, move members between the six formation places and
// send a companion home. One flag, modeIsSelectCharacter, decides what the direction buttons do:
// OnMemberButton chooses a member or shifts its turn, while OnPlaceButton moves the chosen member
// by way of OtherRow, Sideways and MoveTo. Changes are written straight into the party and
// followed by Redraw, which also refreshes the buttons. Dismissal goes through an alert whose
// answer arrives in SetResponse.
int OtherRow(int place) { return place < kRow ? place + kRow : place - kRow; }

int Sideways(int place, int step) {
    const int rowStart = place < kRow ? 0 : kRow;
    // Wraps within the row, so a step never changes rows: from place 3, a step of -1 gives 3 + (-1
    // + 3) % 3 = 5.
    return rowStart + ((place - rowStart + step) % kRow + kRow) % kRow;
}

ButtonLabel When(bool shown, const std::string& label) { return shown ? ButtonLabel(label) : nullptr; }
}  // namespace

void FormationView::Destroyed() {
    // Another component may have taken over instance by now, so it is cleared only if it still
    // points here.
    if (instance == this) instance = nullptr;
}

void FormationView::StartView(IView* lastview) {
    lastView = lastview;
    modeIsSelectCharacter = true;
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->Reset();
        windows->CenterCamera();
    }
    Redraw();
}

void FormationView::SetActive(bool act) {
    // StartView sets the mode back to choosing a member but keeps selectedCharacter.
    if (act) StartView(lastView);
}

Character* FormationView::Selected() const { return party_places::Member(selectedCharacter); }

void FormationView::Redraw() {
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        if (modeIsSelectCharacter) {
            windows->DrawText(T::FormationSelectCharacter);
            windows->DrawCharacterCursor(selectedCharacter, true);
        } else {
            Character* member = Selected();
            // The member can be missing, in which case the sentence is drawn with an empty name.
            windows->DrawText(T::FormationSelectPosition1 + (member ? member->characterName : "") +
                              T::FormationSelectPosition2);
            windows->DrawFormationCursor(selectedCharacter);
        }
        windows->DrawParty();
        windows->DrawFormation();
    }
    SetButtons();
}

bool FormationView::CanMoveUp() const {
    // Turn 0 is the front of the order, with nobody to change places with.
    return Party::instance && Party::instance->GetTurnOrder(selectedCharacter) != 0;
}

// Only a member acting later can change places with this one.
bool FormationView::CanMoveDown() const {
    Party* party = Party::instance;
    if (!party) return false;
    const int turn = party->GetTurnOrder(selectedCharacter);
    // The limit is tested first, so the index read is at most 2. A later turn that belongs to an
    // empty party place does not count.
    return turn < 2 && party_places::Member(party->characterTurnOrder[turn + 1]);
}

void FormationView::SetButtons() const {
    const bool places = !modeIsSelectCharacter;
    // While placing, all four directions are offered, since both rows and columns wrap and every
    // place has a neighbour each way.
    const bool sideways = places || party_places::SeveralMembers();
    QuorvikEngine::SetButtons(nullptr, When(places || CanMoveUp(), T::ButtonUp),
                              When(selectedCharacter != 0, T::ButtonDismiss), When(sideways, T::ButtonLeft),
                              places ? T::ButtonOK : T::ButtonSelect, When(sideways, T::ButtonRight),
                              T::ButtonExit, When(places || CanMoveDown(), T::ButtonDown), T::ButtonBack);
}

void FormationView::OnButton(int buttonNumber) {
    switch (buttonNumber) {
        case 2:
            // The member at index 0 can never be sent away. Selected is tested here because
            // AskDismiss uses it unchecked.
            if (selectedCharacter != 0 && Selected()) AskDismiss();
            break;
        case 4:
            modeIsSelectCharacter = !modeIsSelectCharacter;
            Redraw();
            break;
        case 6:
            GameManager::ExitToExploration(lastView);
            break;
        case 8:
            GameManager::PopView();
            break;
        default:
            // The remaining buttons mean different things in the two modes, so they are handed on
            // by mode.
            if (modeIsSelectCharacter)
                OnMemberButton(buttonNumber);
            else
                OnPlaceButton(buttonNumber);
            break;
    }
}

void FormationView::OnMemberButton(int buttonNumber) {
    Party* party = Party::instance;
    if (!party) return;
    // A press that changes nothing returns before Redraw; each branch tests again the condition
    // under which SetButtons shows its label.
    if (buttonNumber == 1 && CanMoveUp())
        party->PushUpTurnOrder(selectedCharacter);
    else if (buttonNumber == 7 && CanMoveDown())
        party->PushDownTurnOrder(selectedCharacter);
    else if ((buttonNumber == 3 || buttonNumber == 5) && party_places::SeveralMembers())
        selectedCharacter = party_places::Next(selectedCharacter, buttonNumber == 3 ? 1 : -1);
    else
        return;
    Redraw();
}

void FormationView::OnPlaceButton(int buttonNumber) {
    Party* party = Party::instance;
    // Checked here because MoveTo indexes the positions with selectedCharacter and uses the party
    // without tests of its own.
    if (!party || selectedCharacter < 0 ||
        selectedCharacter >= static_cast<int>(party->characterPositions.size()))
        return;
    const int place = party->characterPositions[selectedCharacter];
    switch (buttonNumber) {
        case 1:
        case 7:
            MoveTo(OtherRow(place));
            break;
        case 3:
            MoveTo(Sideways(place, -1));
            break;
        case 5:
            MoveTo(Sideways(place, 1));
            break;
        default:
            break;
    }
}

// Whoever stands on the new place takes the old one, so no two share a place. Empty party places keep
// a formation place of their own too, ready for the next companion.
void FormationView::MoveTo(int place) {
    std::vector<int>& positions = Party::instance->characterPositions;
    int& own = positions[selectedCharacter];
    // Entries are told apart by address, as own is a reference into the same list. It must still
    // hold the old place during the loop: with own on 1 and another member on 4, moving to 4 first
    // puts the other on 1, and own becomes 4 afterwards.
    for (int& other : positions)
        if (&other != &own && other == place) other = own;
    own = place;
    Redraw();
}

void FormationView::AskDismiss() {
    AlertView* alert = AlertView::instance;
    if (!alert) return;
    alert->Setup(true, "Dou you want to send " + Selected()->characterName + " away?", T::ButtonYes,
                 T::ButtonNo, nullptr, {}, false, nullptr);
    GameManager::PushView(alert);
}

void FormationView::SetResponse(bool response) {
    Character* member = Selected();
    // The lower bound protects member 0 here too, whatever the selection was when the question was
    // asked.
    if (!response || selectedCharacter < 1 || !member) return;
    member->ReturnHome();
    // If the place is now empty, the selection steps to the one before it. The index was at least
    // 1, so it cannot fall below 0.
    if (!Selected()) selectedCharacter -= 1;
}
