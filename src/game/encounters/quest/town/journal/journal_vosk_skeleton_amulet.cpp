// SPDX-License-Identifier: MIT
#include "game/encounters/quest/town/journal/journal_vosk_skeleton_amulet.h"

#include "game/encounters/quest/town/encounter_vosk_alnwick.h"
#include "game/encounters/quest/town/encounter_vosk_guard.h"

using State = EncounterState;

namespace {
bool AlnwickIs(State s) { return EncounterVoskAlnwick::Is(s); }
}  // namespace

void JournalVoskSkeletonAmulet::Describe(rt::FieldSet<JournalVoskSkeletonAmulet>& fields) {
    using E = JournalVoskSkeletonAmulet;
    JournalEntryBase::Describe(fields);
    fields.Add("spriteBuoyanceVignette", &E::spriteBuoyanceVignette)
        .Add("spriteFrozenRoomVignette", &E::spriteFrozenRoomVignette)
        .Add("spriteBedroomVignette", &E::spriteBedroomVignette)
        .Add("spriteGuard", &E::spriteGuard)
        .Add("spriteCrystal", &E::spriteCrystal)
        .Add("spriteAlnwick", &E::spriteAlnwick)
        .Add("textGuardTalked", &E::textGuardTalked)
        .Add("textAlnwickAccepted", &E::textAlnwickAccepted)
        .Add("textAlnwickFound", &E::textAlnwickFound)
        .Add("textAlnwickRescued", &E::textAlnwickRescued)
        .Add("textAlnwickDone", &E::textAlnwickDone);
}

// Only Alnwick's state counts here, so the base marks the note completed when he is `done`,
// whatever the guard's state.
EncounterState JournalVoskSkeletonAmulet::Progress() const { return EncounterVoskAlnwick::staticState; }

bool JournalVoskSkeletonAmulet::QuestInWorld() const {
    // Both are needed because active() reads the guard's state as well as Alnwick's.
    return EncounterVoskAlnwick::instance != nullptr && EncounterVoskGuard::instance != nullptr;
}

// The guard's refusal starts the note even while Alnwick has not been asked.
bool JournalVoskSkeletonAmulet::active() {
    // Example: with the guard `talked` and Alnwick `none`, the base version would see `none` and
    // hide the note; this one lists it.
    return !EncounterVoskGuard::Is(State::none) || !AlnwickIs(State::none);
}

rt::SpriteRef JournalVoskSkeletonAmulet::vignette() {
    // `found` and `rescued` share the frozen room, as they share the crystal icon below.
    if (AlnwickIs(State::rescued) || AlnwickIs(State::found)) return spriteFrozenRoomVignette;
    // The bedroom serves two separate stretches, `accepted` and then `done`, with the frozen room
    // in between.
    if (AlnwickIs(State::done) || AlnwickIs(State::accepted)) return spriteBedroomVignette;
    // Reached with Alnwick at `none`, when only the guard has started the note, and at `talked`.
    return spriteBuoyanceVignette;
}

std::string JournalVoskSkeletonAmulet::GetDescription(Combatant*, Item*) {
    // Here the states that share a picture part ways: each of these four has its own text.
    switch (Progress()) {
        case State::rescued:
            return textAlnwickRescued;
        case State::done:
            return textAlnwickDone;
        case State::accepted:
            return textAlnwickAccepted;
        case State::found:
            return textAlnwickFound;
        default:
            // Takes `none` and `talked`, so the guard's text stays until Alnwick's quest is
            // `accepted`.
            return textGuardTalked;
    }
}

rt::SpriteRef JournalVoskSkeletonAmulet::GetIcon() {
    // Same grouping of states as in vignette(). A state moved in one must be moved in the other,
    // or the icon and the picture would disagree.
    if (AlnwickIs(State::rescued) || AlnwickIs(State::found)) return spriteCrystal;
    if (AlnwickIs(State::done) || AlnwickIs(State::accepted)) return spriteAlnwick;
    // The guard stands for the note as long as his text does.
    return spriteGuard;
}
