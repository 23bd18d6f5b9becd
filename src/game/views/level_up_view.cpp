// SPDX-License-Identifier: MIT
#include "game/views/level_up_view.h"

#include "game/console/quorvik_engine.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/rules/text_replace.h"

// Shows one gained level at a time, redrawing after each reroll and applying the gains on OK.
// Setup must come before StartView, because Update and OnButton use levelUpInfo without testing
// that it holds a value.
void LevelUpView::Setup(Character* character, int level) { levelUpInfo.emplace(character, level); }

void LevelUpView::StartView(IView* lastview) {
    lastView = lastview;
    Update();
}

void LevelUpView::SetActive(bool act) {
    if (act) Update();
}

void LevelUpView::Update() {
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->CenterCamera();
        windows->Reset();
        windows->DrawVignette(nullptr);
        windows->DrawEnemySprite(0, levelUpInfo->character->sprite);
        windows->DrawText(levelUpInfo->GetText());
    }
    ButtonLabel reroll = nullptr;
    if (levelUpInfo->rerolls > 0)
        reroll = ReplaceAll(TextContainer::ButtonLevelUpReroll, TextContainer::LevelUpTagReroll,
                            std::to_string(levelUpInfo->rerolls));
    QuorvikEngine::SetButtons(reroll, nullptr, nullptr, nullptr, TextContainer::ButtonOK.c_str(), nullptr,
                              nullptr, nullptr, nullptr);
}

void LevelUpView::OnButton(int buttonNumber) {
    if (buttonNumber == 0 && levelUpInfo->rerolls > 0) {
        levelUpInfo->Roll();
        Update();
    } else if (buttonNumber == 4) {
        levelUpInfo->Do();
        // The view is only marked here, since it is still running its own method; the next
        // PushLevelUps frees it.
        closed = true;
        GameManager::PopView();
    }
}

void LevelUpView::PushLevelUps(Character* character, int oldLevel, int newLevel) {
    std::erase_if(views, [](const auto& view) { return view->closed; });
    // Without a current view there is no screen to show them on (a game that has not begun).
    if (!GameManager::GetView()) return;
    // Views stack, so the highest level is pushed first: from 3 to 5, level 5 goes in, then 4 on
    // top of it.
    for (int level = newLevel; level > oldLevel; --level) {
        views.push_back(std::make_unique<LevelUpView>());
        views.back()->Setup(character, level);
        // The raw pointer stays valid as the vector grows, because each view has its own heap
        // allocation.
        GameManager::PushView(views.back().get());
    }
}
