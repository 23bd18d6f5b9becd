// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/rules/rules_enums.h"

class Character;
class Spell;

// What one new level brings a character: rolled once for free, rerolled a few times at will, applied
// when the player accepts.
class LevelUpInfo {
public:
    Character* character = nullptr;
    int level = 0;
    int hp = 0;
    int sp = 0;
    std::vector<Attribute> attributes;
    std::vector<Spell*> spells;
    int rerolls = 0;

    LevelUpInfo(Character* character, int level);

    void Roll();
    void Do();
    std::string GetText();

private:
    bool LearnsSomethingNew() const;
};
