// SPDX-License-Identifier: MIT
#pragma once

#include "game/ui/text_with_shadow.h"
#include "game/views/view_interfaces.h"

// A stand-in first screen for development: labels the nine buttons and shows the last one pressed.
// It gives way to the title screen once that exists.
class DevView : public rt::Component, public IView {
public:
    TextWithShadow* display = nullptr;
    IView* lastView = nullptr;
    int lastButton = -1;

    void StartView(IView* lastview) override;
    IView* EndView() override { return this; }
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<DevView>& fields) { fields.Add("display", &DevView::display); }

private:
    void Redraw();
};
