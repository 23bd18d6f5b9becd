// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_story_step.h"

#include <algorithm>

#include "game/encounters/encounter_screen.h"
#include "game/managers/text_container.h"
#include "runtime/core/errors.h"
#include "runtime/scene/scene_object.h"

using S = EncounterState;

// Lets an encounter in one place move on the story of another. Started finds the watched
// encounter, AppliesNow compares its current state with whenStates, and TextNow picks the line
// from the result. The button offer and the screen both use TextNow, so an empty line means no
// button. OnButton writes the new state to the watched encounter and marks this step done.
void EncounterStoryStep::Describe(rt::FieldSet<EncounterStoryStep>& fields) {
    using E = EncounterStoryStep;
    fields.Add("encounterObject", &E::encounterObject)
        .Add("whenStates", &E::whenStates)
        .Add("newState", &E::newState)
        .Add("buttonText", &E::buttonText)
        .Add("spriteVignette", &E::spriteVignette)
        .Add("spriteFigure", &E::spriteFigure)
        .Add("text", &E::text)
        .Add("textInStateNone", &E::textInStateNone)
        .Add("textInStateDone", &E::textInStateDone)
        .Add("state", &E::stepState);
}

void EncounterStoryStep::Started() {
    encounter = encounterObject ? encounterObject->GetComponent<IEncounterSerializable>() : nullptr;
    // A missing object and an object without a serializable encounter both stop here, at start-up,
    // instead of leaving a step that never applies.
    if (!encounter) throw rt::AuthoringError("No serializable encounter in " + Object().Name());
}

bool EncounterStoryStep::Applies(EncounterState watched, const std::vector<EncounterState>& whenStates) {
    // An empty whenStates matches no state, so such a step never applies.
    return std::find(whenStates.begin(), whenStates.end(), watched) != whenStates.end();
}

bool EncounterStoryStep::AppliesNow() const { return encounter && Applies(encounter->state(), whenStates); }

const std::string& EncounterStoryStep::TextNow() const {
    // Applying comes before stepState: a step already done gives its main text again if the
    // watched story returns to a listed state.
    if (AppliesNow()) return text;
    return stepState == S::done ? textInStateDone : textInStateNone;
}

std::optional<std::string> EncounterStoryStep::ExplorationButtonText() {
    if (TextNow().empty()) return std::nullopt;
    return buttonText.empty() ? TextContainer::ButtonTalk : buttonText;
}

void EncounterStoryStep::Show() {
    encounter_screen::OnlyOK();
    encounter_screen::Clear();
    encounter_screen::PartyBlock();
    encounter_screen::Vignette(spriteVignette);
    encounter_screen::Figure(1, spriteFigure);
    encounter_screen::Text(TextNow());
}

// Hearing the step out is taking it: OK moves the story on, once, and closes.
void EncounterStoryStep::OnButton(int buttonNumber) {
    if (buttonNumber != 4) return;
    // Tested again at the press, so OK under a before or after line only closes the screen.
    if (AppliesNow()) {
        encounter->state(newState);
        stepState = S::done;
    }
    Close();
}
