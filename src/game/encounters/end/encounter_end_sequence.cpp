// SPDX-License-Identifier: MIT
#include "game/encounters/end/encounter_end_sequence.h"

#include "game/audio/audio_manager.h"
#include "game/console/quorvik_engine.h"
#include "game/encounters/encounter_screen.h"
#include "game/encounters/end/end_sequence_screen.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/persistence/save_manager.h"
#include "game/world/party.h"
#include "runtime/scene/scene_object.h"

// Asks a yes-or-no question and, on Yes, saves the game and plays the ending. The child screens
// found here, hidden ones included, are pushed one at a time on top of this view. Each time this
// view is current again, SetActive moves actualEncounter on, and after the last screen the title
// view follows.
void EncounterEndSequence::Started() {
    endSequences = Object().GetComponentsInChildren<EndSequenceScreen>(true);
}

void EncounterEndSequence::StartView(IView* lastview) {
    lastView = lastview;
    // While this is false SetActive does nothing, so a return before Yes is not counted as a
    // finished screen.
    endSequenceStarted = false;
    if (Party::instance) Party::instance->MoveBack();
    encounter_screen::Clear();
    encounter_screen::PartyBlock();
    encounter_screen::Vignette(nullptr);
    encounter_screen::Text(text);
    QuorvikEngine::SetButtons(TextContainer::ButtonYes, nullptr, TextContainer::ButtonNo, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr);
}

// A save that fails leaves the slot's earlier game as it was, so the ending still plays.
void EncounterEndSequence::OnButton(int buttonNumber) {
    // Every button other than 0 counts as No.
    if (buttonNumber != 0) {
        GameManager::PopView();
        return;
    }
    SaveManager::Save();
    AudioManager::PlayMusic(music);
    actualEncounter = 0;
    endSequenceStarted = true;
    StartEndSequenceScreen();
}

void EncounterEndSequence::SetActive(bool act) {
    if (!act || !endSequenceStarted) return;
    // With 3 screens, the third return raises the index from 2 to 3 and brings up the title view.
    actualEncounter += 1;
    StartEndSequenceScreen();
}

void EncounterEndSequence::StartEndSequenceScreen() {
    // With no screens, 0 < 0 fails and the title view comes at once.
    if (actualEncounter < static_cast<int>(endSequences.size()))
        GameManager::PushView(endSequences[actualEncounter]);
    else if (GameManager::titleViewStatic)
        GameManager::PushView(GameManager::titleViewStatic);
}
