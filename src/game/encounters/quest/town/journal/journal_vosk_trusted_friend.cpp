// SPDX-License-Identifier: MIT
#include "game/encounters/quest/town/journal/journal_vosk_trusted_friend.h"

#include "game/encounters/quest/town/encounter_vosk_browd.h"

using State = EncounterState;

namespace {
bool Is(State s) { return EncounterVoskBrowd::Is(s); }
}  // namespace

void JournalVoskTrustedFriend::Describe(rt::FieldSet<JournalVoskTrustedFriend>& fields) {
    using E = JournalVoskTrustedFriend;
    JournalEntryBase::Describe(fields);
    fields.Add("spriteBuoyanceVignette", &E::spriteBuoyanceVignette)
        .Add("spriteCaveVignette", &E::spriteCaveVignette)
        .Add("spriteBrowd", &E::spriteBrowd)
        .Add("spriteMule", &E::spriteMule)
        .Add("textTalked", &E::textTalked)
        .Add("textRescued", &E::textRescued)
        .Add("textDone", &E::textDone);
}

EncounterState JournalVoskTrustedFriend::Progress() const { return EncounterVoskBrowd::staticState; }

bool JournalVoskTrustedFriend::QuestInWorld() const { return EncounterVoskBrowd::instance != nullptr; }

rt::SpriteRef JournalVoskTrustedFriend::vignette() {
    return Is(State::rescued) ? spriteCaveVignette : spriteBuoyanceVignette;
}

std::string JournalVoskTrustedFriend::GetDescription(Combatant*, Item*) {
    if (Is(State::rescued)) return textRescued;
    if (Is(State::done)) return textDone;
    return textTalked;
}

rt::SpriteRef JournalVoskTrustedFriend::GetIcon() { return Is(State::rescued) ? spriteMule : spriteBrowd; }
