// SPDX-License-Identifier: MIT
#include "game/encounters/quest/far/encounter_myrene.h"

#include "game/encounters/encounter_fixed_combat_extended.h"
#include "game/encounters/encounter_screen.h"
#include "game/encounters/quest/far/far_screen.h"
#include "game/managers/text_container.h"
#include "game/rules/items/item.h"
#include "game/world/party.h"

using S = EncounterState;

namespace {
// Runs Myrene's talk from one class-wide state: Show picks the page for it, and OnButton and
// SetActive move it on. A yes leads from `none` or `talked` to `accepted`, a handover in the packs
// to `itemDelivered`, and the OK on that page to `done`. The frog prince's state is driven from
// here as well, both when she is promised help and when the ball has gone missing after his
// defeat.
constexpr int kMyreneFigure = 2;
}  // namespace

void EncounterMyrene::Describe(rt::FieldSet<EncounterMyrene>& fields) {
    using E = EncounterMyrene;
    fields.Add("spriteMyrene", &E::spriteMyrene)
        .Add("encounterFrogPrince", &E::encounterFrogPrince)
        .Add("itemGoldenBall", &E::itemGoldenBall)
        .Add("tagMyrene", &E::tagMyrene)
        .Add("textInStateNone", &E::textInStateNone)
        .Add("textInStateTalked", &E::textInStateTalked)
        .Add("textInStateAcepted", &E::textInStateAcepted)
        .Add("textIfBallRaturned", &E::textIfBallRaturned)
        .Add("textInStateDone", &E::textInStateDone);
}

std::optional<std::string> EncounterMyrene::ExplorationButtonText() { return TextContainer::ButtonTalk; }

void EncounterMyrene::StartView(IView* lastview) {
    // Cleared before the base class starts the view, so that a visit never begins with the mode
    // left over from the last handover.
    give.inventoryMode = false;
    SerializableEncounter::StartView(lastview);
}

// Back from the packs, fewer golden balls than before means she has hers again.
void EncounterMyrene::SetActive(bool act) {
    if (!act) return;
    // The new state must be in place before Show, which then draws the thanks instead of the
    // request.
    if (give.Returned()) staticState = S::itemDelivered;
    Show();
}

void EncounterMyrene::Show() {
    switch (staticState) {
        case S::itemDelivered:
            far_screen::Begin(textIfBallRaturned);
            far_screen::Only4(TextContainer::ButtonOK);
            break;
        case S::accepted:
            // Checked each time this page is drawn, also on coming back from the packs with
            // nothing handed over.
            RecoverLostBall();
            far_screen::Begin(textInStateAcepted);
            far_screen::ItemsExit();
            break;
        case S::talked:
            far_screen::Begin(textInStateTalked);
            far_screen::YesNo();
            break;
        case S::done:
            far_screen::Begin(textInStateDone);
            far_screen::Only4(TextContainer::ButtonOK);
            break;
        default:
            // A state without a page here, such as `active`, becomes `none`, so that OnButton
            // accepts the answer to the question drawn.
            staticState = S::none;
            far_screen::Begin(textInStateNone);
            far_screen::YesNo();
            break;
    }
    encounter_screen::Figure(kMyreneFigure, spriteMyrene);
}

// A ball dropped or sold after the frog prince was beaten would end her story for good; he has fished
// it out of the pool again and waits there once more.
void EncounterMyrene::RecoverLostBall() {
    if (!encounterFrogPrince || encounterFrogPrince->state() != S::done) return;
    // Without a party or a ball template the ball counts as missing, and the frog prince is reset.
    if (Party::instance && itemGoldenBall && Party::instance->HasItem(itemGoldenBall)) return;
    encounterFrogPrince->state(S::none);
}

void EncounterMyrene::Accept() {
    staticState = S::accepted;
    if (encounterFrogPrince) encounterFrogPrince->state(S::none);
}

void EncounterMyrene::OnButton(int buttonNumber) {
    const bool asking = staticState == S::none || staticState == S::talked;
    switch (buttonNumber) {
        case 0:
            // Outside the two asking pages a yes is ignored; otherwise it would set the frog
            // prince back in the middle of the story.
            if (!asking) return;
            Accept();
            return Close();
        case 2:
            // Button 2 has two meanings: on the accepted page it opens the packs and leaves the
            // talk open for SetActive, on the asking pages it is the no.
            if (staticState == S::accepted) return give.Open(itemGoldenBall, spriteMyrene, tagMyrene);
            if (staticState == S::none) staticState = S::talked;
            return Close();
        case 4:
            if (staticState == S::itemDelivered) staticState = S::done;
            return Close();
        case 6:
            return Close();
        default:
            return;
    }
}
