// SPDX-License-Identifier: MIT
#pragma once

#include "game/views/view_interfaces.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Character;
class Party;

// Arranges the party: the turn order in combat, each member's place in the battle formation of two
// rows of three, and sending a companion away. Every change acts on the party at once.
class FormationView : public rt::Component,
                      public IView,
                      public IViewSelectedCharacter,
                      public IViewWithAlert {
public:
    inline static FormationView* instance = nullptr;
    IView* lastView = nullptr;
    bool modeIsSelectCharacter = true;  // false while the chosen member's place is being moved
    int selectedCharacter = 0;

    void Created() override { instance = this; }
    void Destroyed() override;

    void StartView(IView* lastview) override;
    IView* EndView() override { return lastView; }
    // Coming back from the question starts over with choosing a member.
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;
    void SetSelectedCharacter(int character) override { selectedCharacter = character; }
    int GetSelectedCharacter() override { return selectedCharacter; }
    void SetResponse(bool response) override;

    static void Describe(rt::FieldSet<FormationView>&) {}

private:
    void Redraw();
    void SetButtons() const;
    bool CanMoveUp() const;
    bool CanMoveDown() const;
    void OnMemberButton(int buttonNumber);
    void OnPlaceButton(int buttonNumber);
    void MoveTo(int place);
    void AskDismiss();
    Character* Selected() const;
};
