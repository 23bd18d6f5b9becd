// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Item;

// The initial equipment of the character beside it: worn items first, then the rest of the pack.
class DefaultItem : public rt::Component {
public:
    std::vector<Item*> EquippedItems;
    std::vector<Item*> OtherItems;

    void Started() override { SetInventory(); }
    void SetInventory();

    static void Describe(rt::FieldSet<DefaultItem>& fields);
};
