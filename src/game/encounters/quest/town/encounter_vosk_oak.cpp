// SPDX-License-Identifier: MIT
#include "game/encounters/quest/town/encounter_vosk_oak.h"

#include "game/encounters/quest/town/town_quest.h"
#include "game/managers/text_container.h"
#include "game/rules/items/item.h"

void EncounterVoskOak::Describe(rt::FieldSet<EncounterVoskOak>& fields) {
    fields.Add("textStateNone", &EncounterVoskOak::textStateNone)
        .Add("itemAcorn", &EncounterVoskOak::itemAcorn);
}

std::optional<std::string> EncounterVoskOak::ExplorationButtonText() { return TextContainer::ButtonExplore; }

void EncounterVoskOak::Show() {
    // The empty list means no figures are drawn, only the text.
    town_screen::Draw(textStateNone, {});
    town_screen::YesNo();
}

void EncounterVoskOak::OnButton(int buttonNumber) {
    // Button 0 alone hands over the acorn; any other button just closes. No state records the
    // gift, so a later visit offers it again.
    if (buttonNumber == 0) town_screen::GiveToFirstWithRoom(itemAcorn);
    Close();
}
