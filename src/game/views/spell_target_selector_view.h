// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "game/console/quorvik_engine.h"
#include "game/views/view_interfaces.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Character;
class Item;
class Spell;
namespace rt {
class SceneObject;
}

// Chooses the party member a spell is cast on outside combat, and plays the cast: the spell's icon over
// each target in turn with a pause, while the keypad is blank.
class SpellTargetSelectorView : public rt::Component, public IView, public IViewSelectedCharacter {
public:
    IView* lastView = nullptr;
    inline static SpellTargetSelectorView* instance = nullptr;
    int selectedCharacter = 0;
    Character* casterCharacter = nullptr;
    Spell* spellToCast = nullptr;
    Item* casterItem = nullptr;               // none: a spell of the caster's own
    std::vector<rt::SpriteRef> extraSprites;  // pictures over cast slots, entries may be missing
    rt::SpriteRef vignetteSprite;
    rt::SceneObject* iconSpell = nullptr;
    int originalSelectedCharacter = 0;
    inline static bool isCasting = false;

    void Setup(Spell* spell, Character* caster, Item* item, std::vector<rt::SpriteRef> sprites);

    void Created() override;

    void StartView(IView* lastview) override;
    IView* EndView() override { return lastView; }
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;
    void SetSelectedCharacter(int character) override { selectedCharacter = character; }
    int GetSelectedCharacter() override { return originalSelectedCharacter; }

    static void Describe(rt::FieldSet<SpellTargetSelectorView>& fields);

private:
    void Update();
    ButtonLabel TargetButton() const;
    bool Overshoot() const;
    void Move(int step);
    void CastOn(std::vector<int> places);
    void CastStep(const std::vector<int>& places, size_t index);
    void FinishCast();
};
