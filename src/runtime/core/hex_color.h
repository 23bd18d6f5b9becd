// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "runtime/core/math.h"

namespace rt {

// "rrggbb" or "rrggbbaa" (hex digits in either case) as a colour; nothing for anything else.
std::optional<Color> ParseHexColor(std::string_view hex);

}  // namespace rt
