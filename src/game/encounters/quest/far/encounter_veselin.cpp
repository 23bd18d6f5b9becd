// SPDX-License-Identifier: MIT
#include "game/encounters/quest/far/encounter_veselin.h"

#include <vector>

#include "game/encounters/encounter_screen.h"
#include "game/encounters/quest/far/encounter_love_shack.h"
#include "game/encounters/quest/far/far_screen.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/rules/text_replace.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/scene/scene_object.h"
#include "runtime/triggers/trigger_area.h"

using S = EncounterState;

namespace {
// Carries an offer through a talk, a count of days and a parting. Show picks the companion and the
// page, OnButton records the answer, and the OK after a yes calls Accepted, which starts the
// countdown. OnDayPasses then waits until the time is up, takes her out of the party and opens
// this screen once more; its OK sets up the shack. State changes from outside go through state(),
// which brings the map into line, while some steps here write `staticState` directly to avoid
// those effects.
constexpr int kPersonFigure = 1;
}  // namespace

void EncounterVeselin::Describe(rt::FieldSet<EncounterVeselin>& fields) {
    using E = EncounterVeselin;
    fields.Add("spriteVeselin", &E::spriteVeselin)
        .Add("vignette", &E::vignette)
        .Add("tileShack", &E::tileShack)
        .Add("textInStateNone", &E::textInStateNone)
        .Add("textInStateNoneFemaleInParty", &E::textInStateNoneFemaleInParty)
        .Add("textIfAccepted", &E::textIfAccepted)
        .Add("textIfDeclined", &E::textIfDeclined)
        .Add("textInStateTalked", &E::textInStateTalked)
        .Add("textInStateDone", &E::textInStateDone)
        .Add("npcNameTag", &E::npcNameTag)
        .Add("daysToBearTheChild", &E::daysToBearTheChild)
        .Add("toughnessBonusAfterPregnant", &E::toughnessBonusAfterPregnant)
        .Add("goldReward", &E::goldReward);
}

void EncounterVeselin::Created() {
    staticState = S::none;
    pregnantNpc = nullptr;
}

std::optional<std::string> EncounterVeselin::ExplorationButtonText() { return TextContainer::ButtonTalk; }

void EncounterVeselin::Reset() {
    startingDay = 0;
    pregnantNpc = nullptr;
    // Going through state() also stops the countdown and makes Veselin visible again.
    state(S::none);
}

void EncounterVeselin::state(EncounterState newState) {
    staticState = newState;
    // Runs on every change, so that leaving `active` by any way stops the count and restores his
    // picture and trigger.
    Countdown(newState == S::active);
    if (newState == S::done) {
        // Setting `done` this way skips the farewell page: she leaves and the shack appears at
        // once.
        CompanionLeaves();
        SetUpShack();
    } else if (newState != S::active) {
        // Only a refusal hides him. `active` is left out of this branch because Countdown hides
        // just his picture and trigger.
        Object().SetActive(newState != S::failed);
    }
}

// While the days run Veselin is away: nothing to see or step on where he stood. The shack waits too,
// even when a loaded game has just marked it as taken.
void EncounterVeselin::Countdown(bool running) {
    listening = running;
    // The listener is added once and then kept; `listening` mutes it between countdowns. A second
    // one would handle each day twice.
    if (running && !subscribed && Party::instance) {
        Party::instance->OnDayPasses.AddListener([this] { OnDayPasses(); });
        subscribed = true;
    }
    if (auto* area = Object().GetComponent<rt::TriggerArea>()) area->enabled = !running;
    if (auto* picture = Object().GetComponent<rt::SpriteRenderer>()) picture->enabled = !running;
    if (running && EncounterLoveShack::instance) EncounterLoveShack::instance->Object().SetActive(false);
}

void EncounterVeselin::OnDayPasses() {
    if (!listening || !Party::instance) return;
    Party& party = *Party::instance;
    // The last day itself still counts as waiting: taken up on day 10 with 90 days to run, day 100
    // returns here and day 101 goes on.
    if (party.GetDay() <= startingDay + daysToBearTheChild) return;
    if (!pregnantNpc || !party.IsInParty(pregnantNpc)) return SetUpShack();
    // `listening` stays on, so the parting is tried again the next day.
    if (!GameManager::explorationView || GameManager::GetView() != GameManager::explorationView) return;
    CompanionLeaves();
    // Written directly, since state() would set up the shack before the farewell has been read.
    staticState = S::done;
    listening = false;
    GameManager::PushView(this);
}

// What she carries in her pack stays with the party, so that no quest's item leaves with her.
void EncounterVeselin::CompanionLeaves() {
    Party* party = Party::instance;
    if (!party || !pregnantNpc || !party->IsInParty(pregnantNpc)) return;
    Character* leader = party->characters[0];
    // With her own pack in the leader's slot there is nobody to hand it to, and it is left alone.
    if (leader && leader != pregnantNpc) {
        // A copy, because RemoveItem changes the inventory during the loop.
        const std::vector<Item*> pack = pregnantNpc->inventory;
        for (Item* item : pack) {
            pregnantNpc->RemoveItem(item, false);
            leader->AddItem(item, false, true);
        }
    }
    party->RemoveFromParty(pregnantNpc);
}

void EncounterVeselin::SetUpShack() {
    listening = false;
    if (EncounterLoveShack* shack = EncounterLoveShack::instance) {
        shack->Object().SetActive(true);
        if (tileShack) MapManager::SetTile(tileShack, shack->Object().WorldPosition());
    }
    // Calling state() here would loop, as its `done` branch calls this method.
    staticState = S::done;
    Object().SetActive(false);
}

// The first woman among the companions, slot 1 before slot 2.
Character* EncounterVeselin::FemaleCompanion() const {
    if (!Party::instance) return nullptr;
    const auto& members = Party::instance->characters;
    // Slot 0, the leader, is passed over, so the one who leaves is a companion.
    for (size_t slot = 1; slot < members.size(); ++slot)
        if (members[slot] && !members[slot]->isMale) return members[slot];
    return nullptr;
}

std::string EncounterVeselin::Named(const std::string& text) const {
    // With no companion chosen the tag is replaced by nothing, so it never shows up in the text.
    return ReplaceAll(text, npcNameTag, pregnantNpc ? pregnantNpc->characterName : "");
}

void EncounterVeselin::Show() {
    if (staticState == S::failed || staticState == S::accepted || staticState == S::done) {
        const bool done = staticState == S::done;
        const std::string& text =
            done ? textInStateDone : (staticState == S::failed ? textIfDeclined : textIfAccepted);
        far_screen::Begin(Named(text), done ? nullptr : vignette);
        far_screen::Only4(TextContainer::ButtonOK);
        // The farewell shows the companion herself; the answers to the offer show Veselin.
        encounter_screen::Figure(kPersonFigure, done && pregnantNpc ? pregnantNpc->sprite : spriteVeselin);
        return;
    }
    // Looked up on each visit, so a party turned away earlier gets the offer once a woman has
    // joined, even in `talked`.
    if (Character* woman = FemaleCompanion()) {
        // Chosen before the answer is given, because the text names her and Accepted relies on the
        // same choice.
        pregnantNpc = woman;
        far_screen::Begin(Named(textInStateNoneFemaleInParty), vignette);
        far_screen::YesNo();
    } else {
        far_screen::Begin(staticState == S::talked ? textInStateTalked : textInStateNone, vignette);
        far_screen::Only4(TextContainer::ButtonOK);
    }
    encounter_screen::Figure(kPersonFigure, spriteVeselin);
}

// She takes him up on it: the days start to run from today.
void EncounterVeselin::Accepted() {
    // The caller must have checked that there is a party.
    Party& party = *Party::instance;
    startingDay = party.GetDay();
    state(S::active);
    // Bonus and gold are granted here and not in state(), so that setting `active` by another way
    // does not grant them again.
    if (pregnantNpc) pregnantNpc->attributeToughness += toughnessBonusAfterPregnant;
    party.gold += goldReward;
    if (EncounterLoveShack::instance) EncounterLoveShack::instance->SetNpc(pregnantNpc);
}

void EncounterVeselin::OnButton(int buttonNumber) {
    switch (buttonNumber) {
        case 0:
            // The answer only changes the page; the bonus, the gold and the countdown wait for the
            // OK that follows.
            state(S::accepted);
            return Show();
        case 2:
            state(S::failed);
            return Show();
        case 4:
            if (staticState == S::accepted && Party::instance)
                Accepted();
            else if (staticState == S::failed)
                Object().SetActive(false);
            else if (staticState == S::done)
                SetUpShack();
            else if (staticState == S::none)
                staticState = S::talked;
            return Close();
        default:
            return;
    }
}
