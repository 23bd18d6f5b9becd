// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "game/combat/strategy.h"

// The monster AI with a better walk: instead of heading straight for the nearest enemy it follows a
// distance field, so it goes round obstacles and its own allies towards whichever enemy is closest.
class StrategyBetterMove : public Strategy {
public:
    static constexpr int BLOCK = 200;  // a wall, or an ally in the way
    static constexpr int TARGET = 0;   // an enemy
    static constexpr int EMPTY = 100;  // free, and no enemy within reach
    static constexpr int SIZE = 7;     // the field covers cells 0..6 both ways

    // [x][y]: for every free cell, the orthogonal steps to a cell from which an enemy can be attacked.
    using DistanceField = std::array<std::array<int, SIZE>, SIZE>;

    // The target is not used: every enemy draws the mover.
    void MoveTowards(Combatant* combatant, Combatant* target) override;
    static DistanceField GetDistanceField(Combatant* mover);

    template <class T>
    static void Describe(rt::FieldSet<T>& fields) {
        Strategy::Describe(fields);
    }
};
