// SPDX-License-Identifier: MIT
#pragma once

#include "game/views/view_interfaces.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

// A stand-in first screen for development: New creates an adventurer and starts a game, Options
// opens the options, and the other buttons show the last one pressed in the main text window. It
// gives way to the title screen once that exists.
class DevView : public rt::Component, public IView {
public:
    IView* lastView = nullptr;
    int lastButton = -1;

    void StartView(IView* lastview) override;
    IView* EndView() override { return this; }
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<DevView>&) {}

private:
    void Redraw();
};
