// SPDX-License-Identifier: MIT
#include "game/encounters/quest/wild/encounter_mushrooms.h"

#include "game/console/quorvik_engine.h"
#include "game/encounters/encounter_screen.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/rules/rules_ranges.h"
#include "game/world/party.h"

namespace {
using State = EncounterState;
using T = TextContainer;
}  // namespace

void EncounterMushrooms::Describe(rt::FieldSet<EncounterMushrooms>& fields) {
    using E = EncounterMushrooms;
    fields.Add("boleteSprite", &E::boleteSprite)
        .Add("amanitaSprite", &E::amanitaSprite)
        .Add("mushroom1Sprite", &E::mushroom1Sprite)
        .Add("mushroom2Sprite", &E::mushroom2Sprite)
        .Add("amanitaCombatEncounter", &E::amanitaCombatEncounter)
        .Add("rewardItem", &E::rewardItem)
        .Add("rewardGold", &E::rewardGold, rules_range::kGold)
        .Add("textInStateNone", &E::textInStateNone)
        .Add("textInStateTalked", &E::textInStateTalked)
        .Add("textInStateAccepted", &E::textInStateAccepted)
        .Add("textLeszekDeclined", &E::textLeszekDeclined)
        .Add("textInTalkedAfterLeszekDeclined", &E::textInTalkedAfterLeszekDeclined)
        .Add("textInHareAccepted", &E::textInHareAccepted)
        .Add("textHareDeclined", &E::textHareDeclined)
        .Add("textBoleteKing", &E::textBoleteKing)
        .Add("textAmanitaKing", &E::textAmanitaKing);
}

std::optional<std::string> EncounterMushrooms::ExplorationButtonText() { return T::ButtonExplore; }

// A king chosen means the ring has left (a saved game keeps no visibility of its own).
void EncounterMushrooms::state(EncounterState newState) {
    questState = newState;
    // Only this setter changes the visibility. The button handling writes questState directly, so
    // choosing a king does not yet take the ring away.
    Object().SetActive(newState != State::nadia && newState != State::done);
}

// A state from outside the story (a save from elsewhere) starts it again.
const std::string& EncounterMushrooms::Text() {
    switch (questState) {
        case State::talked:
            return textInStateTalked;
        case State::failed:
            return textLeszekDeclined;
        case State::found:
            return textInTalkedAfterLeszekDeclined;
        case State::accepted:
            return textInStateAccepted;
        case State::active:
            return textInHareAccepted;
        case State::nadia:
            return textAmanitaKing;
        case State::done:
            return textBoleteKing;
        case State::inactive:
            return textHareDeclined;
        default:
            // Written back, so that Buttons and the next key press also see the story at its
            // start.
            questState = State::none;
            return textInStateNone;
    }
}

void EncounterMushrooms::Buttons() const {
    switch (questState) {
        case State::none:
        case State::talked:
        case State::failed:
        case State::found:
            return QuorvikEngine::SetButtons(T::ButtonYes, nullptr, T::ButtonNo, nullptr, nullptr, nullptr,
                                             nullptr, nullptr, nullptr);
        // The one screen where buttons 0 and 2 name kings instead of Yes and No; OnButton handles
        // this state apart for the same reason.
        case State::inactive:
            return QuorvikEngine::SetButtons(T::ButtonAmanita, nullptr, T::ButtonBolete, nullptr, nullptr,
                                             nullptr, nullptr, nullptr, nullptr);
        default:
            return encounter_screen::OnlyOK();
    }
}

void EncounterMushrooms::Show() {
    encounter_screen::Clear();
    encounter_screen::PartyBlock();
    encounter_screen::Vignette(nullptr);
    encounter_screen::Figures({mushroom1Sprite, amanitaSprite, boleteSprite, mushroom2Sprite},
                              {true, true, false, false});
    encounter_screen::Text(Text());
    // Follows Text, which may have reset the state that the buttons are chosen by.
    Buttons();
}

void EncounterMushrooms::OnButton(int buttonNumber) {
    // The state at the moment of the press; the tests below judge by it even after questState has
    // been changed.
    const State now = questState;
    if (now == State::inactive) {
        // Here nadia stands for the Amanita king chosen and done for the Bolete king. The field is
        // written directly, since the setter would take the ring off the map before the king has
        // spoken his thanks.
        if (buttonNumber == 0) questState = State::nadia;
        if (buttonNumber == 2) questState = State::done;
        // Redraws instead of closing. After a choice this shows the chosen king's text with OK;
        // any other button brings the same question back, so it cannot be left through here.
        return Show();
    }
    const bool asking =
        now == State::none || now == State::talked || now == State::failed || now == State::found;
    if (buttonNumber == 0 && asking) {
        // The two errands differ by state: accepted is what Leszek's screen looks for, active what
        // the hare's looks for. A full run is none, Yes to accepted, Leszek's refusal to failed,
        // Yes to active, the hare's advice to inactive, then a king.
        questState = now == State::none || now == State::talked ? State::accepted : State::active;
        return Close();
    }
    if (buttonNumber == 2 && asking) {
        // Saying No changes only the text of the next visit: none becomes talked and failed
        // becomes found. Those two stay as they are, and all four can still be answered with Yes.
        if (now == State::none) questState = State::talked;
        if (now == State::failed) questState = State::found;
        return Close();
    }
    if (buttonNumber != 4 || asking) return;
    // Paid on closing the thanks. In accepted and active, OK merely closes the screen.
    if (now == State::nadia || now == State::done) Reward();
    Close();
}

// The chosen king pays, the ring moves off the map, and a passed-over Amanita king wants a fight.
void EncounterMushrooms::Reward() {
    Hide();
    if (Party::instance) {
        Party::instance->gold += rewardGold;
        const auto& places = Party::instance->characters;
        // The first place may be missing or empty, and an item may not be set; the gold is paid
        // regardless. The item goes in with the same arguments the town uses to give to a leader
        // past a full pack.
        if (!places.empty() && places[0] && rewardItem) places[0]->AddItem(rewardItem, true, true);
    }
    // Done means the Bolete king was chosen, so the Amanita was passed over. With nadia the
    // Amanita has won and no fight appears.
    if (questState == State::done && amanitaCombatEncounter) amanitaCombatEncounter->SetActive(true);
}
