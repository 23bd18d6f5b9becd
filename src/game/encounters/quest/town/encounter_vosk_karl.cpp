// SPDX-License-Identifier: MIT
#include "game/encounters/quest/town/encounter_vosk_karl.h"

#include <algorithm>

#include "game/encounters/quest/town/town_quest.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/rules_ranges.h"
#include "game/rules/text_replace.h"
#include "game/world/party.h"
#include "runtime/core/errors.h"
#include "runtime/scene/scene_object.h"

// Sells a passage to a fixed target for gold. Show picks the text and buttons by whether the party
// can pay, and OnButton checks again before moving the party and taking the fee. He keeps no
// state, so each visit runs the same way.
void EncounterVoskKarl::Describe(rt::FieldSet<EncounterVoskKarl>& fields) {
    using E = EncounterVoskKarl;
    fields.Add("text", &E::text)
        .Add("textCannotPay", &E::textCannotPay)
        .Add("tagGold", &E::tagGold)
        .Add("fee", &E::fee, rules_range::kGold)
        .Add("target", &E::target)
        .Add("spriteKarl", &E::spriteKarl);
}

void EncounterVoskKarl::Started() {
    // A missing target stops the scene at start instead of leaving a ferry that goes nowhere.
    if (!target) throw rt::AuthoringError("No target for portal " + Object().Name());
}

std::optional<std::string> EncounterVoskKarl::ExplorationButtonText() { return TextContainer::ButtonTalk; }

// Exact money is enough: with a fee of 100, 100 gold passes and 99 does not. Without a party the
// answer is false.
bool EncounterVoskKarl::CanPay() const { return Party::instance && Party::instance->gold >= fee; }

void EncounterVoskKarl::Show() {
    const bool canPay = CanPay();
    // The tag is replaced in whichever text is shown, so "[GOLD]" reads "100" at the default fee.
    town_screen::Draw(ReplaceAll(canPay ? text : textCannotPay, tagGold, std::to_string(fee)),
                      {{1, spriteKarl}});
    if (ViewWindowManager::instance) ViewWindowManager::instance->DrawGold();
    if (canPay)
        town_screen::YesNo();
    else
        town_screen::Only4(TextContainer::ButtonOK);
}

void EncounterVoskKarl::OnButton(int buttonNumber) {
    // CanPay also proves that Party::instance is set, which the dereference below relies on.
    if (buttonNumber == 0 && CanPay() && target) {
        Party& party = *Party::instance;
        party.Portal(target->WorldPosition());
        // 250 gold less a fee of 100 leaves 150, and the floor keeps the purse from going below
        // zero.
        party.gold = std::max(0, party.gold - fee);
    }
    Close();
}
