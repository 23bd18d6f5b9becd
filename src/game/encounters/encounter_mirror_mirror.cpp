// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_mirror_mirror.h"

#include "game/encounters/encounter_mini_manager.h"
#include "game/encounters/encounter_screen.h"
#include "game/rules/character.h"
#include "game/world/party.h"

// Shows a mirror scene with the leader's sprite as its figure; button 4 counts a found secret,
// then closes and hides the encounter.
void EncounterMirrorMirror::Describe(rt::FieldSet<EncounterMirrorMirror>& fields) {
    fields.Add("vignette", &EncounterMirrorMirror::vignette)
        .Add("text", &EncounterMirrorMirror::text)
        .Add("defaultState", &EncounterMirrorMirror::defaultState);
}

void EncounterMirrorMirror::Show() {
    encounter_screen::OnlyOK();
    encounter_screen::Clear();
    encounter_screen::Text(text);
    encounter_screen::PartyBlock();
    encounter_screen::Vignette(vignette);
    // The leader is the first place of the party, so the list must not be empty. Without a party,
    // or with a null leader, the figure is left out.
    Character* leader = Party::instance ? Party::instance->characters[0] : nullptr;
    if (leader) encounter_screen::Figure(1, leader->sprite);
}

void EncounterMirrorMirror::OnButton(int buttonNumber) {
    if (buttonNumber != 4) return;
    EncounterMiniManager::FoundNewEncounter();
    Close();
    Hide();
}
