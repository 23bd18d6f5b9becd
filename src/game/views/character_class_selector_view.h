// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "game/views/view_interfaces.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Character;
class CharacterSpriteSet;

// The first screen of a new adventurer: a class (Left/Right) and an appearance of it (Up/Down), the
// first three classes standing side by side in the vignette.
class CharacterClassSelectorView : public rt::Component, public IView {
public:
    IView* lastView = nullptr;
    std::vector<CharacterSpriteSet*> spriteSets;
    Character* playerCharacter = nullptr;
    int selectedClass = 0;
    inline static CharacterClassSelectorView* instance = nullptr;

    void Created() override { instance = this; }
    void Destroyed() override;

    // A random appearance for every class; done before the screen opens for a new game.
    void Setup();

    void StartView(IView* lastview) override;
    IView* EndView() override { return lastView; }
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<CharacterClassSelectorView>& fields);

private:
    void UpdateView();
    CharacterSpriteSet* SelectedSet() const;
    void StepAppearance(int step);
    void Keep();
};
