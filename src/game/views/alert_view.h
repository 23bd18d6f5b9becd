// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/console/quorvik_engine.h"
#include "game/views/view_interfaces.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

// The message box every screen uses: a text over the vignette with up to three answers. The asking
// view configures the one instance, pushes it and hears the answer through IViewWithAlert.
class AlertView : public rt::Component, public IView {
public:
    rt::SpriteRef vignetteSprite;            // none: the picture of the party's cell
    std::vector<rt::SpriteRef> castSprites;  // pictures for cast slots 0..6, entries may be missing
    IView* lastView = nullptr;
    bool drawParty = false;
    std::string text;
    ButtonLabel trueButton = nullptr;    // button 0, the affirmative answer
    ButtonLabel falseButton = nullptr;   // button 2, the negative answer
    ButtonLabel middleButton = nullptr;  // button 4, an answer that only closes the alert
    static AlertView* instance;
    bool drawGold = false;

    void Setup(bool drawparty, std::string message, ButtonLabel affirmative, ButtonLabel negative,
               rt::SpriteRef vignette, std::vector<rt::SpriteRef> cast, bool showGold, ButtonLabel middle);

    void Created() override { instance = this; }

    void StartView(IView* lastview) override;
    IView* EndView() override { return lastView; }
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<AlertView>&) {}
};
