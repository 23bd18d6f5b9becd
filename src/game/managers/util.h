// SPDX-License-Identifier: MIT
#pragma once

// Dice shared by several rules; every draw goes through the runtime's random source.
class Util {
public:
    // Succeeds with probability chance / (max + 1).
    static bool RandomChance(int chance, int max);
    static int Roll3d6();
};
