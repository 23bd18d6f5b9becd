// SPDX-License-Identifier: MIT
#include "game/views/text_list_view.h"

#include <algorithm>

#include "game/console/quorvik_engine.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/views/page_exit.h"

// Shows a list of texts one page at a time over a picture. Entering the view and becoming current
// again both end in UpdateView, which draws the page and sets the keypad labels. Buttons 1 and 7
// move the shared index through Turn and redraw, while other buttons go to LeavePage with the exit
// and previous views.
void TextListView::StartView(IView* lastview) {
    lastView = lastview;
    if (ViewWindowManager::instance) ViewWindowManager::instance->CenterCamera();
    UpdateView();
}

// Handing the stored lastView back in keeps the way back intact while the camera and page are set
// up again.
void TextListView::SetActive(bool act) {
    if (act) StartView(lastView);
}

void TextListView::UpdateView() {
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->Reset();
        windows->DrawVignette(vignetteSprite);
    }
    const ButtonLabel exit = exitView ? ButtonLabel(TextContainer::ButtonExit) : ButtonLabel(nullptr);
    if (texts.empty()) {
        QuorvikEngine::SetButtons(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, exit, nullptr,
                                  TextContainer::ButtonBack);
        return;
    }
    // The index can be out of date if the list changed: with 3 texts, 5 becomes 2. The empty list
    // has to return above, because clamp is undefined when its upper bound, here -1, is below its
    // lower one.
    selected = std::clamp(selected, 0, static_cast<int>(texts.size()) - 1);
    if (ViewWindowManager::instance) ViewWindowManager::instance->DrawText(texts[selected]);
    QuorvikEngine::SetButtons(nullptr, TextContainer::ButtonUp, nullptr, nullptr, nullptr, nullptr, exit,
                              TextContainer::ButtonDown, TextContainer::ButtonBack);
}

// Paging wraps at both ends.
void TextListView::Turn(int step) {
    const int count = static_cast<int>(texts.size());
    // The remainder of a negative number is negative in C++, so count is added before the second
    // remainder: with 3 texts, stepping back from 0 gives -1, then 2.
    if (count > 0) selected = ((selected + step) % count + count) % count;
    UpdateView();
}

void TextListView::OnButton(int buttonNumber) {
    switch (buttonNumber) {
        case 1:
            Turn(-1);
            break;
        case 7:
            Turn(1);
            break;
        default:
            LeavePage(buttonNumber, exitView, lastView);
            break;
    }
}
