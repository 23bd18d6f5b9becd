// SPDX-License-Identifier: MIT
#pragma once

#include "game/rules/items/item.h"

// A drink of the gods: each sip raises three randomly chosen attributes by one.
class ItemAmbrosia : public Item {
public:
    std::string textSip;

    void UseSpecial(Character* character) override;

    // Raises the drawn attributes and says which.
    std::string Sip(Character& character) const;

    static void Describe(rt::FieldSet<ItemAmbrosia>& fields);
};
