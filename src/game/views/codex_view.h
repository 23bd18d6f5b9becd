// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/views/view_interfaces.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class BestiaryView;
class TextListView;

// The title's index of reference pages: the attributes, the status effects and the bestiary, then
// any further pagers of the scene (classes, spells, items ...), each listed under its object's name.
class CodexView : public rt::Component, public IView {
public:
    inline static CodexView* instance = nullptr;
    IView* lastView = nullptr;
    rt::SpriteRef vignetteSprite;
    TextListView* attributesView = nullptr;
    TextListView* statusEffectsView = nullptr;
    BestiaryView* bestiaryView = nullptr;
    std::vector<TextListView*> moreViews;
    std::vector<std::string> texts{"Attributes", "Status Effects", "Bestiary"};
    int selected = 0;

    void Created() override;
    void Destroyed() override;

    void StartView(IView* lastview) override;
    IView* EndView() override { return lastView; }
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<CodexView>& fields);

private:
    // The pages behind each line, in line order.
    std::vector<IView*> Pages() const;
    void UpdateView();
    void Open();
};
