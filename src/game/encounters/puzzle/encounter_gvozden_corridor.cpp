// SPDX-License-Identifier: MIT
#include "game/encounters/puzzle/encounter_gvozden_corridor.h"

#include "game/encounters/encounter_screen.h"
#include "game/encounters/encounter_serializable.h"
#include "game/encounters/puzzle/encounter_tile_switch.h"
#include "runtime/core/errors.h"
#include "runtime/scene/scene_object.h"

// Plays the boulder scene and keeps the corridor in step with one class-wide state. Show draws the
// screen, and the accepted button sets that state to done, resets the fight's state and closes the
// view. Start-up and every state change go through ApplyCorridor, which derives the holes, the
// rubble and this object from the state.
void EncounterGvozdenCorridor::Describe(rt::FieldSet<EncounterGvozdenCorridor>& fields) {
    fields.Add("hole1", &EncounterGvozdenCorridor::hole1)
        .Add("hole2", &EncounterGvozdenCorridor::hole2)
        .Add("holeHiderTop", &EncounterGvozdenCorridor::holeHiderTop)
        .Add("holeHiderBottom", &EncounterGvozdenCorridor::holeHiderBottom)
        .Add("combatEncounter", &EncounterGvozdenCorridor::combatEncounter)
        .Add("spriteBoulder", &EncounterGvozdenCorridor::spriteBoulder)
        .Add("text", &EncounterGvozdenCorridor::text);
}

void EncounterGvozdenCorridor::Started() {
    // Checked here because OnButton uses the component without testing for null.
    if (combatEncounter && !combatEncounter->GetComponent<IEncounterSerializable>())
        throw rt::AuthoringError("No serializable encounter in " + combatEncounter->Name());
    ApplyCorridor();
}

void EncounterGvozdenCorridor::Show() {
    encounter_screen::OnlyOK();
    encounter_screen::Clear();
    encounter_screen::PartyBlock();
    encounter_screen::Vignette({});
    encounter_screen::Figure(2, spriteBoulder);
    encounter_screen::Text(text);
}

void EncounterGvozdenCorridor::OnButton(int buttonNumber) {
    // Any other button leaves the screen open and the state untouched.
    if (buttonNumber != 4) return;
    state(EncounterState::done);
    if (combatEncounter) combatEncounter->GetComponent<IEncounterSerializable>()->state(EncounterState::none);
    Close();
}

void EncounterGvozdenCorridor::state(EncounterState newState) {
    corridorState = newState;
    ApplyCorridor();
}

void EncounterGvozdenCorridor::ApplyCorridor() {
    // Only `done` counts as fallen; any other state puts the corridor back, which is how Reset
    // restores it.
    const bool done = corridorState == EncounterState::done;
    if (hole1) hole1->SetSwitchState(done);
    if (hole2) hole2->SetSwitchState(done);
    if (holeHiderTop) holeHiderTop->SetActive(done);
    if (holeHiderBottom) holeHiderBottom->SetActive(done);
    // The encounter switches its own object off once done, and on again when the state is reset.
    Object().SetActive(!done);
}
