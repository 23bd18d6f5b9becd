// SPDX-License-Identifier: MIT
#include "game/encounters/quest/town/journal/journal_vosk_ashes.h"

#include "game/encounters/quest/town/encounter_vosk_umbert.h"

using State = EncounterState;

namespace {
bool Is(State s) { return EncounterVoskUmbert::Is(s); }
}  // namespace

void JournalVoskAshes::Describe(rt::FieldSet<JournalVoskAshes>& fields) {
    using E = JournalVoskAshes;
    JournalEntryBase::Describe(fields);
    fields.Add("spriteCastleVignette", &E::spriteCastleVignette)
        .Add("spriteCaveVignette", &E::spriteCaveVignette)
        .Add("spriteDungeonVignette", &E::spriteDungeonVignette)
        .Add("spriteUmbert", &E::spriteUmbert)
        .Add("spriteSkeleton", &E::spriteSkeleton)
        .Add("spriteTomb", &E::spriteTomb)
        .Add("textTalked", &E::textTalked)
        .Add("textFound", &E::textFound)
        .Add("textDelivered", &E::textDelivered)
        .Add("textDone", &E::textDone);
}

EncounterState JournalVoskAshes::Progress() const { return EncounterVoskUmbert::staticState; }

bool JournalVoskAshes::QuestInWorld() const { return EncounterVoskUmbert::instance != nullptr; }

rt::SpriteRef JournalVoskAshes::vignette() {
    if (Is(State::found)) return spriteCaveVignette;
    if (Is(State::itemDelivered)) return spriteDungeonVignette;
    return spriteCastleVignette;
}

std::string JournalVoskAshes::GetDescription(Combatant*, Item*) {
    if (Is(State::done)) return textDone;
    if (Is(State::found)) return textFound;
    if (Is(State::itemDelivered)) return textDelivered;
    return textTalked;
}

rt::SpriteRef JournalVoskAshes::GetIcon() {
    if (Is(State::found)) return spriteSkeleton;
    if (Is(State::itemDelivered)) return spriteTomb;
    return spriteUmbert;
}
