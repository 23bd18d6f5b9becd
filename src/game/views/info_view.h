// SPDX-License-Identifier: MIT
#pragma once

#include "game/views/view_interfaces.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Combatant;
class Item;

// The full information of anything that can be shown: an item, a spell, a combatant, a job, a journal
// entry, with its icon, label and description, and a combatant's status effects on request.
class InfoView : public rt::Component, public IView {
public:
    inline static InfoView* instance = nullptr;
    IView* lastView = nullptr;
    IInfoObject* infoObject = nullptr;
    rt::SpriteRef vignette;             // none: the picture of the party's cell
    rt::SpriteRef oneSpriteOnVignette;  // one figure instead of the party, or none
    Combatant* combatant = nullptr;     // the description is worked out for them
    Item* item = nullptr;
    bool shortLabel = false;

    void Setup(IInfoObject* objectDisplayed, rt::SpriteRef oneSprite, rt::SpriteRef vignetteSprite,
               Combatant* parentCombatant, Item* parentItem, bool showShortLabel);

    void Created() override { instance = this; }

    void StartView(IView* lastview) override;
    IView* EndView() override { return lastView; }
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<InfoView>&) {}

private:
    void ShowEffects();
};
