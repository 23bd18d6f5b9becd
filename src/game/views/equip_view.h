// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "game/rules/rules_enums.h"
#include "game/views/view_interfaces.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Character;
class Item;

// The choice for one equipment slot of a member: the items of their pack that fit it and that they may
// wear, then "(none)" to leave the slot empty.
class EquipView : public rt::Component, public IView {
public:
    inline static EquipView* instance = nullptr;
    IView* lastView = nullptr;
    int selectedCharacter = 0;
    int selectedItemId = 0;  // into `items`; items.size() is the "(none)" entry
    WearableType itemType = WearableType::Weapon;
    std::vector<Item*> items;
    int equipped = -1;  // in `items`, the item worn in the slot; -1 when the slot is empty

    void Setup(int selectedCharacterID, WearableType type);

    void Created() override { instance = this; }

    void StartView(IView* lastview) override;
    IView* EndView() override { return lastView; }
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<EquipView>&) {}

private:
    void Update();
    Character* Member() const;
    bool NoneSelected() const { return selectedItemId == static_cast<int>(items.size()); }
    void TurnItem(int step);
    void Choose();
    void OpenInfo();
};
