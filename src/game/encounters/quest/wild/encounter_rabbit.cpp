// SPDX-License-Identifier: MIT
#include "game/encounters/quest/wild/encounter_rabbit.h"

#include "game/encounters/encounter_screen.h"
#include "game/encounters/quest/wild/encounter_mushrooms.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/rules/character_template.h"
#include "game/rules/text_replace.h"
#include "game/world/party.h"

namespace {
using State = EncounterState;
constexpr int kRabbitFigure = 2;
}  // namespace

void EncounterRabbit::Describe(rt::FieldSet<EncounterRabbit>& fields) {
    using E = EncounterRabbit;
    fields.Add("rabbitSprite", &E::rabbitSprite)
        .Add("druidTemplate", &E::druidTemplate)
        .Add("textInStateNone", &E::textInStateNone)
        .Add("textIfOffer", &E::textIfOffer)
        .Add("textIfOfferDruid", &E::textIfOfferDruid)
        .Add("textInStateDone", &E::textInStateDone)
        .Add("tagDruid", &E::tagDruid);
}

std::optional<std::string> EncounterRabbit::ExplorationButtonText() { return TextContainer::ButtonTalk; }

void EncounterRabbit::Reset() {
    QuestEncounter::Reset();
    // An offer surviving the reset would let the next OK move the kings on without the advice
    // having been given.
    offer = false;
}

std::string EncounterRabbit::Text() {
    // Tested first, so once the advice is given the hare never offers it again, whatever state the
    // kings are in.
    if (questState == State::done) return textInStateDone;
    questState = State::none;
    if (EncounterMushrooms::ClassState() != State::active) return textInStateNone;
    // Choosing the text also arms the OK button: OnButton acts on this flag, not on the kings'
    // state.
    offer = true;
    const Character* druid = Party::instance ? Party::instance->GetCharacter(druidTemplate) : nullptr;
    // With the default tag, "Listen, [DRUID]" and a druid named Ana give "Listen, Ana". Without a
    // druid or a party the general text is used.
    return druid ? ReplaceAll(textIfOfferDruid, tagDruid, druid->characterName) : textIfOffer;
}

void EncounterRabbit::Show() {
    encounter_screen::OnlyOK();
    encounter_screen::Clear();
    encounter_screen::PartyBlock();
    encounter_screen::Vignette(nullptr);
    encounter_screen::Figure(kRabbitFigure, rabbitSprite);
    encounter_screen::Text(Text());
}

void EncounterRabbit::OnButton(int buttonNumber) {
    if (buttonNumber != 4) return;
    if (offer) {
        offer = false;
        // The advice takes effect on OK, not when shown. Inactive is the state in which the
        // mushroom screen asks for a king.
        EncounterMushrooms::SetClassState(State::inactive);
        questState = State::done;
    }
    Close();
}
