// SPDX-License-Identifier: MIT
#include "game/encounters/quest/town/encounter_vosk_zora.h"

#include "game/combat/combat_encounter.h"
#include "game/encounters/encounter_fight.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "runtime/core/errors.h"

using State = EncounterState;

void EncounterVoskZora::Describe(rt::FieldSet<EncounterVoskZora>& fields) {
    using E = EncounterVoskZora;
    fields.Add("spriteZora", &E::spriteZora)
        .Add("spriteWizard", &E::spriteWizard)
        .Add("spriteGuard", &E::spriteGuard)
        .Add("textStateNone", &E::textStateNone)
        .Add("textStateTalked", &E::textStateTalked)
        .Add("textStateDone", &E::textStateDone)
        .Add("characterZora", &E::characterZora)
        .Add("combatEncounter", &E::combatEncounter);
}

void EncounterVoskZora::Started() {
    // Checked at the start, so an encounter without enemies fails by name here and not when the
    // party presses Fight.
    if (!encounter_fight::HasEnemies(combatEncounter))
        throw rt::AuthoringError("No combat encounter mapped to " + Object().Name());
}

std::optional<std::string> EncounterVoskZora::ExplorationButtonText() { return TextContainer::ButtonExplore; }

void EncounterVoskZora::Show() {
    // Once she is free the captors are not drawn, and button 4 reads OK where it read Fight
    // before.
    if (Is(State::done)) {
        town_screen::Draw(textStateDone, {{1, spriteZora}});
        return town_screen::Only4(TextContainer::ButtonOK);
    }
    // Puts any other state back to `none`, so below this line only `none` and `talked` remain.
    if (!Is(State::talked)) state(State::none);
    town_screen::Draw(Is(State::talked) ? textStateTalked : textStateNone,
                      {{1, spriteWizard}, {2, spriteGuard}, {3, spriteZora}});
    town_screen::Only4(TextContainer::ButtonFight);
}

void EncounterVoskZora::OnButton(int buttonNumber) {
    if (buttonNumber != 4) return;
    if (Is(State::done)) return Close();
    // Set before the fight, so a lost one leaves `talked` behind: the journal note is listed and
    // the next visit shows the second text.
    state(State::talked);
    Fight(combatEncounter);
}

// Freed, she is first seen off on her way home, on this screen, before it closes.
void EncounterVoskZora::BackFromBattle(bool won) {
    // A lost fight changes no state here, so the captors can be fought again.
    if (!won) return GameManager::ExitToExploration(lastView);
    // Without a character assigned only the return home is skipped; the quest is still finished.
    if (characterZora) characterZora->ReturnHome();
    state(State::done);
    // Must follow the change to `done`: Show picks its screen by state and would otherwise offer
    // the fight again.
    Show();
}
