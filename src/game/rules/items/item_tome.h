// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "game/rules/items/item.h"

// A book that teaches its spell to whoever reads it; it is never used up.
class ItemTome : public Item {
public:
    std::string tagSpell = "[SPELL]";
    std::string tagCharacter = "[CHAR]";
    Spell* tomeSpell = nullptr;
    std::string textLearn;
    std::string textAlreadyKnows;

    void Created() override;
    std::string GetLabel() override;
    std::string GetLongLabel() override { return GetLabel(); }
    void UseSpecial(Character* character) override;

    // Teaches the spell and says what happened; nothing without a spell or a reader.
    std::optional<std::string> Teach(Character* character);

    static void Describe(rt::FieldSet<ItemTome>& fields);
};
