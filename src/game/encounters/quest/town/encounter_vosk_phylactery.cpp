// SPDX-License-Identifier: MIT
#include "game/encounters/quest/town/encounter_vosk_phylactery.h"

#include "game/encounters/quest/town/encounter_vosk_alnwick.h"
#include "game/managers/text_container.h"

using State = EncounterState;

void EncounterVoskPhylactery::Describe(rt::FieldSet<EncounterVoskPhylactery>& fields) {
    using E = EncounterVoskPhylactery;
    fields.Add("spriteCrystal", &E::spriteCrystal)
        .Add("textStateNone", &E::textStateNone)
        .Add("textStateTalked", &E::textStateTalked);
}

std::optional<std::string> EncounterVoskPhylactery::ExplorationButtonText() {
    return TextContainer::ButtonExplore;
}

void EncounterVoskPhylactery::Show() {
    // Any state but `talked` and `done` is put back to `none`. Otherwise the first text would
    // show, yet OnButton, which tests for `none`, would never move it on to `talked`.
    if (!Is(State::talked) && !Is(State::done)) state(State::none);
    town_screen::Draw(Is(State::talked) ? textStateTalked : textStateNone, {{0, spriteCrystal}});
    town_screen::ItemsAndOK();
}

// Broken while its screen was open (the acorn used from the give screen): it is gone.
void EncounterVoskPhylactery::SetActive(bool act) {
    if (act && Is(State::done)) {
        // Returning here skips TownQuest::SetActive, so a broken crystal does not go through the
        // usual activation.
        Object().SetActive(false);
        return Close();
    }
    TownQuest::SetActive(act);
}

void EncounterVoskPhylactery::OnButton(int buttonNumber) {
    // Opening the give screen returns at once: neither quest state changes on this path.
    if (buttonNumber == 2)
        return town_screen::OpenGiveScreen(spriteCrystal, 0, "Drop", TextContainer::ButtonInventoryDrop);
    if (buttonNumber != 4) return;
    // Raises Alnwick's quest to `found` only from the states before it, even straight from `none`.
    // A quest at `rescued` or `done` must not fall back.
    if (EncounterVoskAlnwick::Is(State::none) || EncounterVoskAlnwick::Is(State::talked) ||
        EncounterVoskAlnwick::Is(State::accepted))
        EncounterVoskAlnwick::Set(State::found);
    if (Is(State::none)) state(State::talked);
    Close();
}
