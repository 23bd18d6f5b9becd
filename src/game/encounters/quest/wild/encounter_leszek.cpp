// SPDX-License-Identifier: MIT
#include "game/encounters/quest/wild/encounter_leszek.h"

#include "game/console/quorvik_engine.h"
#include "game/encounters/encounter_screen.h"
#include "game/encounters/quest/give_items.h"
#include "game/encounters/quest/wild/encounter_mushrooms.h"
#include "game/encounters/quest/wild/encounter_zivan.h"
#include "game/managers/text_container.h"
#include "game/rules/items/item.h"
#include "game/rules/rules_ranges.h"
#include "game/world/party.h"

namespace {
using State = EncounterState;
using T = TextContainer;
constexpr int kLeszekFigure = 1;
const char* const kGiveTarget = "Leszek";
}  // namespace

void EncounterLeszek::Describe(rt::FieldSet<EncounterLeszek>& fields) {
    using E = EncounterLeszek;
    fields.Add("spriteLeszek", &E::spriteLeszek)
        .Add("encounterZivan", &E::encounterZivan)
        .Add("woodcutterAxeItem", &E::woodcutterAxeItem)
        .Add("rewardGold", &E::rewardGold, rules_range::kGold)
        .Add("rewardXP", &E::rewardXP, rules_range::kExperience)
        .Add("textInStateNone", &E::textInStateNone)
        .Add("textInStateMet", &E::textInStateMet)
        .Add("textInStateFound", &E::textInStateFound)
        .Add("textInStateDefeated", &E::textInStateDefeated)
        .Add("textInStateAxeReturned", &E::textInStateAxeReturned)
        .Add("textInStateDone", &E::textInStateDone)
        .Add("textIfLeszekDeclinesMushrooms", &E::textIfLeszekDeclinesMushrooms);
}

std::optional<std::string> EncounterLeszek::ExplorationButtonText() { return T::ButtonTalk; }

// Zivan beaten since the last visit: Leszek's thanks come as experience, without a level-up screen.
void EncounterLeszek::StartView(IView* lastview) {
    // Both waiting states follow the first talk, so a Zivan beaten before Leszek was met brings no
    // thanks here. His state inactive is what counts as beaten.
    const bool waiting = questState == State::talked || questState == State::found;
    if (waiting && encounterZivan && encounterZivan->state() == State::inactive) {
        // Leaving the waiting states is what keeps the experience from being paid again on the
        // next visit.
        questState = State::defeated;
        if (Party::instance) Party::instance->GainExperience(rewardXP, true);
    }
    // Comes last, so that the screen opens with the new state and its text.
    QuestEncounter::StartView(lastview);
}

bool EncounterLeszek::HasAxe() const {
    return Party::instance && Party::instance->HasItem(woodcutterAxeItem);
}

// Back from the give screen: the axe gone from the party means Leszek has it.
void EncounterLeszek::SetActive(bool act) {
    if (!act) return;
    // Both halves are needed: without the flag, a party that never carried the axe would be paid
    // for lacking it. Axe before and none after means gold and itemDelivered, whatever state came
    // before.
    if (hadAxeBeforeInventory && !HasAxe()) {
        if (Party::instance) Party::instance->gold += rewardGold;
        questState = State::itemDelivered;
    }
    // Cleared on every return, so one trip to the give screen can pay only once.
    hadAxeBeforeInventory = false;
    Show();
}

const std::string& EncounterLeszek::Text() {
    switch (questState) {
        case State::talked:
            return textInStateMet;
        case State::found:
            return textInStateFound;
        case State::itemDelivered:
            return textInStateAxeReturned;
        case State::defeated:
            return textInStateDefeated;
        case State::done:
            return textInStateDone;
        default:
            // A state without a text here is written back as none, not just shown as none, so the
            // next OK runs the first meeting again.
            questState = State::none;
            return textInStateNone;
    }
}

void EncounterLeszek::Show() {
    encounter_screen::Clear();
    encounter_screen::PartyBlock();
    encounter_screen::Vignette(nullptr);
    encounter_screen::Figure(kLeszekFigure, spriteLeszek);
    // The kings' plea takes the whole visit: Leszek's own text waits until it is answered.
    // OnButton tests the same condition, so the buttons shown and the buttons obeyed agree.
    if (EncounterMushrooms::ClassState() == State::accepted) {
        encounter_screen::Text(textIfLeszekDeclinesMushrooms);
        return encounter_screen::OnlyOK();
    }
    encounter_screen::Text(Text());
    QuorvikEngine::SetButtons(nullptr, nullptr, T::ButtonItems, nullptr, T::ButtonOK, nullptr, nullptr,
                              nullptr, nullptr);
}

void EncounterLeszek::OnButton(int buttonNumber) {
    const bool mushroomsAsking = EncounterMushrooms::ClassState() == State::accepted;
    if (buttonNumber == 2 && !mushroomsAsking) {
        // Has to be noted before the give screen opens, because SetActive compares it with what
        // the party holds afterwards.
        hadAxeBeforeInventory = HasAxe();
        return give_items::Open(spriteLeszek, kGiveTarget);
    }
    if (buttonNumber != 4) return;
    if (mushroomsAsking) {
        // Only the mushrooms' quest moves on; Leszek's own state stays, and his story resumes at
        // the next visit.
        EncounterMushrooms::SetClassState(State::failed);
    } else if (questState == State::none) {
        // A full run: OK takes none to talked and sets Zivan active; once he is inactive,
        // StartView makes it defeated; the next OK makes it done.
        questState = State::talked;
        if (encounterZivan) encounterZivan->state(State::active);
    } else if (questState == State::itemDelivered || questState == State::defeated) {
        questState = State::done;
    }
    Close();
}
