// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_fixed_fight.h"

#include "game/combat/combat_encounter.h"
#include "game/encounters/encounter_fight.h"
#include "game/encounters/encounter_screen.h"
#include "game/managers/game_manager.h"
#include "game/world/party.h"
#include "runtime/core/errors.h"

namespace {
constexpr int kExitButton = 6;
}  // namespace

template <class Base>
void FixedFight<Base>::Started() {
    const std::string name = this->Object().Name();
    if (!combatEncounter) throw rt::AuthoringError("No combat encounter mapped to " + name);
    if (!encounter_fight::HasEnemies(combatEncounter))
        throw rt::AuthoringError("No monsters in the fight of " + name);
}

template <class Base>
void FixedFight<Base>::Show() {
    combatStarted = false;
    encounter_fight::Buttons(canLeave);
    encounter_screen::Clear();
    encounter_screen::Text(Text());
    encounter_fight::Figures(vignetteEnemySprites);
    if (drawParty) encounter_screen::PartyBlock();
    encounter_screen::Vignette(vignette);
}

template <class Base>
void FixedFight<Base>::OnButton(int buttonNumber) {
    if (buttonNumber == encounter_fight::kFightButton) Fight();
    if (buttonNumber == kExitButton && canLeave) WalkAway();
}

// Bad data that slipped through leaves the screen instead of opening a battle that could never end.
template <class Base>
void FixedFight<Base>::Fight() {
    if (!encounter_fight::Setup(combatEncounter, this->Object(), music)) return this->Close();
    Engaged();
    combatStarted = true;
    encounter_fight::Open();
}

template <class Base>
void FixedFight<Base>::WalkAway() {
    if (Party::instance) Party::instance->MoveBack();
    this->Close();
}

// Back from a view this screen opened: before the fight, redraw; after it, leave for the map, and for
// good when the monster was beaten (a battle both sides lost counts as won).
template <class Base>
void FixedFight<Base>::SetActive(bool act) {
    if (!act) return;
    if (!combatStarted) return this->StartView(this->lastView);
    combatStarted = false;
    if (GameManager::explorationView) this->lastView = GameManager::explorationView;
    const bool won = combatEncounter && combatEncounter->won;
    this->Close();
    if (won) Defeated();
}

template class FixedFight<VisibleEncounter>;
template class FixedFight<SerializableEncounter>;
