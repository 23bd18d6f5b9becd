// SPDX-License-Identifier: MIT
#include "game/encounters/quest/far/encounter_rorric.h"

#include "game/combat/combat_encounter.h"
#include "game/encounters/encounter_fight.h"
#include "game/encounters/encounter_screen.h"
#include "game/encounters/item_copies.h"
#include "game/encounters/quest/far/far_screen.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/views/inventory_view.h"
#include "runtime/scene/scene_object.h"

using S = EncounterState;

namespace {
// Leads the party from a forced fight to a reward, with every step taken by button 4. Fight and
// OpenReward each hand over to another view, and SetActive, called on the return, tells by
// `combatStarted` and `lootStarted` which one it was. A victory turns `active` into `rescued`,
// whose page leads to the reward and then to `done`. The state is class-wide, while the two flags
// belong to a single visit.
constexpr int kGuardFigure = 1;
constexpr int kWizardFigure = 2;
constexpr int kRorricFigure = 3;
constexpr int kFreedFigure = 2;
constexpr int kLootRate = 100;

// `rescued` is not among these, so Rorric stays on the map until his reward has been opened.
bool Gone(EncounterState state) { return state == S::done || state == S::inactive; }
}  // namespace

void EncounterRorric::Describe(rt::FieldSet<EncounterRorric>& fields) {
    using E = EncounterRorric;
    fields.Add("spriteRorric", &E::spriteRorric)
        .Add("spriteSkeletonWizard", &E::spriteSkeletonWizard)
        .Add("spriteSkeletonGuard", &E::spriteSkeletonGuard)
        .Add("rewardItems", &E::rewardItems)
        .Add("rewardGold", &E::rewardGold)
        .Add("combatEncounter", &E::combatEncounter)
        .Add("textInStateNone", &E::textInStateNone)
        .Add("textInStateTalked", &E::textInStateTalked)
        .Add("textInStateDone", &E::textInStateDone);
}

void EncounterRorric::Created() {
    staticState = S::none;
    // Kept so that the static SetInactive can reach the scene object without an instance at hand.
    s_this = &Object();
}

void EncounterRorric::Started() { item_copies::Renew(Object(), rewardItems, itemsInstantiated); }

void EncounterRorric::state(EncounterState newState) {
    staticState = newState;
    Object().SetActive(!Gone(newState));
}

void EncounterRorric::Reset() {
    // Renewed because the reward view is given this very list to work on, so an earlier
    // playthrough may have changed it.
    item_copies::Renew(Object(), rewardItems, itemsInstantiated);
    state(S::none);
}

// Being static, it cannot call state() and does both halves itself; with no object created yet,
// only the state changes.
void EncounterRorric::SetInactive() {
    staticState = S::inactive;
    if (s_this) s_this->SetActive(false);
}

void EncounterRorric::StartView(IView* lastview) {
    // A `lootStarted` left from an earlier visit would make SetActive close the screen at once.
    combatStarted = lootStarted = false;
    SerializableEncounter::StartView(lastview);
}

void EncounterRorric::Show() {
    if (staticState == S::rescued) {
        far_screen::Begin(textInStateDone);
        far_screen::Only4(TextContainer::ButtonOK);
        encounter_screen::Figure(kFreedFigure, spriteRorric);
        return;
    }
    // Only `active` survives here, so that a party that lost before reads the second text; any
    // other state starts over as `none`.
    if (staticState != S::active) staticState = S::none;
    far_screen::Begin(staticState == S::active ? textInStateTalked : textInStateNone);
    far_screen::Only4(TextContainer::ButtonFight);
    encounter_screen::Figure(kGuardFigure, spriteSkeletonGuard);
    encounter_screen::Figure(kWizardFigure, spriteSkeletonWizard);
    encounter_screen::Figure(kRorricFigure, spriteRorric);
}

void EncounterRorric::OnButton(int buttonNumber) {
    if (buttonNumber != 4) return;
    if (staticState == S::rescued) return OpenReward();
    Fight();
}

// Bad data that slipped through leaves the screen instead of opening a battle that could never end.
void EncounterRorric::Fight() {
    // When the setup fails, neither flag nor state has been touched, so the encounter stays as it
    // was.
    if (!encounter_fight::Setup(combatEncounter, Object())) return Close();
    combatStarted = true;
    staticState = S::active;
    encounter_fight::Open();
}

// What the party does not take stays behind when Rorric leaves for home.
void EncounterRorric::OpenReward() {
    lootStarted = true;
    if (InventoryView* loot = InventoryView::instance) {
        loot->Setup(GameManager::explorationView, false, &itemsInstantiated, false, true, kLootRate,
                    kLootRate, spriteRorric, false, false, false, false, true, nullptr);
        GameManager::PushView(loot);
    }
    // Set while the reward is still on screen; going through state() also takes the object off the
    // map.
    state(S::done);
}

// Back from the battle: won, Rorric is free and offers his reward; lost, the party leaves. Back from
// the reward, there is nothing more to do here.
void EncounterRorric::SetActive(bool act) {
    if (!act) return;
    // Has to come first: the state is `done` by now, and Show would turn that into `none` and
    // offer the fight again.
    if (lootStarted) return Close();
    if (!combatStarted) return Show();
    // The result is read once; a later activation then merely redraws the page.
    combatStarted = false;
    if (combatEncounter && combatEncounter->won) {
        staticState = S::rescued;
        return Show();
    }
    Close();
}
