// SPDX-License-Identifier: MIT
#include "game/encounters/quest/town/encounter_vosk_umbert.h"

#include "game/encounters/encounter_fixed_combat_extended.h"
#include "game/managers/text_container.h"
#include "game/rules/items/item.h"

using State = EncounterState;

void EncounterVoskUmbert::Describe(rt::FieldSet<EncounterVoskUmbert>& fields) {
    using E = EncounterVoskUmbert;
    fields.Add("spriteUmbert", &E::spriteUmbert)
        .Add("spriteNoble", &E::spriteNoble)
        .Add("textInStateNone", &E::textInStateNone)
        .Add("textInStateFound", &E::textInStateFound)
        .Add("textInStateDelivered", &E::textInStateDelivered)
        .Add("textInStateDone", &E::textInStateDone)
        .Add("encounterGrandfather", &E::encounterGrandfather)
        .Add("rewardItem", &E::rewardItem);
}

std::optional<std::string> EncounterVoskUmbert::ExplorationButtonText() { return TextContainer::ButtonTalk; }

// Before the grave is closed he speaks of the grandfather as the party has met him, or not.
const std::string& EncounterVoskUmbert::Text() const {
    // His own late states are tested first, since they outrank whatever state the grandfather is
    // in.
    if (Is(State::done)) return textInStateDone;
    if (Is(State::itemDelivered)) return textInStateDelivered;
    // Without a grandfather assigned this is false, and the text for not having met him is used.
    const bool met = encounterGrandfather && encounterGrandfather->state() != State::none;
    return met ? textInStateFound : textInStateNone;
}

void EncounterVoskUmbert::Show() {
    town_screen::Figures figures{{1, spriteUmbert}};
    // The second figure joins only after the reward, as `done` is first set by the OK press below.
    if (Is(State::done)) figures.emplace_back(2, spriteNoble);
    town_screen::Draw(Text(), figures);
    town_screen::Only4(TextContainer::ButtonOK);
}

void EncounterVoskUmbert::OnButton(int buttonNumber) {
    if (buttonNumber != 4) return;
    if (Is(State::itemDelivered)) {
        // `done` is set before the item is given and ends the `itemDelivered` branch, so the
        // reward is paid once. If the state stayed, every further OK would pay again.
        state(State::done);
        town_screen::GiveToLeader(rewardItem);
    } else if (Is(State::none)) {
        // Leaving `none` is also what puts the Ashes note in the journal. A state such as `found`
        // matches neither branch and is kept.
        state(State::talked);
    }
    Close();
}
