// SPDX-License-Identifier: MIT
#include "game/views/start_game_view.h"

#include "game/console/quorvik_engine.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/persistence/save_manager.h"
#include "game/views/alert_view.h"
#include "game/views/character_class_selector_view.h"

void StartGameView::Describe(rt::FieldSet<StartGameView>& fields) {
    fields.Add("defaultVignette", &StartGameView::defaultVignette);
}

void StartGameView::Destroyed() {
    if (instance == this) instance = nullptr;
}

void StartGameView::SetActive(bool act) {
    if (!act) return;
    if (response)
        StartNewGame();
    else
        StartView(lastView);
}

const std::string& StartGameView::Heading() const { return TextContainer::SaveSlotNew; }

void StartGameView::SetButtons() const {
    QuorvikEngine::SetButtons(TextContainer::ButtonNew, TextContainer::ButtonUp, nullptr, nullptr, nullptr,
                              nullptr, TextContainer::ButtonBack, TextContainer::ButtonDown, nullptr);
}

// The cast array holds one empty picture, so the question stands alone without the party.
void StartGameView::OnSlotButton(int buttonNumber) {
    if (buttonNumber != 0) return;
    if (!SaveManager::SaveStateExists(selected) || !AlertView::instance) {
        StartNewGame();
        return;
    }
    AlertView::instance->Setup(false, TextContainer::TitleConfirmNewGame, TextContainer::ButtonYes,
                               TextContainer::ButtonNo, nullptr, {rt::SpriteRef()}, false, nullptr);
    GameManager::PushView(AlertView::instance);
}

// The answer is spent here, so coming back from the class selector shows the slots whatever it did.
void StartGameView::StartNewGame() {
    response = false;
    if (!CharacterClassSelectorView::instance) return;
    CharacterClassSelectorView::instance->Setup();
    GameManager::PushView(CharacterClassSelectorView::instance);
    SaveManager::saveSlot = selected;
}
