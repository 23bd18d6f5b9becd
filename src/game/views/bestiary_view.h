// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/views/view_interfaces.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Creature;

// Every kind of monster the player has beaten in any game, by name, with its picture and its numbers
// behind Info. The list scrolls in a window of ten names and does not wrap.
class BestiaryView : public rt::Component, public IView {
public:
    static constexpr int kWindow = 10;

    std::string emptyText;
    IView* exitView = nullptr;  // where Exit jumps to; none: no Exit
    IView* lastView = nullptr;
    rt::SpriteRef vignetteSprite;
    std::vector<std::string> bestiary;
    int selected = 0;
    int top = 0;

    void StartView(IView* lastview) override;
    IView* EndView() override { return lastView; }
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<BestiaryView>& fields) {
        fields.Add("emptyText", &BestiaryView::emptyText)
            .Add("vignetteSprite", &BestiaryView::vignetteSprite);
    }

private:
    Creature* Selected() const;
    void UpdateView();
    void Move(int step);
    void ShowInfo();
};
