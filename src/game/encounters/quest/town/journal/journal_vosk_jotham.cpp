// SPDX-License-Identifier: MIT
#include "game/encounters/quest/town/journal/journal_vosk_jotham.h"

#include "game/encounters/quest/town/encounter_vosk_gannia.h"

using State = EncounterState;

namespace {
bool GanniaIs(State s) { return EncounterVoskGannia::Is(s); }
}  // namespace

void JournalVoskJotham::Describe(rt::FieldSet<JournalVoskJotham>& fields) {
    using E = JournalVoskJotham;
    // Adds the inherited `label` field first.
    JournalEntryBase::Describe(fields);
    fields.Add("spriteBuoyanceVignette", &E::spriteBuoyanceVignette)
        .Add("spriteGannia", &E::spriteGannia)
        .Add("spriteJotham", &E::spriteJotham)
        .Add("textTalked", &E::textTalked)
        .Add("textDone", &E::textDone);
}

// The note follows Gannia's state, not one of Jotham's: it is listed when hers leaves `none` and
// completed when hers is `done`.
EncounterState JournalVoskJotham::Progress() const { return EncounterVoskGannia::staticState; }

bool JournalVoskJotham::QuestInWorld() const { return EncounterVoskGannia::instance != nullptr; }

// The picture is the same in every state; only the text and the icon tell the end apart.
rt::SpriteRef JournalVoskJotham::vignette() { return spriteBuoyanceVignette; }

std::string JournalVoskJotham::GetDescription(Combatant*, Item*) {
    // Every state short of `done` keeps the first text, so a step added in between would not show
    // here.
    return GanniaIs(State::done) ? textDone : textTalked;
}

// Changes together with the text, from Gannia to Jotham at `done`.
rt::SpriteRef JournalVoskJotham::GetIcon() { return GanniaIs(State::done) ? spriteJotham : spriteGannia; }
