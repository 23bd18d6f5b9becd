// SPDX-License-Identifier: MIT
#include "game/encounters/quest/town/encounter_vosk_gannia.h"

#include "game/managers/text_container.h"
#include "game/views/exploration_view.h"

using State = EncounterState;

// Shows the shopkeeper's wife with one of two texts, depending on whether the party has talked to
// her. Opening the view and reactivating it both go through SetActive, which takes her off the map
// once her state is `done`. Otherwise Show draws the screen, and any button marks her as talked
// to.
void EncounterVoskGannia::Describe(rt::FieldSet<EncounterVoskGannia>& fields) {
    using E = EncounterVoskGannia;
    fields.Add("spriteGannia", &E::spriteGannia)
        .Add("shopName", &E::shopName)
        .Add("textNone", &E::textNone)
        .Add("textTalked", &E::textTalked);
}

std::optional<std::string> EncounterVoskGannia::ExplorationButtonText() {
    if (ExplorationView::instance) ExplorationView::instance->SetBannerText(shopName);
    return TextContainer::ButtonShop;
}

// Once Jotham is back she has left the shop: there is nobody to talk to.
void EncounterVoskGannia::StartView(IView* lastview) {
    // Stored before SetActive, which may close the view at once.
    lastView = lastview;
    SetActive(true);
}

void EncounterVoskGannia::SetActive(bool act) {
    if (!act) return;
    if (Is(State::done)) {
        Object().SetActive(false);
        return Close();
    }
    Show();
}

void EncounterVoskGannia::Show() {
    // Show turns every state but `talked` into `none`, so `done` has to be caught in SetActive
    // before it gets here, or her departure would be undone.
    if (!Is(State::talked)) state(State::none);
    town_screen::Draw(Is(State::talked) ? textTalked : textNone, {{1, spriteGannia}});
    town_screen::Only4(TextContainer::ButtonOK);
}

void EncounterVoskGannia::OnButton(int) {
    state(State::talked);
    Close();
}
