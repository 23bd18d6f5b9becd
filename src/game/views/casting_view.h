// SPDX-License-Identifier: MIT
#pragma once

#include "game/views/view_interfaces.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Character;
class Spell;

// The party's three places as the casting screens walk them; empty places are skipped.
// A member's spell list outside combat: browse the spells, read about them, and cast one through the
// party target selector.
class CastingView : public rt::Component, public IView, public IViewSelectedCharacter {
public:
    inline static CastingView* instance = nullptr;
    IView* lastView = nullptr;
    rt::SpriteRef vignetteSprite;
    int selectedCharacter = 0;
    int selectedSpell = 0;

    void Created() override { instance = this; }

    void StartView(IView* lastview) override;
    IView* EndView() override { return lastView; }
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;
    void SetSelectedCharacter(int character) override { selectedCharacter = character; }
    int GetSelectedCharacter() override { return selectedCharacter; }

    static void Describe(rt::FieldSet<CastingView>& fields) {
        fields.Add("vignetteSprite", &CastingView::vignetteSprite);
    }

private:
    void Show();
    void Update();
    Character* Caster() const;
    Spell* SelectedSpell() const;
    void TurnSpell(int step);
    void TurnMember(int step);
};
