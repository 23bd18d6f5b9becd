// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/combat/combat_grid.h"
#include "game/managers/text_container.h"

// The four arrow buttons of a fight, the cell step each stands for (y grows upwards) and its label.
struct CombatArrow {
    int button;
    GridPos step;
    const std::string* label;
};

inline const CombatArrow kCombatArrows[] = {{1, {0, 1}, &TextContainer::ButtonUp},
                                            {3, {-1, 0}, &TextContainer::ButtonLeft},
                                            {5, {1, 0}, &TextContainer::ButtonRight},
                                            {7, {0, -1}, &TextContainer::ButtonDown}};

// None for a button that is no arrow.
inline const CombatArrow* ArrowOf(int button) {
    for (const CombatArrow& arrow : kCombatArrows)
        if (arrow.button == button) return &arrow;
    return nullptr;
}

inline GridPos Beside(GridPos cell, GridPos step) { return {cell.x + step.x, cell.y + step.y}; }
