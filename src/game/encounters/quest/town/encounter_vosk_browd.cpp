// SPDX-License-Identifier: MIT
#include "game/encounters/quest/town/encounter_vosk_browd.h"

#include "game/managers/text_container.h"
#include "game/rules/items/item.h"
#include "game/world/party.h"
#include "runtime/core/random.h"

using State = EncounterState;

// Runs the carter's talk, his one payment and the meals he gives afterwards. Show draws the text
// for the current state, and OK first tries to hand out a meal, then falls back to moving the
// story on. The meal counter is the encounter's saved data, so the limit holds across visits and
// saved games.
void EncounterVoskBrowd::Describe(rt::FieldSet<EncounterVoskBrowd>& fields) {
    using E = EncounterVoskBrowd;
    fields.Add("spriteBrowd", &E::spriteBrowd)
        .Add("spriteMule", &E::spriteMule)
        .Add("textStateNone", &E::textStateNone)
        .Add("textStateTalked", &E::textStateTalked)
        .Add("textStateRescued", &E::textStateRescued)
        .Add("textStateDone", &E::textStateDone)
        .Add("rewardGold", &E::rewardGold)
        .Add("maxMeals", &E::maxMeals)
        .Add("rewardItems", &E::rewardItems);
}

std::optional<std::string> EncounterVoskBrowd::ExplorationButtonText() {
    return TextContainer::ButtonExplore;
}

void EncounterVoskBrowd::Reset() {
    // The counter goes back to 0 along with the state, so a restarted story has its full number of
    // meals again.
    meals = 0;
    TownQuest::Reset();
}

const std::string& EncounterVoskBrowd::Text() {
    switch (staticState) {
        case State::rescued:
            return textStateRescued;
        case State::talked:
            return textStateTalked;
        case State::done:
            return textStateDone;
        default:
            state(State::none);
            return textStateNone;
    }
}

void EncounterVoskBrowd::Show() {
    town_screen::Figures figures{{1, spriteBrowd}};
    // The mule stands beside him only once it has been rescued.
    if (Is(State::rescued) || Is(State::done)) figures.emplace_back(2, spriteMule);
    town_screen::Draw(Text(), figures);
    town_screen::Only4(TextContainer::ButtonOK);
}

bool EncounterVoskBrowd::HandOutMeal() {
    // Meals are given only in `done`. With maxMeals at 20, the twentieth is given while the
    // counter reads 19, and the next try is refused. The check for an empty list keeps the random
    // pick from indexing nothing.
    if (!Is(State::done) || meals >= maxMeals || rewardItems.empty()) return false;
    const int pick = rt::Random::Range(0, static_cast<int>(rewardItems.size()));
    // A meal that could not be given does not use up the allowance.
    if (!town_screen::GiveToFirstWithRoom(rewardItems[static_cast<size_t>(pick)])) return false;
    ++meals;
    return true;
}

void EncounterVoskBrowd::OnButton(int buttonNumber) {
    if (buttonNumber != 4) return;
    // In `none` and `rescued` this returns false, so the story steps below still run. On the visit
    // that pays the gold the state is still `rescued` here, so the first meal comes on a later
    // visit.
    if (!HandOutMeal()) {
        if (Is(State::none)) {
            state(State::talked);
        } else if (Is(State::rescued)) {
            if (Party::instance) Party::instance->gold += rewardGold;
            state(State::done);
        }
    }
    Close();
}
