// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/views/view_interfaces.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Character;

// The last screen of a new adventurer: a name picked letter by letter on the grid, or typed on the
// keyboard into the same grid; Keep begins the adventure.
class CharacterNameView : public rt::Component, public IView {
public:
    inline static CharacterNameView* instance = nullptr;
    IView* lastView = nullptr;
    int selectedLetter = 0;
    std::string characterName;
    Character* playerCharacter = nullptr;
    bool capitals = false;

    void Created() override;
    void Destroyed() override;
    // The keyboard, while this screen is current: a letter key picks that letter and adds it,
    // Backspace deletes, Enter keeps the name.
    void Update(float deltaSeconds) override;

    void StartView(IView* lastview) override;
    IView* EndView() override { return lastView; }
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

    // Moves on a grid of `count` letters in rows of `rowLength`, wrapping within the column (Up,
    // Down) or the row (Left, Right); buttonNumber is 1, 7, 3 or 5.
    static int MoveInGrid(int selected, int buttonNumber, int count, int rowLength);

    static void Describe(rt::FieldSet<CharacterNameView>& fields);

private:
    void UpdateView();
    void SetCaps();
    bool CanAddLetter() const;
    void AddLetter();
    void DeleteLetter();
    void Keep();
    // The grid letter a typed character stands for, whatever the case; -1 when the grid has none.
    int LetterTypedAs(char typed) const;
};
