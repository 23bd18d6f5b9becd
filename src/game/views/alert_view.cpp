// SPDX-License-Identifier: MIT
#include "game/views/alert_view.h"

#include "game/managers/game_manager.h"
#include "game/managers/view_window_manager.h"

// Shows one shared message box and passes its answer back to the view that opened it. Setup only
// stores the content, so it has to run before the view is pushed; StartView then draws it and sets
// the buttons. Any press closes the box, but only buttons 0 and 2 report an answer first.
AlertView* AlertView::instance = nullptr;

void AlertView::Setup(bool drawparty, std::string message, ButtonLabel affirmative, ButtonLabel negative,
                      rt::SpriteRef vignette, std::vector<rt::SpriteRef> cast, bool showGold,
                      ButtonLabel middle) {
    drawParty = drawparty;
    text = std::move(message);
    trueButton = std::move(affirmative);
    falseButton = std::move(negative);
    vignetteSprite = std::move(vignette);
    castSprites = std::move(cast);
    drawGold = showGold;
    middleButton = std::move(middle);
}

void AlertView::StartView(IView* lastview) {
    lastView = lastview;
    ViewWindowManager* windows = ViewWindowManager::instance;
    if (windows) {
        windows->CenterCamera();
        windows->Reset();
        windows->DrawVignette(vignetteSprite);
        // Slots stop at 6 or at the end of the list, whichever comes first; further pictures are
        // ignored.
        for (int i = 0; i <= 6 && i < static_cast<int>(castSprites.size()); ++i)
            windows->DrawVignetteCast(i, castSprites[i]);
        // Drawn after the cast, so present members replace cast pictures in slots 0..2.
        if (drawParty) windows->DrawParty();
        windows->DrawText(text);
        if (drawGold) windows->DrawGold();
    }
    QuorvikEngine::SetButtons(trueButton, nullptr, falseButton, nullptr, middleButton, nullptr, nullptr,
                              nullptr, nullptr);
}

void AlertView::SetActive(bool act) {
    // Passing the stored lastView back in redraws the box without losing who asked.
    if (act) StartView(lastView);
}

void AlertView::OnButton(int buttonNumber) {
    if (buttonNumber == 0 || buttonNumber == 2)
        if (auto* asking = dynamic_cast<IViewWithAlert*>(lastView)) asking->SetResponse(buttonNumber == 0);
    GameManager::PopView();
}
