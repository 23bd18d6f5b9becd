// SPDX-License-Identifier: MIT
#include "game/managers/util.h"

#include "runtime/core/random.h"

// Turns uniform draws with an exclusive upper bound into chance tests and dice sums.
bool Util::RandomChance(int chance, int max) { return rt::Random::Range(0, max + 1) < chance; }

int Util::Roll3d6() {
    int sum = 0;
    for (int i = 0; i < 3; ++i) sum += rt::Random::Range(1, 7);
    return sum;
}
