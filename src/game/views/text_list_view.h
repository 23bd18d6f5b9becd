// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/views/view_interfaces.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

// A pager through a list of texts, one page on the main window at a time; the codex keeps a few.
class TextListView : public rt::Component, public IView {
public:
    IView* exitView = nullptr;  // where Exit jumps to, skipping the views between; none: no Exit
    IView* lastView = nullptr;
    rt::SpriteRef vignetteSprite;
    std::vector<std::string> texts;
    int selected = 0;

    void StartView(IView* lastview) override;
    IView* EndView() override { return lastView; }
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<TextListView>& fields) {
        fields.Add("exitView", &TextListView::exitView)
            .Add("vignetteSprite", &TextListView::vignetteSprite)
            .Add("texts", &TextListView::texts)
            .Add("selected", &TextListView::selected);
    }

private:
    void UpdateView();
    void Turn(int step);
};
