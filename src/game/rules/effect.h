// SPDX-License-Identifier: MIT
#pragma once

#include "game/rules/rules_enums.h"

// One timed status effect on a combatant.
struct Effect {
    SpellEffect type = SpellEffect::Protected;
    int value = 0;
    int duration = 0;

    bool isNegative() const;
};
