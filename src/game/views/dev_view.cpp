// SPDX-License-Identifier: MIT
#include "game/views/dev_view.h"

#include "game/console/quorvik_engine.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/views/character_class_selector_view.h"
#include "game/views/menu_view.h"

namespace {
// These are the numbers OnButton receives, and they match the places of the two labels in the
// SetButtons call in Redraw.
constexpr int kNewButton = 0, kOptionsButton = 6;
}  // namespace

// lastButton is not reset here, so after a return from another screen the text still names the
// button that led there.
void DevView::StartView(IView* lastview) {
    lastView = lastview;
    if (ViewWindowManager::instance) {
        ViewWindowManager::instance->Reset();
        ViewWindowManager::instance->CenterCamera();
    }
    Redraw();
}

void DevView::SetActive(bool act) {
    if (act) StartView(lastView);
}

// New goes through the creation of an adventurer into the game, Options to the options; every other
// button only shows that it was pressed.
void DevView::OnButton(int buttonNumber) {
    // Recorded before the early returns below, so that New and Options are remembered too.
    lastButton = buttonNumber;
    // When the class selector does not exist, button 0 falls through to Redraw and counts as an
    // ordinary button. Setup has to run before the push, so that the selector is prepared when it
    // opens.
    if (buttonNumber == kNewButton && CharacterClassSelectorView::instance) {
        CharacterClassSelectorView::instance->Setup();
        GameManager::PushView(CharacterClassSelectorView::instance);
        return;
    }
    if (buttonNumber == kOptionsButton && MenuView::instance) {
        GameManager::PushView(MenuView::instance);
        return;
    }
    Redraw();
}

void DevView::Redraw() {
    auto name = [](int k) { return "Button " + std::to_string(k); };
    // The labels follow the same conditions as OnButton: a button is called New or Options only
    // while its screen exists, and otherwise shows its plain number.
    const std::string button0 = CharacterClassSelectorView::instance ? TextContainer::ButtonNew : name(0);
    const std::string button6 = MenuView::instance ? TextContainer::ButtonOptions : name(6);
    QuorvikEngine::SetButtons(button0, name(1), name(2), name(3), name(4), name(5), button6, name(7),
                              name(8));
    // The buttons are already set at this point, so they work even without a text window.
    if (!ViewWindowManager::instance) return;
    // The starting value of -1 means no button has been pressed yet; button 0 is a real press and
    // must not count as none.
    if (lastButton < 0)
        ViewWindowManager::instance->DrawText(
            "Development console\n\nPress a button or a key of the numeric keypad.");
    else
        ViewWindowManager::instance->DrawText("Development console\n\nLast pressed: " +
                                              TextContainer::Yellow("button " + std::to_string(lastButton)));
}
