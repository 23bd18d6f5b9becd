// SPDX-License-Identifier: MIT
#include "game/views/dev_view.h"

#include "game/console/quorvik_engine.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"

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

void DevView::OnButton(int buttonNumber) {
    lastButton = buttonNumber;
    Redraw();
}

void DevView::Redraw() {
    auto name = [](int k) { return "Button " + std::to_string(k); };
    QuorvikEngine::SetButtons(name(0), name(1), name(2), name(3), name(4), name(5), name(6), name(7), name(8));
    if (!ViewWindowManager::instance) return;
    if (lastButton < 0)
        ViewWindowManager::instance->DrawText("Development console\n\nPress a button or a key of the numeric keypad.");
    else
        ViewWindowManager::instance->DrawText("Development console\n\nLast pressed: " +
                                              TextContainer::Yellow("button " + std::to_string(lastButton)));
}
