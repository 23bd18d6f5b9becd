// SPDX-License-Identifier: MIT
#include "game/encounters/puzzle/encounter_tripwire.h"

#include "game/encounters/encounter_screen.h"
#include "game/encounters/puzzle/switchable.h"
#include "runtime/scene/scene_object.h"

// Snaps a wire as the party walks into it and switches on what it is tied to. StartView does this
// before anything is drawn, then either opens the message screen through Show or closes at once.
// The switched flag is saved and also decides whether the object is active in the scene; restoring
// it does not reach the actors.
void EncounterTripwire::Describe(rt::FieldSet<EncounterTripwire>& fields) {
    fields.Add("switched", &EncounterTripwire::switched)
        .Add("showText", &EncounterTripwire::showText)
        .Add("vignette", &EncounterTripwire::vignette)
        .Add("encounteredSprites", &EncounterTripwire::encounteredSprites)
        .Add("encounteredSpriteFlips", &EncounterTripwire::encounteredSpriteFlips)
        .Add("drawParty", &EncounterTripwire::drawParty)
        .Add("text", &EncounterTripwire::text)
        .Add("actorObject", &EncounterTripwire::actorObject);
}

void EncounterTripwire::Started() { actors = switchables::CollectForTrigger(actorObject, Object().Name()); }

// The wire snaps the moment it is walked into; the screen, if any, only tells of it.
void EncounterTripwire::StartView(IView* lastview) {
    // The base StartView is not called here, so the view to go back to is recorded by hand.
    lastView = lastview;
    switched = !switched;
    RefreshVisibility();
    // Set, not flipped: something a lever has already switched on stays on.
    for (ISwitchable* actor : actors) actor->SetSwitchState(true);
    if (showText)
        Show();
    else
        Close();
}

void EncounterTripwire::Show() {
    encounter_screen::Message(text, drawParty, vignette, encounteredSprites, encounteredSpriteFlips);
}

void EncounterTripwire::OnButton(int buttonNumber) {
    // The wire has done its work by now, so the button only leaves the message.
    if (buttonNumber == 4) Close();
}

EncounterState EncounterTripwire::state() const {
    return switched ? EncounterState::active : EncounterState::inactive;
}

void EncounterTripwire::state(EncounterState newState) {
    switched = newState == EncounterState::active;
    RefreshVisibility();
}

void EncounterTripwire::Reset() {
    switched = false;
    RefreshVisibility();
}

void EncounterTripwire::RefreshVisibility() { Object().SetActive(!switched); }
