// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/views/view_interfaces.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Character;

// The party menu both party screens share: gear, items, formation, spells and Exit behind the same
// buttons, Left and Right through the members. What button 1 opens and how a new member is shown is
// up to the screen.
class PartyMenu : public rt::Component, public IView, public IViewSelectedCharacter {
public:
    IView* lastView = nullptr;
    int selectedCharacter = 0;  // party place 0..2

    IView* EndView() override { return lastView; }
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;
    int GetSelectedCharacter() override { return selectedCharacter; }

protected:
    // Any place outside the party's three starts over at the player's own adventurer.
    void ClampSelection();
    Character* Selected() const;
    void SetButtons(const std::string& button1) const;
    // The screen button 1 switches to.
    virtual IView* Companion() const = 0;
    // Redraws what depends on the member after Left or Right.
    virtual void ShowSelected() = 0;

private:
    void OpenItems();
    void OpenSpells();
};

// The full sheet of one party member under the party menu.
class PartyView : public PartyMenu {
public:
    inline static PartyView* instance = nullptr;

    void Created() override { instance = this; }
    void Destroyed() override;

    void StartView(IView* lastview) override;
    // Stores the member and shows them at once.
    void SetSelectedCharacter(int character) override;

    static void Describe(rt::FieldSet<PartyView>&) {}

protected:
    IView* Companion() const override;
    void ShowSelected() override;

private:
    void WriteSheet() const;
};
