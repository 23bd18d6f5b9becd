// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_fixed_combat_extended.h"

// Lets the state of the fight decide both whether the monster's object is active and which text
// the party reads. Reset goes through the `state` setter, so restoring the default also brings the
// object up to date.
void EncounterFixedCombatExtended::Describe(rt::FieldSet<EncounterFixedCombatExtended>& fields) {
    FixedFight::Describe(fields);
    fields.Add("textNone", &EncounterFixedCombatExtended::textNone)
        .Add("textTalked", &EncounterFixedCombatExtended::textTalked)
        .Add("defaultState", &EncounterFixedCombatExtended::defaultState);
}

void EncounterFixedCombatExtended::state(EncounterState newState) {
    fightState = newState;
    Object().SetActive(newState == EncounterState::none || newState == EncounterState::talked);
}

const std::string& EncounterFixedCombatExtended::Text() {
    return fightState == EncounterState::none ? textNone : textTalked;
}

void EncounterFixedCombatExtended::Defeated() {
    // Written to the field, not through the setter, which would also switch the object; taking the
    // monster away is left to Hide.
    fightState = EncounterState::done;
    Hide();
}
