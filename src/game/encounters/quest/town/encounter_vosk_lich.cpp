// SPDX-License-Identifier: MIT
#include "game/encounters/quest/town/encounter_vosk_lich.h"

#include "game/combat/combat_encounter.h"
#include "game/encounters/encounter_fight.h"
#include "game/encounters/encounter_ok.h"
#include "game/managers/text_container.h"
#include "game/world/party.h"
#include "runtime/core/errors.h"

using State = EncounterState;

// Offers a fight with the lich and records how it ends. Show reduces the state to `none` or
// `dead`, and the fight button uses that to choose between the two combat encounters.
// BackFromBattle then returns the party to the map and sets the state from the result.
void EncounterVoskLich::Describe(rt::FieldSet<EncounterVoskLich>& fields) {
    using E = EncounterVoskLich;
    fields.Add("spriteLich", &E::spriteLich)
        .Add("textStateNone", &E::textStateNone)
        .Add("textStateDead", &E::textStateDead)
        .Add("wonSolo", &E::wonSolo)
        .Add("combatEncounterFirst", &E::combatEncounterFirst)
        .Add("combatEncounterResurrected", &E::combatEncounterResurrected)
        .Add("music", &E::music);
}

void EncounterVoskLich::Started() {
    // Both fights are checked at start, so a missing or empty second one is reported before the
    // first is ever fought.
    if (!encounter_fight::HasEnemies(combatEncounterFirst) ||
        !encounter_fight::HasEnemies(combatEncounterResurrected))
        throw rt::AuthoringError("No combat encounter mapped to " + Object().Name());
}

std::optional<std::string> EncounterVoskLich::ExplorationButtonText() { return TextContainer::ButtonExplore; }

void EncounterVoskLich::Show() {
    // Whatever is not `dead` becomes `none`, so text and choice of fight agree.
    if (!Is(State::dead)) state(State::none);
    town_screen::Draw(Is(State::dead) ? textStateDead : textStateNone, {{1, spriteLich}});
    town_screen::Only4(TextContainer::ButtonFight);
}

void EncounterVoskLich::OnButton(int buttonNumber) {
    // After Show only `dead` leads to the second fight. Other buttons do nothing, not even close
    // the screen.
    if (buttonNumber == encounter_fight::kFightButton)
        Fight(Is(State::none) ? combatEncounterFirst : combatEncounterResurrected);
}

// Whatever the outcome, the party is back on the map.
void EncounterVoskLich::BackFromBattle(bool won) {
    GameManager::ExitToExploration(lastView);
    // A battle not won puts the state back to `none`, so the next attempt begins with the first
    // fight again, even if the second was lost.
    if (!won) return state(State::none);
    state(State::done);
    // With two or more characters in the party, wonSolo is switched to `inactive`. A lone
    // character leaves its state untouched.
    if (wonSolo && Party::instance && Party::instance->IsMoreThanOnePC()) wonSolo->state(State::inactive);
}
