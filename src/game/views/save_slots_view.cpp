// SPDX-License-Identifier: MIT
#include "game/views/save_slots_view.h"

#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/persistence/save_manager.h"
#include "game/views/alert_view.h"

namespace {
// Lists the save slots and handles the three buttons that each slot screen has in common; other
// buttons go to the derived class through OnSlotButton. StartView reads the previews and draws
// them, while Up and Down only redraw from the previews already in memory. Activation goes through
// StartView again and so reads the slots anew.
constexpr int kUpButton = 1, kBackButton = 6, kDownButton = 7;
}  // namespace

void SaveSlotsView::StartView(IView* lastview) {
    lastView = lastview;
    ShowSlots();
}

void SaveSlotsView::SetActive(bool act) {
    if (act) StartView(lastView);
}

void SaveSlotsView::OnButton(int buttonNumber) {
    switch (buttonNumber) {
        case kUpButton:
            // Adding kSlots first keeps the sum from going negative: with four slots, Up from slot
            // 0 gives (0 + 4 - 1) % 4 = 3.
            selected = (selected + SaveManager::kSlots - 1) % SaveManager::kSlots;
            DrawSlots();
            break;
        case kDownButton:
            selected = (selected + 1) % SaveManager::kSlots;
            DrawSlots();
            break;
        case kBackButton:
            GameManager::PopView();
            break;
        default:
            OnSlotButton(buttonNumber);
            break;
    }
}

// The notice has only a middle button: it closes without an answer, so a screen that asks questions
// of its own never takes it for a "Yes".
void SaveSlotsView::ShowSlots() {
    previews = SaveManager::LoadSavePreviews();
    // The list is drawn before the notice is pushed, so the slots are up to date whether or not a
    // notice follows.
    DrawSlots();
    if (!SaveManager::TakeUnreadableNotice() || !AlertView::instance) return;
    AlertView::instance->Setup(false, SaveManager::kUnreadableSaveText, nullptr, nullptr, nullptr, {}, false,
                               TextContainer::ButtonOK);
    GameManager::PushView(AlertView::instance);
}

void SaveSlotsView::DrawSlots() {
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->CenterCamera();
        windows->Reset();
        windows->DrawSaveStates(previews, selected, Heading(), defaultVignette);
    }
    SetButtons();
}

bool SaveSlotsView::SelectedHasPreview() const {
    // The range check also covers the time before the first read, when previews is still empty.
    return selected >= 0 && selected < static_cast<int>(previews.size()) && previews[selected].has_value();
}
