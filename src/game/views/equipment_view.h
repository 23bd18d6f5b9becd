// SPDX-License-Identifier: MIT
#pragma once

#include "game/rules/rules_enums.h"
#include "game/views/view_interfaces.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Character;
class Item;

// The five equipment slots of one party member, with a selected slot; from here a member's gear is
// changed in the equip view and the party's items are reached.
class EquipmentView : public rt::Component, public IView, public IViewSelectedCharacter {
public:
    IView* lastView = nullptr;
    inline static EquipmentView* instance = nullptr;
    int selectedCharacter = 0;
    WearableType selectedEquipment = WearableType::Weapon;

    void Created() override { instance = this; }

    void StartView(IView* lastview) override;
    IView* EndView() override { return lastView; }
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;
    // Stores the member and redraws the slots at once.
    void SetSelectedCharacter(int character) override;
    int GetSelectedCharacter() override { return selectedCharacter; }

    static void Describe(rt::FieldSet<EquipmentView>&) {}

private:
    void Show();
    void Update();
    Character* Member() const;
    Item* Worn() const;
    void TurnSlot(int step);
    void TurnMember(int step);
    void OpenEquip();
    void OpenItems();
    void OpenInfo();
};
