// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/rules/rules_enums.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Character;
class Spell;

// Remembers how a companion was authored, so that a new game can put it back exactly so.
class CharacterResetter : public rt::Component {
public:
    std::string characterName;
    bool isMale = true;
    bool isBlack = false;
    int xp = 0;
    int attributeAccuracy = 0;
    int attributeStrength = 0;
    int attributeAwareness = 0;
    int attributeToughness = 0;
    int spFull = 0;
    int spActual = 0;
    int hpFull = 0;
    int hpActual = 0;
    std::vector<Ability> abilities;
    std::vector<Spell*> spells;
    bool isHome = false;
    Character* character = nullptr;
    std::vector<Character*> inspireCharacters;

    void Started() override { Snapshot(); }
    void Snapshot();
    void Reset();

    static void Describe(rt::FieldSet<CharacterResetter>&) {}
};
