// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_npc_bark.h"

#include "game/encounters/encounter_screen.h"
#include "game/rules/character.h"
#include "game/world/party.h"

// Shows a remark with its pictures if a given character is in the party, and hides the encounter
// once button 4 confirms it.
void EncounterNPCBark::Describe(rt::FieldSet<EncounterNPCBark>& fields) {
    fields.Add("character", &EncounterNPCBark::character)
        .Add("vignette", &EncounterNPCBark::vignette)
        .Add("encounteredSprites", &EncounterNPCBark::encounteredSprites)
        .Add("encounteredSpriteFlips", &EncounterNPCBark::encounteredSpriteFlips)
        .Add("text", &EncounterNPCBark::text);
}

void EncounterNPCBark::StartView(IView* lastview) {
    lastView = lastview;
    // Closes without Hide, so the remark is not used up and can still come on a later visit.
    // lastView is stored beforehand, so this early Close has it too.
    if (!Party::instance || !Party::instance->IsInParty(character)) {
        Close();
        return;
    }
    Show();
}

void EncounterNPCBark::Show() {
    encounter_screen::OnlyOK();
    encounter_screen::Clear();
    encounter_screen::Text(text);
    encounter_screen::PartyBlock();
    encounter_screen::Vignette(vignette);
    encounter_screen::Figures(encounteredSprites, encounteredSpriteFlips);
}

void EncounterNPCBark::OnButton(int buttonNumber) {
    if (buttonNumber != 4) return;
    Close();
    Hide();
}
