// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/rules/combatant.h"

// A monster, or a creature fighting for the party. For now it carries what spells ask of it: its name,
// level, side, per-fight bonus and the numbers its defence is made of.
class Creature : public Combatant {
public:
    std::string creatureName;
    int level = 0;
    int armorClass = 0;
    int resistance = 0;
    int hitModifier = 0;
    int potency = -1;  // -1: follows the level
    int bonus = 0;
    bool monster = true;
    std::vector<Ability> abilities;

    std::string Label() override { return creatureName; }
    bool isPlayer() override { return !monster; }
    int GetPotency() override;
    int GetResistance() override;
    int HitModifier() override;
    int ArmorClass() override;
    bool HasAbility(Ability ability) override;
    std::string GetLabel() override { return creatureName; }

    void setPlayer(bool player) { monster = !player; }

    static void Describe(rt::FieldSet<Creature>& fields);
};
