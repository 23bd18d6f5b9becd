// SPDX-License-Identifier: MIT
#include "game/encounters/quest/town/journal/journal_vosk_ashes.h"

#include "game/encounters/quest/town/encounter_vosk_umbert.h"

using State = EncounterState;

namespace {
bool UmbertIs(State s) { return EncounterVoskUmbert::Is(s); }
}  // namespace

void JournalVoskAshes::Describe(rt::FieldSet<JournalVoskAshes>& fields) {
    using E = JournalVoskAshes;
    // Adds the inherited `label`, which the list below does not cover.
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

// Reads the state shared through the class, so the note needs no pointer to Umbert. The base
// derives both listed and completed from this value.
EncounterState JournalVoskAshes::Progress() const { return EncounterVoskUmbert::staticState; }

// The instance must be set by the time Started runs, or the note throws.
bool JournalVoskAshes::QuestInWorld() const { return EncounterVoskUmbert::instance != nullptr; }

rt::SpriteRef JournalVoskAshes::vignette() {
    if (UmbertIs(State::found)) return spriteCaveVignette;
    if (UmbertIs(State::itemDelivered)) return spriteDungeonVignette;
    // Serves the beginning and the end alike: `talked` and `done` both show the castle.
    return spriteCastleVignette;
}

std::string JournalVoskAshes::GetDescription(Combatant*, Item*) {
    // `done` has a text of its own, although the vignette and the icon go back to those of
    // `talked`.
    if (UmbertIs(State::done)) return textDone;
    if (UmbertIs(State::found)) return textFound;
    if (UmbertIs(State::itemDelivered)) return textDelivered;
    // Catches `talked` and any state without a text of its own.
    return textTalked;
}

rt::SpriteRef JournalVoskAshes::GetIcon() {
    // Uses the same split as vignette(): `found` pairs the skeleton with the cave, `itemDelivered`
    // the tomb with the dungeon. Keep the two in step.
    if (UmbertIs(State::found)) return spriteSkeleton;
    if (UmbertIs(State::itemDelivered)) return spriteTomb;
    return spriteUmbert;
}
