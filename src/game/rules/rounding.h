// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

// Rules round halves to the even neighbour, as the default floating-point mode does.
inline int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }
