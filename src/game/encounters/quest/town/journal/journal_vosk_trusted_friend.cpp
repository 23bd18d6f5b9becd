// SPDX-License-Identifier: MIT
#include "game/encounters/quest/town/journal/journal_vosk_trusted_friend.h"

#include "game/encounters/quest/town/encounter_vosk_browd.h"

using State = EncounterState;

namespace {
bool BrowdIs(State s) { return EncounterVoskBrowd::Is(s); }
}  // namespace

void JournalVoskTrustedFriend::Describe(rt::FieldSet<JournalVoskTrustedFriend>& fields) {
    using E = JournalVoskTrustedFriend;
    // Adds the inherited `label` field before those of this note.
    JournalEntryBase::Describe(fields);
    fields.Add("spriteBuoyanceVignette", &E::spriteBuoyanceVignette)
        .Add("spriteCaveVignette", &E::spriteCaveVignette)
        .Add("spriteBrowd", &E::spriteBrowd)
        .Add("spriteMule", &E::spriteMule)
        .Add("textTalked", &E::textTalked)
        .Add("textRescued", &E::textRescued)
        .Add("textDone", &E::textDone);
}

// Browd's state alone drives the note. The mule's encounter has its effect here by setting that
// state to `rescued`.
EncounterState JournalVoskTrustedFriend::Progress() const { return EncounterVoskBrowd::staticState; }

// Only Browd is required; a world without the mule's encounter passes this check.
bool JournalVoskTrustedFriend::QuestInWorld() const { return EncounterVoskBrowd::instance != nullptr; }

rt::SpriteRef JournalVoskTrustedFriend::vignette() {
    // The cave shows only during `rescued`; before it and after it, at `done`, the picture is the
    // same.
    return BrowdIs(State::rescued) ? spriteCaveVignette : spriteBuoyanceVignette;
}

std::string JournalVoskTrustedFriend::GetDescription(Combatant*, Item*) {
    // `rescued` lasts from the moment the mule is taken until Browd's state changes again.
    if (BrowdIs(State::rescued)) return textRescued;
    if (BrowdIs(State::done)) return textDone;
    // What is left is `talked`, along with any state that has no text.
    return textTalked;
}

rt::SpriteRef JournalVoskTrustedFriend::GetIcon() {
    // Switches on the same state as the vignette, so mule and cave appear together.
    return BrowdIs(State::rescued) ? spriteMule : spriteBrowd;
}
