// SPDX-License-Identifier: MIT
#include "game/encounters/quest/far/encounter_mladen.h"

#include "game/encounters/encounter_screen.h"
#include "game/encounters/quest/far/far_screen.h"
#include "game/managers/text_container.h"
#include "runtime/scene/scene_object.h"

using S = EncounterState;

namespace {
// Runs a conversation whose text, figures and buttons follow staticState, the quest's progress.
// Show picks the page from it and OnButton moves it on. Setting it through state also moves Mladen
// and switches encounterKamilia, so a step that changes where he stands must go that way. While
// the progress is none, textState tells the first page from the second.
constexpr int kMladenFigure = 1;
constexpr int kKamiliaFigure = 2;
constexpr int kSecondPage = 2;
}  // namespace

void EncounterMladen::Describe(rt::FieldSet<EncounterMladen>& fields) {
    using E = EncounterMladen;
    fields.Add("startingPosition", &E::startingPosition)
        .Add("castlePosition", &E::castlePosition)
        .Add("spriteMladen", &E::spriteMladen)
        .Add("spriteKamilia", &E::spriteKamilia)
        .Add("encounterKamilia", &E::encounterKamilia)
        .Add("textInStateNone1", &E::textInStateNone1)
        .Add("textInStateNone2", &E::textInStateNone2)
        .Add("textInStateTalked", &E::textInStateTalked)
        .Add("textIfAccepted", &E::textIfAccepted)
        .Add("textIfKnowAboutBird", &E::textIfKnowAboutBird)
        .Add("textIfReturned", &E::textIfReturned)
        .Add("textIfDone", &E::textIfDone);
}

// In rescued and found he is still at his starting place; only active and done put him at the
// castle.
bool EncounterMladen::AtTheCastle() { return staticState == S::active || staticState == S::done; }

// Where he stands, and whether Kamilia is to be met, follow his progress.
void EncounterMladen::state(EncounterState newState) {
    staticState = newState;
    const rt::SceneObject* place = AtTheCastle() ? castlePosition : startingPosition;
    // Without a place object he stays where he is, but the progress is still recorded.
    if (place) Object().SetWorldPosition(place->WorldPosition());
    if (encounterKamilia) encounterKamilia->SetActive(AtTheCastle());
}

std::optional<std::string> EncounterMladen::ExplorationButtonText() {
    return staticState == S::none ? TextContainer::ButtonExplore : TextContainer::ButtonTalk;
}

void EncounterMladen::StartView(IView* lastview) {
    // Reset before the base call, so that anything it draws is the first page, even if the last
    // visit ended on the second.
    textState = 1;
    SerializableEncounter::StartView(lastview);
}

void EncounterMladen::Show() {
    // OK alone is the default; the pages that ask something call YesNo afterwards.
    far_screen::Only4(TextContainer::ButtonOK);
    switch (staticState) {
        case S::talked:
            far_screen::Begin(textInStateTalked);
            far_screen::YesNo();
            break;
        case S::accepted:
            far_screen::Begin(textIfAccepted);
            break;
        case S::rescued:
            far_screen::Begin(textIfReturned);
            break;
        case S::found:
            far_screen::Begin(textIfKnowAboutBird);
            break;
        case S::active:
        case S::done:
            far_screen::Begin(textIfDone);
            break;
        default:
            // A state with no page of its own is turned into none, so OnButton treats it as a
            // first meeting too.
            staticState = S::none;
            if (textState == kSecondPage) {
                far_screen::Begin(textInStateNone2);
                far_screen::YesNo();
            } else {
                far_screen::Begin(textInStateNone1);
            }
            break;
    }
    encounter_screen::Figure(kMladenFigure, spriteMladen);
    // Kamilia is drawn beside him only until he is at the castle, where encounterKamilia is active
    // instead.
    if (!AtTheCastle()) encounter_screen::Figure(kKamiliaFigure, spriteKamilia);
}

void EncounterMladen::OnButton(int buttonNumber) {
    switch (buttonNumber) {
        case 4:
            // At the first meeting textState goes from 1 to 2 and the screen is redrawn without
            // closing; on the second page this test fails and the button closes.
            if (staticState == S::none && textState != kSecondPage) {
                textState = kSecondPage;
                return Show();
            }
            // Goes through state, since this step takes him to the castle.
            if (staticState == S::rescued) state(S::active);
            return Close();
        case 2:
            // A plain assignment is enough, as none and talked share the same place. The next
            // visit then opens with textInStateTalked.
            if (staticState == S::none) staticState = S::talked;
            return Close();
        case 0:
            // The test keeps progress from falling back: in rescued, for example, this button just
            // closes.
            if (staticState == S::none || staticState == S::talked) staticState = S::accepted;
            return Close();
        default:
            return;
    }
}
