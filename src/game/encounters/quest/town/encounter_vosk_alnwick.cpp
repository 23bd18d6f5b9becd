// SPDX-License-Identifier: MIT
#include "game/encounters/quest/town/encounter_vosk_alnwick.h"

#include "game/encounters/encounter_treasure.h"
#include "game/encounters/quest/town/encounter_vosk_guard.h"
#include "game/managers/text_container.h"
#include "runtime/scene/scene_object.h"

using State = EncounterState;

// Runs the scholar's conversation as a small state machine. Show picks figures, text and buttons
// from the class-wide state, and OnButton moves that state on. A Yes leads from the question
// through two pages of `active` to `accepted`. `found` is only read here, while confirming
// `rescued` ends the story and changes the guard and the chest too.
void EncounterVoskAlnwick::Describe(rt::FieldSet<EncounterVoskAlnwick>& fields) {
    using E = EncounterVoskAlnwick;
    fields.Add("spriteAlnwick", &E::spriteAlnwick)
        .Add("spriteSveta", &E::spriteSveta)
        .Add("spriteChest", &E::spriteChest)
        .Add("textStateNone", &E::textStateNone)
        .Add("textStateTalked", &E::textStateTalked)
        .Add("textStateActive1", &E::textStateActive1)
        .Add("textStateActive2", &E::textStateActive2)
        .Add("textStateAccepted", &E::textStateAccepted)
        .Add("textStateFound", &E::textStateFound)
        .Add("textStateRescued", &E::textStateRescued)
        .Add("textStateDone", &E::textStateDone)
        .Add("positionStart", &E::positionStart)
        .Add("positionHall", &E::positionHall)
        .Add("encounterChest", &E::encounterChest);
}

std::optional<std::string> EncounterVoskAlnwick::ExplorationButtonText() { return TextContainer::ButtonTalk; }

// Thanked, he waits in the hall; before that, where the party first met him.
void EncounterVoskAlnwick::Changed() {
    // Every state but `done` maps to the starting place. A position left unset in the scene data
    // leaves him where he stands.
    rt::SceneObject* place = staticState == State::done ? positionHall : positionStart;
    if (place) Object().SetWorldPosition(place->WorldPosition());
}

// Both states show the Yes/No question, so a party that said No can come back and still accept.
bool EncounterVoskAlnwick::Asking() const { return Is(State::none) || Is(State::talked); }

// A state he does not know (a save from elsewhere) starts his story over.
const std::string& EncounterVoskAlnwick::Text() {
    switch (staticState) {
        case State::active:
            // While `active`, storyState picks the page: 0 shows the first, anything else the
            // second.
            return storyState == 0 ? textStateActive1 : textStateActive2;
        case State::talked:
            return textStateTalked;
        case State::done:
            return textStateDone;
        case State::accepted:
            return textStateAccepted;
        case State::found:
            return textStateFound;
        case State::rescued:
            return textStateRescued;
        default:
            state(State::none);
            return textStateNone;
    }
}

void EncounterVoskAlnwick::Show() {
    town_screen::Figures figures{{1, spriteAlnwick}};
    if (Is(State::rescued)) figures.emplace_back(2, spriteChest);
    if (Is(State::done)) figures.emplace_back(2, spriteSveta);
    // Text() may reset an unknown state to `none`, so it has to run before Asking() picks the
    // buttons. The reset text then comes with Yes and No.
    town_screen::Draw(Text(), figures);
    if (Asking())
        town_screen::YesNo();
    else
        town_screen::Only4(TextContainer::ButtonOK);
}

void EncounterVoskAlnwick::OnButton(int buttonNumber) {
    if (Asking()) {
        if (buttonNumber == 0) {
            state(State::active);
            // The offer starts again at its first page, and Show redraws at once without closing
            // the screen.
            storyState = 0;
            Show();
        } else if (buttonNumber == 2) {
            state(State::talked);
            Close();
        }
        // While he is asking, buttons other than 0 and 2 do nothing, and button 4 cannot reach
        // Confirm.
        return;
    }
    if (buttonNumber == 4) Confirm();
}

void EncounterVoskAlnwick::Confirm() {
    // The first OK only turns the page, and returning here keeps the screen open. The second finds
    // storyState at 1 and goes on to `accepted`.
    if (Is(State::active) && storyState == 0) {
        storyState = 1;
        return Show();
    }
    if (Is(State::active)) {
        state(State::accepted);
    } else if (Is(State::rescued)) {
        state(State::done);
        // The guard's `itemDelivered` state is what lets his next OK end in `done` instead of
        // turning the party back.
        EncounterVoskGuard::Set(State::itemDelivered);
        if (encounterChest) encounterChest->state(State::active);
    }
    Close();
}
