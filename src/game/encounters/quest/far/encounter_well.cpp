// SPDX-License-Identifier: MIT
#include "game/encounters/quest/far/encounter_well.h"

#include "game/encounters/portal_trip.h"
#include "game/encounters/quest/far/encounter_myrene.h"
#include "game/encounters/quest/far/far_screen.h"
#include "game/managers/text_container.h"
#include "game/managers/util.h"
#include "game/views/exploration_view.h"
#include "game/world/party.h"

using S = EncounterState;

// Turns a well into a way to another map once its entrance is spotted. StartView makes the test,
// Show draws the page for the resulting state, and OnButton starts the trip through portal_trip,
// whose fields are described along with the well's own. The state goes from `none` to `found` to
// `done`, and both later ones offer the way down.
void EncounterWell::Describe(rt::FieldSet<EncounterWell>& fields) {
    using E = EncounterWell;
    fields.Add("bannerText", &E::bannerText)
        .Add("testRollModifier", &E::testRollModifier)
        .Add("textInStateNone", &E::textInStateNone)
        .Add("textIfEntranceFound", &E::textIfEntranceFound)
        .Add("textInStateDone", &E::textInStateDone)
        .Add("vingnette", &E::vingnette);
    portal_trip::Describe(fields);
}

void EncounterWell::Started() { portal_trip::RequireTarget(target, Object()); }

// An unexplored well is only looked into; a known way down is named on the banner like any way.
std::optional<std::string> EncounterWell::ExplorationButtonText() {
    if (staticState == S::none) return TextContainer::ButtonExplore;
    if (ExplorationView::instance) ExplorationView::instance->SetBannerText(bannerText);
    return TextContainer::ButtonGo;
}

// Searching for Myrene's ball, the party knows to climb down; otherwise the best pair of eyes has to
// beat the modifier plus three dice.
bool EncounterWell::EntranceSpotted() const {
    if (EncounterMyrene::staticState == S::accepted) return true;
    const int eyes = Party::instance ? Party::instance->GetHighestAttribute(Attribute::awareness) : 0;
    // A tie is enough. With a modifier of 2 and a roll of 11, awareness 13 finds the entrance and
    // 12 does not; without a party it counts as 0.
    return eyes >= testRollModifier + Util::Roll3d6();
}

void EncounterWell::StartView(IView* lastview) {
    // Rolled anew on every visit until it succeeds, and before the base class starts the view, so
    // that the page fits the result.
    if (staticState == S::none && EntranceSpotted()) staticState = S::found;
    SerializableEncounter::StartView(lastview);
}

void EncounterWell::Show() {
    if (staticState == S::found || staticState == S::done) {
        far_screen::Begin(staticState == S::found ? textIfEntranceFound : textInStateDone);
        far_screen::GoCancel();
        return;
    }
    staticState = S::none;
    far_screen::Begin(textInStateNone);
    far_screen::Only4(TextContainer::ButtonOK);
}

void EncounterWell::OnButton(int buttonNumber) {
    // This page only has an OK, so no button can start the trip from here.
    if (staticState == S::none) return Close();
    // Comes before the choice is looked at: cancelling also uses up the discovery text, and the
    // way stays open.
    if (staticState == S::found) staticState = S::done;
    if (buttonNumber == 4) {
        portal_trip::Go(newMap, target, respawnPosition, shipRespawnPosition);
        return Close();
    }
    if (buttonNumber == 6) Close();
}
