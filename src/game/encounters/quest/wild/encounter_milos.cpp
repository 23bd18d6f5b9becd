// SPDX-License-Identifier: MIT
#include "game/encounters/quest/wild/encounter_milos.h"

#include "game/console/quorvik_engine.h"
#include "game/encounters/encounter_fixed_combat_extended.h"
#include "game/encounters/encounter_screen.h"
#include "game/encounters/quest/give_items.h"
#include "game/managers/text_container.h"
#include "game/rules/items/item.h"
#include "game/rules/rules_ranges.h"
#include "game/world/party.h"
#include "runtime/core/errors.h"

namespace {
using State = EncounterState;
using T = TextContainer;
constexpr int kMilosFigure = 2;
}  // namespace

void EncounterMilos::Describe(rt::FieldSet<EncounterMilos>& fields) {
    using E = EncounterMilos;
    fields.Add("spriteMilos", &E::spriteMilos)
        .Add("encounterWalekCombat", &E::encounterWalekCombat)
        .Add("objectWalek", &E::objectWalek)
        .Add("itemQuern", &E::itemQuern)
        .Add("textInStateNone", &E::textInStateNone)
        .Add("textInStateTalked", &E::textInStateTalked)
        .Add("textInStateAccepted", &E::textInStateAccepted)
        .Add("textIfFound", &E::textIfFound)
        .Add("textIfDelivered", &E::textIfDelivered)
        .Add("textInStateDone", &E::textInStateDone)
        .Add("tagMilos", &E::tagMilos)
        .Add("reward", &E::reward, rules_range::kGold);
}

void EncounterMilos::Started() {
    // The scene object's name goes into the message, so the object lacking its link can be found.
    if (!encounterWalekCombat) throw rt::AuthoringError("No combat encounter mapped to " + Object().Name());
}

std::optional<std::string> EncounterMilos::ExplorationButtonText() { return T::ButtonTalk; }

void EncounterMilos::StartView(IView* lastview) {
    // A visit begins with no give screen pending; a flag left standing would make SetActive
    // compare against an old count.
    inventoryMode = false;
    QuestEncounter::StartView(lastview);
}

// Back from the give screen: fewer querns than before means one went to Milos.
void EncounterMilos::SetActive(bool act) {
    if (!act) return;
    if (inventoryMode) {
        inventoryMode = false;
        // Counting, rather than asking whether a quern is left, lets a party with several be
        // credited: 2 before and 1 after is a delivery. With 0 before, the count cannot fall and
        // the state stays.
        if (give_items::Count(itemQuern) < countQuern) questState = State::itemDelivered;
    }
    Show();
}

bool EncounterMilos::WalekFaced() const {
    // Accepting sets the fight to none, so any other state means it has moved on since. The quest
    // itself stays accepted; only its text changes.
    return encounterWalekCombat && encounterWalekCombat->state() != State::none;
}

// A state from outside the story (a save from elsewhere) starts it again.
const std::string& EncounterMilos::Text() {
    switch (questState) {
        case State::talked:
            return textInStateTalked;
        case State::accepted:
            return WalekFaced() ? textIfFound : textInStateAccepted;
        case State::itemDelivered:
            return textIfDelivered;
        case State::done:
            return textInStateDone;
        default:
            questState = State::none;
            return textInStateNone;
    }
}

void EncounterMilos::Show() {
    encounter_screen::Clear();
    encounter_screen::PartyBlock();
    encounter_screen::Vignette(nullptr);
    encounter_screen::Figure(kMilosFigure, spriteMilos);
    // Text has to come before the buttons: it may turn an unknown state into none, and the choice
    // below reads the state it leaves behind.
    encounter_screen::Text(Text());
    // Items sits at button 2 and Exit at 6. The other states that cannot ask show OK at 4, which
    // is why OnButton takes both 4 and 6 as leaving.
    if (questState == State::accepted)
        QuorvikEngine::SetButtons(nullptr, nullptr, T::ButtonItems, nullptr, nullptr, nullptr, T::ButtonExit,
                                  nullptr, nullptr);
    else if (questState == State::none || questState == State::talked)
        QuorvikEngine::SetButtons(T::ButtonYes, nullptr, T::ButtonNo, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr);
    else
        encounter_screen::OnlyOK();
}

void EncounterMilos::OnButton(int buttonNumber) {
    const bool asking = questState == State::none || questState == State::talked;
    if (buttonNumber == 0 && asking) {
        questState = State::accepted;
        // Puts Walek on the map and also gives WalekFaced its starting point.
        if (encounterWalekCombat) encounterWalekCombat->state(State::none);
        return Close();
    }
    if (buttonNumber == 2 && asking) {
        // A refusal is not final: talked still counts as asking, so the next visit offers Yes and
        // No again, with another text.
        questState = State::talked;
        return Close();
    }
    if (buttonNumber == 2 && questState == State::accepted) {
        inventoryMode = true;
        // Taken before the give screen opens, as the measure SetActive checks against on return.
        countQuern = give_items::Count(itemQuern);
        return give_items::Open(spriteMilos, tagMilos);
    }
    // While the question stands, only Yes and No end the visit.
    if (asking || (buttonNumber != 4 && buttonNumber != 6)) return;
    if (questState == State::itemDelivered) {
        // The reward is paid when the thanks are closed, not when the quern changes hands, and
        // moving to done keeps it to one payment. With the default 150, a purse of 40 becomes 190.
        questState = State::done;
        if (Party::instance) Party::instance->gold += reward;
    }
    Close();
}
