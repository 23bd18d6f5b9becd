// SPDX-License-Identifier: MIT
#include "game/encounters/quest/town/journal/journal_vosk_zora.h"

#include "game/encounters/quest/town/encounter_vosk_zora.h"

using State = EncounterState;

namespace {
bool ZoraIs(State s) { return EncounterVoskZora::Is(s); }
}  // namespace

void JournalVoskZora::Describe(rt::FieldSet<JournalVoskZora>& fields) {
    using E = JournalVoskZora;
    // Adds the inherited `label` field.
    JournalEntryBase::Describe(fields);
    fields.Add("spriteCaveVignette", &E::spriteCaveVignette)
        .Add("spriteCemeteryVignette", &E::spriteCemeteryVignette)
        .Add("spriteZora", &E::spriteZora)
        .Add("textTalked", &E::textTalked)
        .Add("textDone", &E::textDone);
}

// The encounter sets `talked` when the party presses Fight, so the note is listed from the first
// attempt, even a lost one.
EncounterState JournalVoskZora::Progress() const { return EncounterVoskZora::staticState; }

// Must hold when Started runs, or the base throws.
bool JournalVoskZora::QuestInWorld() const { return EncounterVoskZora::instance != nullptr; }

rt::SpriteRef JournalVoskZora::vignette() {
    // The cave stays through lost fights, as only a win sets `done`.
    return ZoraIs(State::done) ? spriteCemeteryVignette : spriteCaveVignette;
}

std::string JournalVoskZora::GetDescription(Combatant*, Item*) {
    // Changes at the same moment as the vignette.
    return ZoraIs(State::done) ? textDone : textTalked;
}

// Zora is the icon in every state, unlike the picture and the text.
rt::SpriteRef JournalVoskZora::GetIcon() { return spriteZora; }
