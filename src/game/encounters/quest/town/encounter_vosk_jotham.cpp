// SPDX-License-Identifier: MIT
#include "game/encounters/quest/town/encounter_vosk_jotham.h"

#include "game/encounters/quest/town/encounter_vosk_gannia.h"
#include "game/managers/text_container.h"
#include "game/rules/items/item.h"

using State = EncounterState;

// Plays the shopkeeper's single meeting and swaps the shop over to him. Any button sets his state
// to `done`, sends his wife away and hands over the gift. Changed ties the shop object to that
// same state.
void EncounterVoskJotham::Describe(rt::FieldSet<EncounterVoskJotham>& fields) {
    using E = EncounterVoskJotham;
    fields.Add("spriteJotham", &E::spriteJotham)
        .Add("text", &E::text)
        .Add("objectShop", &E::objectShop)
        .Add("objectGannia", &E::objectGannia)
        .Add("rewardItem", &E::rewardItem);
}

std::optional<std::string> EncounterVoskJotham::ExplorationButtonText() { return TextContainer::ButtonShop; }

void EncounterVoskJotham::Changed() {
    ShowUnlessDone();
    // The shop object is active exactly when he is `done`, so a reset to `none` shuts it again.
    if (objectShop) objectShop->SetActive(Is(State::done));
}

void EncounterVoskJotham::SetActive(bool act) {
    // Once `done` he has nothing more to say, so the object is hidden and the view closed without
    // drawing.
    if (act && Is(State::done)) {
        Object().SetActive(false);
        return Close();
    }
    TownQuest::SetActive(act);
}

void EncounterVoskJotham::Show() {
    town_screen::Draw(text, {{1, spriteJotham}});
    town_screen::Only4(TextContainer::ButtonOK);
}

void EncounterVoskJotham::OnButton(int) {
    state(State::done);
    // Her own SetActive hides her when it finds this state.
    if (objectGannia) objectGannia->state(State::done);
    town_screen::GiveToLeader(rewardItem);
    Close();
}
