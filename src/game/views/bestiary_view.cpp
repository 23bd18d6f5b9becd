// SPDX-License-Identifier: MIT
#include "game/views/bestiary_view.h"

#include <algorithm>

#include "game/combat/creature.h"
#include "game/console/quorvik_engine.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/persistence/save_manager.h"
#include "game/views/info_view.h"
#include "game/views/list_index.h"
#include "game/views/page_exit.h"

using T = TextContainer;

// Opening starts again at the first name, whereas SetActive only redraws and so keeps the player's
// place.
void BestiaryView::StartView(IView* lastview) {
    lastView = lastview;
    selected = 0;
    top = 0;
    bestiary.clear();
    if (SaveManager::bestiary)
        for (Creature* creature : *SaveManager::bestiary) bestiary.push_back(creature->creatureName);
    UpdateView();
}

void BestiaryView::SetActive(bool act) {
    if (act) UpdateView();
}

// The names were read when the view opened, so the creature is looked up by its place in the list.
Creature* BestiaryView::Selected() const {
    return SaveManager::bestiary ? EntryAt(*SaveManager::bestiary, selected) : nullptr;
}

void BestiaryView::UpdateView() {
    ViewWindowManager* windows = ViewWindowManager::instance;
    if (windows) {
        windows->CenterCamera();
        windows->Reset();
        windows->DrawVignette(vignetteSprite);
    }
    const ButtonLabel exit = exitView ? ButtonLabel(T::ButtonExit) : nullptr;
    // With no names there is nothing to move through or read about, so only Back and, if set, Exit
    // are offered.
    if (bestiary.empty()) {
        if (windows) windows->DrawText(emptyText);
        QuorvikEngine::SetButtons(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, exit, nullptr,
                                  T::ButtonBack);
        return;
    }
    if (windows) {
        windows->DrawList(&bestiary, selected, top);
        if (Creature* creature = Selected()) windows->DrawEnemySprite(0, creature->sprite);
    }
    // With 12 names the last index is 11, and there Down is withheld; Up is withheld at index 0 in
    // the same way.
    const bool last = selected >= static_cast<int>(bestiary.size()) - 1;
    QuorvikEngine::SetButtons(nullptr, selected > 0 ? ButtonLabel(T::ButtonUp) : nullptr, nullptr, nullptr,
                              T::ButtonInfo, nullptr, exit, last ? nullptr : ButtonLabel(T::ButtonDown),
                              T::ButtonBack);
}

void BestiaryView::Move(int step) {
    // Needed before the clamp: an empty list would give it an upper bound of -1 below its lower
    // bound of 0, which std::clamp does not allow.
    if (bestiary.empty()) return;
    selected = std::clamp(selected + step, 0, static_cast<int>(bestiary.size()) - 1);
    if (selected < top) top = selected;
    // Scrolls just far enough to keep the selection on the bottom row: with top 0, moving to index
    // 10 exceeds 9, so top becomes 1 and rows 1 to 10 show.
    if (selected > top + kWindow - 1) top = selected - (kWindow - 1);
    UpdateView();
}

void BestiaryView::ShowInfo() {
    Creature* creature = Selected();
    InfoView* info = InfoView::instance;
    // Also covers the empty list, where button 4 has no label and no creature is selected.
    if (!creature || !info) return;
    info->Setup(creature, creature->sprite, vignetteSprite, nullptr, nullptr, true);
    GameManager::PushView(info);
}

void BestiaryView::OnButton(int buttonNumber) {
    switch (buttonNumber) {
        case 1:
            Move(-1);
            break;
        case 7:
            Move(1);
            break;
        case 4:
            ShowInfo();
            break;
        default:
            // Exit and Back both arrive here, together with every other button number not handled
            // above.
            LeavePage(buttonNumber, exitView, lastView);
            break;
    }
}
