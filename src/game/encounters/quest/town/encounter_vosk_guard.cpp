// SPDX-License-Identifier: MIT
#include "game/encounters/quest/town/encounter_vosk_guard.h"

#include "game/managers/text_container.h"
#include "game/world/party.h"

using State = EncounterState;

// Blocks the way until the guard's state becomes `itemDelivered`, which Alnwick's quest sets. Show
// draws the text for the state, and OK decides whether the party may stay. The encounter is
// immediate in every state but `done`, so the party cannot step past him before then.
void EncounterVoskGuard::Describe(rt::FieldSet<EncounterVoskGuard>& fields) {
    using E = EncounterVoskGuard;
    fields.Add("spriteGuard", &E::spriteGuard)
        .Add("spriteGuardArcher", &E::spriteGuardArcher)
        .Add("textStateNone", &E::textStateNone)
        .Add("textStateTalked", &E::textStateTalked)
        .Add("textStateDelivered", &E::textStateDelivered)
        .Add("textStateDone", &E::textStateDone);
}

std::optional<std::string> EncounterVoskGuard::ExplorationButtonText() { return TextContainer::ButtonTalk; }

const std::string& EncounterVoskGuard::Text() {
    switch (staticState) {
        case State::done:
            return textStateDone;
        case State::talked:
            return textStateTalked;
        case State::itemDelivered:
            return textStateDelivered;
        default:
            // An unknown state becomes `none` while the screen is drawn, so OnButton then treats
            // the meeting as the first.
            state(State::none);
            return textStateNone;
    }
}

void EncounterVoskGuard::Show() {
    town_screen::Draw(Text(), {{1, spriteGuard}, {2, spriteGuardArcher}});
    town_screen::Only4(TextContainer::ButtonOK);
}

void EncounterVoskGuard::OnButton(int buttonNumber) {
    if (buttonNumber != 4) return;
    if (Is(State::itemDelivered)) {
        // This branch has no MoveBack, so the OK that acknowledges the word also lets the party
        // stay.
        state(State::done);
    } else if (!Is(State::done)) {
        // `talked` only changes the text: the party is moved back in both states.
        if (Is(State::none)) state(State::talked);
        if (Party::instance) Party::instance->MoveBack();
    }
    Close();
}
