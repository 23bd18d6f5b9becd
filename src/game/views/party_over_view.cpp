// SPDX-License-Identifier: MIT
#include "game/views/party_over_view.h"

#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/views/party_places.h"

// Paints the party overview, while button handling and the choice of member come from the
// PartyMenu base. StartView settles the selection and the view to return to, then calls Draw; Left
// and Right reach the same Draw through ShowSelected, so each change repaints the whole screen.
// Button 1 leads to the full sheet named by Companion.
void PartyOverView::Destroyed() {
    if (instance == this) instance = nullptr;
}

void PartyOverView::StartView(IView* lastview) {
    ClampSelection();
    lastView = lastview;
    if (ViewWindowManager::instance) ViewWindowManager::instance->CenterCamera();
    Draw();
}

IView* PartyOverView::Companion() const { return PartyView::instance; }

// The blocks fill from the top with the members present, so a gap in the places leaves none on screen.
void PartyOverView::Draw() {
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->Reset();
        windows->DrawGold();
        windows->DrawParty();
        windows->DrawVignette(nullptr);
        windows->DrawCharacterCursor(selectedCharacter, true);
        // Blocks count members, places count positions: with places 0 and 2 taken, the member at
        // place 2 goes into block 1.
        int block = 0;
        for (int place = 0; place < 3; ++place) {
            Character* member = party_places::Member(place);
            if (!member) continue;
            windows->DrawPartyOverviewMemberPortrait(block, member->sprite);
            windows->DrawPartyOverviewMember(block, TextContainer::CharacterOverview(member));
            ++block;
        }
    }
    SetButtons(TextContainer::ButtonStats);
}
