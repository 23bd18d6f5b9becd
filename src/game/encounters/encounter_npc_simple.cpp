// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_npc_simple.h"

#include "game/encounters/encounter_screen.h"
#include "game/managers/text_container.h"

// Runs a short talk whose text depends on whether the person was spoken to before. Show picks the
// line through TextForState, and button 4 then marks the talk as held and closes the screen. The
// encounter is never hidden here, so later visits reach the second text.
void EncounterNPCSimple::Describe(rt::FieldSet<EncounterNPCSimple>& fields) {
    fields.Add("spriteNPC", &EncounterNPCSimple::spriteNPC)
        .Add("spriteVignette", &EncounterNPCSimple::spriteVignette)
        .Add("state", &EncounterNPCSimple::talkState)
        .Add("textInStateNone", &EncounterNPCSimple::textInStateNone)
        .Add("textInStateTalked", &EncounterNPCSimple::textInStateTalked);
}

std::optional<std::string> EncounterNPCSimple::ExplorationButtonText() { return TextContainer::ButtonTalk; }

// A state this person does not know (a save from elsewhere) counts as not having talked yet.
const std::string& EncounterNPCSimple::TextForState() {
    if (talkState == EncounterState::talked) return textInStateTalked;
    // Writing the state back matters: OnButton advances only from none, so an unknown value left
    // in place would show the first text for ever.
    talkState = EncounterState::none;
    return textInStateNone;
}

void EncounterNPCSimple::Show() {
    encounter_screen::OnlyOK();
    encounter_screen::Clear();
    encounter_screen::PartyBlock();
    encounter_screen::Vignette(spriteVignette);
    encounter_screen::Figure(1, spriteNPC);
    encounter_screen::Text(TextForState());
}

void EncounterNPCSimple::OnButton(int buttonNumber) {
    if (buttonNumber != 4) return;
    if (talkState == EncounterState::none) talkState = EncounterState::talked;
    Close();
}
