// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/views/view_interfaces.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Item;

// The screen after a battle. A victory pays the gold and the experience and offers the loot; a
// defeat only tells of it, and the exploration view brings the party back when it is current again.
// Ground that kills the whole party outside a fight shows the same defeat.
class VictoryView : public rt::Component, public IView {
public:
    inline static VictoryView* instance = nullptr;
    IView* lastView = nullptr;
    // The loot copies: the combat view's own list, so that the loot screen empties it as it closes and
    // nothing keeps pointing at copies it destroyed. None: no loot.
    std::vector<Item*>* items = nullptr;
    int gold = 0;
    int experience = 0;  // for each living member
    bool won = false;
    std::string text;
    rt::SpriteRef chestSprite;
    rt::SpriteRef goldSprite;

    // A return view of none means the view that pushes this screen.
    void Setup(bool victory, int goldFound, std::vector<Item*>* loot, IView* returnView, int experienceEach);

    void Created() override { instance = this; }
    void Destroyed() override {
        if (instance == this) instance = nullptr;
    }

    void StartView(IView* lastview) override;
    IView* EndView() override { return lastView; }
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;
    void UpdateView();

    static void Describe(rt::FieldSet<VictoryView>& fields) {
        fields.Add("chestSprite", &VictoryView::chestSprite).Add("goldSprite", &VictoryView::goldSprite);
    }

private:
    bool HasLoot() const { return items && !items->empty(); }
    std::string SpoilsText() const;
    // Clears every member's effects and grants the experience; true when anyone reached a new level.
    bool RewardMembers();
    void OpenLoot();
};
