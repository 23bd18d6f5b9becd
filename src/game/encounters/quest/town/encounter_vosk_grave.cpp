// SPDX-License-Identifier: MIT
#include "game/encounters/quest/town/encounter_vosk_grave.h"

#include "game/encounters/quest/town/encounter_vosk_umbert.h"
#include "game/managers/text_container.h"
#include "game/rules/items/item.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/scene/scene_object.h"

using State = EncounterState;

// Lets the party lay remains in a grave and closes it afterwards. OnButton notes how many remains
// are carried and opens the give screen. SetActive compares the count on return and moves the
// state to `itemDelivered`. The next OK makes it `done` and passes the news to Umbert.
void EncounterVoskGrave::Describe(rt::FieldSet<EncounterVoskGrave>& fields) {
    using E = EncounterVoskGrave;
    fields.Add("spriteGrave", &E::spriteGrave)
        .Add("spriteGraveOpen", &E::spriteGraveOpen)
        .Add("spriteGraveClosed", &E::spriteGraveClosed)
        .Add("textInStateNone", &E::textInStateNone)
        .Add("textInStateDelivered", &E::textInStateDelivered)
        .Add("textInStateDone", &E::textInStateDone)
        .Add("itemRemains", &E::itemRemains);
}

std::optional<std::string> EncounterVoskGrave::ExplorationButtonText() {
    return TextContainer::ButtonExplore;
}

void EncounterVoskGrave::Changed() {
    // The map picture follows the state: the grave looks open through `itemDelivered` and closes
    // only at `done`.
    if (auto* renderer = Object().GetComponent<rt::SpriteRenderer>())
        renderer->sprite = Is(State::done) ? spriteGraveClosed : spriteGraveOpen;
}

void EncounterVoskGrave::Show() {
    if (Is(State::done) || Is(State::itemDelivered)) {
        town_screen::Draw(Is(State::done) ? textInStateDone : textInStateDelivered, {{2, spriteGrave}});
        return town_screen::Only4(TextContainer::ButtonOK);
    }
    // States this quest does not use fall back to `none`, which button 2 requires before it opens
    // the packs.
    state(State::none);
    town_screen::Draw(textInStateNone, {{2, spriteGrave}});
    town_screen::ItemsAndOK();
}

// Back from the give screen: fewer remains carried than before means some went into the grave.
void EncounterVoskGrave::SetActive(bool act) {
    // A call with false leaves inventoryMode alone, so the pending comparison is kept until the
    // screen is active again.
    if (!act) return;
    // Carrying 2 before and 1 now counts as delivered, while 2 and 2 leaves the state as it was.
    // This comes before Show, so that the delivered text appears at once.
    if (inventoryMode && town_screen::CountCarried(itemRemains) < countRemains) state(State::itemDelivered);
    // Cleared whether or not anything was given, so a later activation does not compare against an
    // old count.
    inventoryMode = false;
    Show();
}

void EncounterVoskGrave::OnButton(int buttonNumber) {
    if (buttonNumber == 2 && Is(State::none)) {
        inventoryMode = true;
        // Taken before the give screen opens, as the baseline for SetActive.
        countRemains = town_screen::CountCarried(itemRemains);
        return town_screen::OpenGiveScreen(spriteGrave, 2, "Tomb", TextContainer::ButtonGive);
    }
    if (buttonNumber != 4) return;
    if (Is(State::itemDelivered)) {
        state(State::done);
        EncounterVoskUmbert::Set(State::itemDelivered);
    }
    Close();
}
