// SPDX-License-Identifier: MIT
#pragma once

#include "game/rules/character.h"

// The companion who never goes into a fight sober: she drinks her wine as every combat starts.
class CharacterNadezhda : public Character {
public:
    Spell* spellWine = nullptr;

    void StartCombat() override;

    static void Describe(rt::FieldSet<CharacterNadezhda>& fields);
};
