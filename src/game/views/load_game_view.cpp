// SPDX-License-Identifier: MIT
#include "game/views/load_game_view.h"

#include "game/console/quorvik_engine.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/persistence/save_manager.h"
#include "game/views/exploration_view.h"

namespace {
constexpr int kLoadButton = 2;
}  // namespace

void LoadGameView::Describe(rt::FieldSet<LoadGameView>& fields) {
    fields.Add("defaultVignette", &LoadGameView::defaultVignette);
}

void LoadGameView::Destroyed() {
    if (instance == this) instance = nullptr;
}

const std::string& LoadGameView::Heading() const { return TextContainer::SaveSlotLoad; }

void LoadGameView::SetButtons() const {
    const ButtonLabel load = SelectedHasPreview() ? ButtonLabel(TextContainer::ButtonLoad) : nullptr;
    QuorvikEngine::SetButtons(nullptr, TextContainer::ButtonUp, load, nullptr, nullptr, nullptr,
                              TextContainer::ButtonBack, TextContainer::ButtonDown, nullptr);
}

// A load that fails has changed nothing in the game, so the player stays here; the slot list is read
// again, which shows a file that turned out unreadable as empty and says so once.
void LoadGameView::OnSlotButton(int buttonNumber) {
    if (buttonNumber != kLoadButton || !SelectedHasPreview()) return;
    if (SaveManager::Load(selected) && ExplorationView::instance)
        GameManager::PushView(ExplorationView::instance);
    else
        ShowSlots();
}
