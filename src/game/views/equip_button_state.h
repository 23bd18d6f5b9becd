// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/managers/text_container.h"

// What button 0 of an inventory screen does for the selected item.
enum class EquipButtonState { Equip = 0, Use = 1, Unequip = 2 };

// The label button 0 shows for it.
inline const std::string& EquipButtonLabel(EquipButtonState state) {
    switch (state) {
        case EquipButtonState::Use:
            return TextContainer::ButtonUse;
        case EquipButtonState::Unequip:
            return TextContainer::ButtonUnequip;
        case EquipButtonState::Equip:
            break;
    }
    return TextContainer::ButtonEquip;
}
