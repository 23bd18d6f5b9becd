// SPDX-License-Identifier: MIT
#include "game/encounters/quest/town/encounter_vosk_sveta.h"

#include "game/encounters/quest/town/encounter_vosk_alnwick.h"
#include "game/managers/text_container.h"

using State = EncounterState;

void EncounterVoskSveta::Describe(rt::FieldSet<EncounterVoskSveta>& fields) {
    using E = EncounterVoskSveta;
    fields.Add("spriteSveta", &E::spriteSveta)
        .Add("spriteAlnwick", &E::spriteAlnwick)
        .Add("textStateNone", &E::textStateNone)
        .Add("textAlnwickActive", &E::textAlnwickActive)
        .Add("textAlnwickDone", &E::textAlnwickDone);
}

std::optional<std::string> EncounterVoskSveta::ExplorationButtonText() { return TextContainer::ButtonTalk; }

void EncounterVoskSveta::Show() {
    town_screen::Figures figures{{1, spriteSveta}};
    // The default covers the middle of the quest: `accepted`, `found` and `rescued` have no branch
    // below. The pointer only refers to members, so no text is copied before drawing.
    const std::string* text = &textAlnwickActive;
    // `talked` still counts as the beginning here; her words change only once Alnwick's quest has
    // moved past it.
    if (EncounterVoskAlnwick::Is(State::none) || EncounterVoskAlnwick::Is(State::talked)) {
        text = &textStateNone;
    } else if (EncounterVoskAlnwick::Is(State::done)) {
        figures.emplace_back(2, spriteAlnwick);
        text = &textAlnwickDone;
    }
    town_screen::Draw(*text, figures);
    town_screen::Only4(TextContainer::ButtonOK);
}

void EncounterVoskSveta::OnButton(int buttonNumber) {
    // She only reads Alnwick's state and changes nothing, so closing is all there is to do.
    if (buttonNumber == 4) Close();
}
